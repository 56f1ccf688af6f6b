// The table layer against raw prepared SQLite on the same table: bulk insert and SUM over N rows (the
// argument); "ratio" is the layer's time over the raw statement's in the same run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/baseline_ratio.h"
#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"

namespace {

using namespace pelt::db;
using namespace pelt::db::fields;

const TableDecl kReport{"form2",
                        {D("datvz"), N("kpk", 7, 0), N("kekv", 4, 0), N("nstr", 4, 0), C("cname", 100),
                         N("s1", 15, 2), N("s2", 15, 2), N("s3", 15, 2), N("s4", 15, 2)},
                        {},
                        {"kpk"}};

const std::vector<std::string>& names() {
    static const std::vector<std::string> pool = [] {
        std::vector<std::string> out;
        for (int i = 0; i < 64; ++i)
            out.push_back("Оплата праці працівників бюджетних установ, рядок " + std::to_string(i));
        return out;
    }();
    return pool;
}

std::filesystem::path freshFile(const std::string& name) {
    const auto path = std::filesystem::temp_directory_path() / ("pelt_bench_" + name + ".db");
    std::filesystem::remove(path);
    return path;
}

// Inserts the rows through the layer's Inserter.
void insertThroughLayer(Container& db, std::int64_t rows) {
    Table table(db, kReport);
    Inserter bulk(table, {"datvz", "kpk", "kekv", "nstr", "cname", "s1", "s2", "s3", "s4"});
    std::array<Value, 9> row;
    row[0] = DateText{"2024-03-31"};
    for (std::int64_t i = 0; i < rows; ++i) {
        row[1] = 100 + i % 50;
        row[2] = 2110 + i % 10;
        row[3] = i % 1000 * 10;
        row[4] = names()[static_cast<std::size_t>(i % 64)];
        for (int s = 0; s < 4; ++s) row[5 + s] = Decimal::fromMantissa(i * 7 + s, 2);
        bulk.add(row);
    }
    bulk.finish();
}

void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
}

// The same rows bound straight into a prepared statement, mantissas and texts as they are stored.
void insertRaw(Container& container, std::int64_t rows) {
    sqlite3* db = container.handle();
    check(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    sqlite3_stmt* st = nullptr;
    check(db, sqlite3_prepare_v2(db,
                                 "INSERT INTO form2 (datvz, kpk, kekv, nstr, cname, s1, s2, s3, s4) "
                                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                                 -1, &st, nullptr));
    for (std::int64_t i = 0; i < rows; ++i) {
        sqlite3_bind_text(st, 1, "2024-03-31", 10, SQLITE_STATIC);
        sqlite3_bind_int64(st, 2, 100 + i % 50);
        sqlite3_bind_int64(st, 3, 2110 + i % 10);
        sqlite3_bind_int64(st, 4, i % 1000 * 10);
        const std::string& name = names()[static_cast<std::size_t>(i % 64)];
        sqlite3_bind_text(st, 5, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        for (int s = 0; s < 4; ++s) sqlite3_bind_int64(st, 6 + s, i * 7 + s);
        check(db, sqlite3_step(st));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
}

// A fresh empty file holding the table, made anew before each insert.
class EmptyFile {
public:
    explicit EmptyFile(std::string name) : name_(std::move(name)) {}
    ~EmptyFile() {
        db_.reset();
        std::filesystem::remove(path_);
    }
    void renew() {
        db_.reset();
        path_ = freshFile(name_);
        db_ = std::make_unique<Container>(path_, OpenMode::Create);
        ensureTable(*db_, kReport);
    }
    Container& db() { return *db_; }

private:
    std::string name_;
    std::filesystem::path path_;
    std::unique_ptr<Container> db_;
};

void BM_BulkInsertLayerVsRaw(benchmark::State& state) {
    const std::int64_t rows = state.range(0);
    EmptyFile layer("layer"), raw("raw");
    pelt::bench::timeAgainstBaseline(
        state,
        [&] {
            layer.renew();
            raw.renew();
        },
        [&] { insertThroughLayer(layer.db(), rows); }, [&] { insertRaw(raw.db(), rows); });
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_BulkInsertLayerVsRaw)
    ->ArgName("rows")
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Apply(pelt::bench::manualMilliseconds);

// A file of N rows per size, shared by the SUM runs and removed at exit.
class FilledFile {
public:
    explicit FilledFile(std::int64_t rows)
        : path_(freshFile("sum_" + std::to_string(rows))), db_(std::make_unique<Container>(path_, OpenMode::Create)) {
        ensureTable(*db_, kReport);
        insertThroughLayer(*db_, rows);
    }
    ~FilledFile() {
        db_.reset();
        std::filesystem::remove(path_);
    }
    Container& db() { return *db_; }

private:
    std::filesystem::path path_;
    std::unique_ptr<Container> db_;
};

Container& filled(std::int64_t rows) {
    static std::map<std::int64_t, std::unique_ptr<FilledFile>> files;
    auto& slot = files[rows];
    if (!slot) slot = std::make_unique<FilledFile>(rows);
    return slot->db();
}

void BM_SumLayerVsRaw(benchmark::State& state) {
    Container& db = filled(state.range(0));
    Table table(db, kReport);
    sqlite3_stmt* st = nullptr;
    check(db.handle(),
          sqlite3_prepare_v2(db.handle(), "SELECT sum(s1) FROM form2 WHERE _pelt_deleted = 0", -1, &st, nullptr));
    pelt::bench::timeAgainstBaseline(
        state, [&] { benchmark::DoNotOptimize(table.sum("s1")); },
        [&] {
            sqlite3_step(st);
            benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
            sqlite3_reset(st);
        });
    sqlite3_finalize(st);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SumLayerVsRaw)
    ->ArgName("rows")
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
