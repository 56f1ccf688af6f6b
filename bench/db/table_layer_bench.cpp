// The table layer against raw prepared SQLite on the same table: bulk insert and SUM over a million rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"

namespace {

using namespace pelt::db;
using namespace pelt::db::fields;
using Clock = std::chrono::steady_clock;

constexpr int kRows = 1'000'000;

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

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Inserts the million rows through the layer's Inserter.
double insertThroughLayer(Container& db) {
    Table table(db, kReport);
    const auto start = Clock::now();
    Inserter bulk(table, {"datvz", "kpk", "kekv", "nstr", "cname", "s1", "s2", "s3", "s4"});
    std::array<Value, 9> row;
    row[0] = DateText{"2024-03-31"};
    for (int i = 0; i < kRows; ++i) {
        row[1] = 100 + i % 50;
        row[2] = 2110 + i % 10;
        row[3] = i % 1000 * 10;
        row[4] = names()[i % 64];
        for (int s = 0; s < 4; ++s) row[5 + s] = Decimal::fromMantissa(i * 7 + s, 2);
        bulk.add(row);
    }
    bulk.finish();
    return secondsSince(start);
}

void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
}

// The same rows bound straight into a prepared statement, mantissas and texts as they are stored.
double insertRaw(Container& container) {
    sqlite3* db = container.handle();
    const auto start = Clock::now();
    check(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    sqlite3_stmt* st = nullptr;
    check(db, sqlite3_prepare_v2(db,
                                 "INSERT INTO form2 (datvz, kpk, kekv, nstr, cname, s1, s2, s3, s4) "
                                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                                 -1, &st, nullptr));
    for (int i = 0; i < kRows; ++i) {
        sqlite3_bind_text(st, 1, "2024-03-31", 10, SQLITE_STATIC);
        sqlite3_bind_int64(st, 2, 100 + i % 50);
        sqlite3_bind_int64(st, 3, 2110 + i % 10);
        sqlite3_bind_int64(st, 4, i % 1000 * 10);
        const std::string& name = names()[i % 64];
        sqlite3_bind_text(st, 5, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        for (int s = 0; s < 4; ++s) sqlite3_bind_int64(st, 6 + s, i * 7 + s);
        check(db, sqlite3_step(st));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    return secondsSince(start);
}

void BM_BulkInsertLayerVsRaw(benchmark::State& state) {
    double layerTotal = 0;
    double rawTotal = 0;
    for (auto _ : state) {
        const auto layerFile = freshFile("layer");
        const auto rawFile = freshFile("raw");
        Container layerDb(layerFile, OpenMode::Create);
        Container rawDb(rawFile, OpenMode::Create);
        ensureTable(layerDb, kReport);
        ensureTable(rawDb, kReport);
        const double layer = insertThroughLayer(layerDb);
        const double raw = insertRaw(rawDb);
        layerTotal += layer;
        rawTotal += raw;
        state.SetIterationTime(layer);
        std::filesystem::remove(layerFile);
        std::filesystem::remove(rawFile);
    }
    state.counters["raw_ms"] = rawTotal * 1000 / static_cast<double>(state.iterations());
    state.counters["layer_vs_raw"] = layerTotal / rawTotal;
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_BulkInsertLayerVsRaw)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// One file of a million rows, shared by the SUM benchmarks and removed at exit.
class FilledFile {
public:
    FilledFile() : path_(freshFile("sum")), db_(std::make_unique<Container>(path_, OpenMode::Create)) {
        ensureTable(*db_, kReport);
        insertThroughLayer(*db_);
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

Container& filled() {
    static FilledFile file;
    return file.db();
}

void BM_SumLayer(benchmark::State& state) {
    Table table(filled(), kReport);
    for (auto _ : state) benchmark::DoNotOptimize(table.sum("s1"));
}
BENCHMARK(BM_SumLayer)->Unit(benchmark::kMillisecond);

void BM_SumRaw(benchmark::State& state) {
    sqlite3* db = filled().handle();
    sqlite3_stmt* st = nullptr;
    check(db, sqlite3_prepare_v2(db, "SELECT sum(s1) FROM form2 WHERE _pelt_deleted = 0", -1, &st, nullptr));
    for (auto _ : state) {
        sqlite3_step(st);
        benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_SumRaw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
