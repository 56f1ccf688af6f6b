// Adding 1,000 subordinates' reports of 300 rows each into the parent's, through do_sum_uorg and
// through hand-written SQL over the same files attached ten at a time, in the same run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/same_row_sum.h"
#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "shell/core/data_folders.h"

namespace {

using namespace pelt;
using namespace pelt::db::fields;
using Clock = std::chrono::steady_clock;

constexpr int kSubordinates = 1000;
constexpr int kRows = 300;
constexpr std::int64_t kKpk = 110170;
const db::DateText kDate{"2026-10-01"};

db::TableDecl reportDecl() {
    return {.name = "form7",
            .fields = {C("pkey", 10), D("datvz"), N("kpk", 8, 0), N("kekv", 6, 0), N("nstr", 6, 0),
                       N("p_adi_tp", 5, 0), L("is_sum"), N("s1", 16, 2), N("s2", 16, 2), N("s3", 16, 2)},
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"nstr"},
            .generatedKey = "pkey"};
}

void fillReport(const std::filesystem::path& file, int seed) {
    std::filesystem::create_directories(file.parent_path());
    db::Container reports(file, db::OpenMode::Create);
    db::ensureTable(reports, reportDecl());
    db::Table table(reports, reportDecl());
    db::Inserter rows(table, {"datvz", "kpk", "kekv", "nstr", "p_adi_tp", "s1", "s2", "s3"});
    for (int i = 1; i <= kRows; ++i)
        rows.add({kDate, kKpk, 2000 + i, i, 1, db::Decimal::fromMantissa(seed + i, 2),
                  db::Decimal::fromMantissa(i, 2), db::Decimal::fromMantissa(seed, 2)});
    rows.finish();
}

// A parent with its subordinates in folders s0 ... s999 under a temp root, removed at exit.
class Tree {
public:
    Tree() : root_(std::filesystem::temp_directory_path() / "pelt_bench_consolidation") {
        std::filesystem::remove_all(root_);
        schema::db_regeneration_sys(root_ / shell::kSystemFolder);
        system_ = std::make_unique<db::Container>(root_ / shell::kSystemFolder / shell::kSystemDatabase);
        db::Table org(*system_, schema::org());
        db::Table hierarchy(*system_, schema::hierarchy());
        db::Table settings(*system_, schema::settings());
        db::Transaction tx(*system_);
        parent_ =
            std::string(org.get(org.insert(db::FieldValues{{"napos", "Parent"}}))->operator[]("pkey").text());
        hierarchy.insert(db::FieldValues{{"p_parent", ""}, {"p_child", parent_}});
        for (int i = 0; i < kSubordinates; ++i) {
            const std::string key(org.get(org.insert(db::FieldValues{{"napos", "S" + std::to_string(i)}}))
                                      ->
                                      operator[]("pkey")
                                      .text());
            hierarchy.insert(db::FieldValues{{"p_parent", parent_}, {"p_child", key}});
            settings.insert(db::FieldValues{{"p_child", key}, {"c_name", "U_ORG_DIR"}, {"c_val", folder(i)}});
        }
        tx.commit();
        for (int i = 0; i < kSubordinates; ++i) fillReport(shell::reportDatabaseOf(root_ / folder(i)), i);
        fillReport(shell::reportDatabaseOf(root_), 0);
        reports_ = std::make_unique<db::Container>(shell::reportDatabaseOf(root_));
    }
    ~Tree() {
        reports_.reset();
        system_.reset();
        std::filesystem::remove_all(root_);
    }

    static std::string folder(int i) { return "s" + std::to_string(i); }
    framework::consolidation::OrgTree tree() const {
        return {.system = *system_, .root = root_, .thisOrg = parent_, .currentOrg = parent_};
    }
    std::filesystem::path subordinateDb(int i) const { return shell::reportDatabaseOf(root_ / folder(i)); }
    db::Container& reports() { return *reports_; }

private:
    std::filesystem::path root_;
    std::unique_ptr<db::Container> system_;
    std::unique_ptr<db::Container> reports_;
    std::string parent_;
};

void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
}

void exec(sqlite3* db, const std::string& sql) {
    check(db, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr));
}

// Every amount of the subordinates' rows of the report added into the parent's row of the same
// number, ten files attached at a time, one transaction per batch of ten.
double sumBySql(Tree& tree) {
    sqlite3* db = tree.reports().handle();
    const auto start = Clock::now();
    for (int first = 0; first < kSubordinates; first += 10) {
        const int last = std::min(first + 10, kSubordinates);
        for (int i = first; i < last; ++i)
            tree.reports().attach(tree.subordinateDb(i), "s" + std::to_string(i - first),
                                  db::OpenMode::ReadOnly);
        exec(db, "BEGIN");
        for (int i = first; i < last; ++i) {
            const std::string s = "s" + std::to_string(i - first);
            exec(db,
                 "UPDATE main.form7 SET s1 = form7.s1 + t.s1, s2 = form7.s2 + t.s2, s3 = form7.s3 + t.s3 "
                 "FROM (SELECT nstr, "
                 "sum(s1) AS s1, sum(s2) AS s2, sum(s3) AS s3 FROM " +
                     s +
                     ".form7 WHERE datvz = '2026-10-01' "
                     "AND kpk = 110170 AND p_adi_tp = 1 GROUP BY nstr) AS t WHERE form7.nstr = t.nstr AND "
                     "form7.datvz = '2026-10-01' AND form7.kpk = 110170 AND form7.p_adi_tp = 1");
        }
        exec(db, "COMMIT");
        for (int i = first; i < last; ++i) tree.reports().detach("s" + std::to_string(i - first));
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_ConsolidateThousandSubordinates(benchmark::State& state) {
    Tree tree;
    db::Table report(tree.reports(), reportDecl());
    framework::consolidation::OpenReport open{.report = report,
                                              .selection = {.condition = framework::report::ReportCondition()
                                                                             .add("datvz", kDate)
                                                                             .add("kpk", kKpk)
                                                                             .add("p_adi_tp", 1)}};
    const framework::consolidation::RowHook hook = framework::consolidation::SameRowSum({"s1", "s2", "s3"});
    double ours = 0;
    double sql = 0;
    int op = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(framework::consolidation::do_sum_uorg(tree.tree(), open, hook, op));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        ours += seconds;
        sql += sumBySql(tree);
        op = 1 - op;
    }
    state.counters["sql_ms"] = sql * 1000 / static_cast<double>(state.iterations());
    state.counters["ours_vs_sql"] = ours / sql;
    state.counters["rows"] = kSubordinates * kRows;
}
BENCHMARK(BM_ConsolidateThousandSubordinates)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
