// The table layer against raw prepared SQLite on a connection of its own: bulk insert and SUM over N rows
// (the argument); "ratio" is the layer's time over the raw statement's in the same run. The rows both
// inserted and the sums both gave are compared.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/attached_baseline.h"
#include "bench/support/baseline_ratio.h"
#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "bench/support/scratch_path.h"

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
    const auto path = pelt::bench::scratchPath("pelt_bench_" + name + ".db");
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
void insertRaw(sqlite3* db, std::int64_t rows) {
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

// A fresh empty file holding the table, made anew before each insert; the raw statements' file is then
// opened with a plain connection instead.
class EmptyFile {
public:
    EmptyFile(std::string name, bool plain) : name_(std::move(name)), plain_(plain) {}
    ~EmptyFile() {
        raw_.reset();
        db_.reset();
        std::filesystem::remove(path_);
    }
    void renew() {
        raw_.reset();
        db_.reset();
        path_ = freshFile(name_);
        db_ = std::make_unique<Container>(path_, OpenMode::Create);
        ensureTable(*db_, kReport);
        if (!plain_) return;
        db_.reset();
        raw_ = std::make_unique<pelt::bench::Connection>(path_);
    }
    Container& db() { return *db_; }
    sqlite3* raw() { return raw_->db; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::string name_;
    bool plain_;
    std::filesystem::path path_;
    std::unique_ptr<Container> db_;
    std::unique_ptr<pelt::bench::Connection> raw_;
};

// Every stored cell of the file's rows in insertion order, blanks told from zeros.
std::vector<std::string> storedRows(const std::filesystem::path& file) {
    const pelt::bench::Connection c(file);
    const pelt::bench::Statement st(c.db,
                                    "SELECT quote(datvz) || quote(kpk) || quote(kekv) || quote(nstr) || "
                                    "quote(cname) || quote(s1) || quote(s2) || quote(s3) || quote(s4) || "
                                    "quote(_pelt_deleted) FROM form2 ORDER BY _pelt_recno");
    std::vector<std::string> rows;
    while (st.step()) rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    return rows;
}

void BM_BulkInsertLayerVsRaw(benchmark::State& state) {
    const std::int64_t rows = state.range(0);
    EmptyFile layer("layer", false), raw("raw", true);
    pelt::bench::timeAgainstBaseline(
        state,
        [&] {
            layer.renew();
            raw.renew();
        },
        [&] { insertThroughLayer(layer.db(), rows); }, [&] { insertRaw(raw.raw(), rows); });
    // The last run's file of the layer was made anew for the raw statements': both once more.
    layer.renew();
    raw.renew();
    insertThroughLayer(layer.db(), rows);
    insertRaw(raw.raw(), rows);
    if (storedRows(layer.path()) != storedRows(raw.path()))
        state.SkipWithError("the raw insert stored other rows");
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
        : path_(freshFile("sum_" + std::to_string(rows))),
          db_(std::make_unique<Container>(path_, OpenMode::Create)) {
        ensureTable(*db_, kReport);
        insertThroughLayer(*db_, rows);
        raw_ = std::make_unique<pelt::bench::Connection>(path_);
    }
    ~FilledFile() {
        raw_.reset();
        db_.reset();
        std::filesystem::remove(path_);
    }
    Container& db() { return *db_; }
    sqlite3* raw() { return raw_->db; }

private:
    std::filesystem::path path_;
    std::unique_ptr<Container> db_;
    std::unique_ptr<pelt::bench::Connection> raw_;
};

FilledFile& filled(std::int64_t rows) {
    static std::map<std::int64_t, std::unique_ptr<FilledFile>> files;
    auto& slot = files[rows];
    if (!slot) slot = std::make_unique<FilledFile>(rows);
    return *slot;
}

void BM_SumLayerVsRaw(benchmark::State& state) {
    FilledFile& file = filled(state.range(0));
    Table table(file.db(), kReport);
    const pelt::bench::Statement st(file.raw(), "SELECT sum(s1) FROM form2 WHERE _pelt_deleted = 0");
    Decimal ours;
    std::int64_t raw = 0;
    pelt::bench::timeAgainstBaseline(
        state, [&] { ours = table.sum("s1"); },
        [&] {
            st.step();
            raw = sqlite3_column_int64(st.get(), 0);
            st.reset();
        });
    if (!(ours == Decimal::fromMantissa(raw, 2))) state.SkipWithError("the raw statement summed otherwise");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SumLayerVsRaw)
    ->ArgName("rows")
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
