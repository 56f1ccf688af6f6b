// A check run of N rules (the argument) over a report of N rows, every hundredth rule failing, against
// the same sums and comparisons done by hand-written SQL over the same file in the same run; "ratio" is
// ours over the SQL's time.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "bench/support/attached_baseline.h"
#include "bench/support/baseline_ratio.h"
#include "bench/support/sqlite_statement.h"
#include "framework/rules/check_run.h"
#include "framework/rules/rule_tables.h"
#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "bench/support/scratch_path.h"

namespace {

using namespace pelt;
using namespace pelt::db::fields;

// The names form2, sum_kas and sum_fak are repeated in the rule texts and in the hand-written SQL,
// so a renaming has to reach all three. The key pkey is generated and therefore absent from the
// inserter's columns.
db::TableDecl reportDecl() {
    return {.name = "form2",
            .fields = {C("pkey", 10), D("datvz"), N("kpk", 8, 0), N("nstr", 6, 0), N("p_adi_tp", 5, 0),
                       N("d_m", 1, 0), N("m_k", 1, 0), N("sum_kas", 16, 2), N("sum_fak", 16, 2)},
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"nstr"},
            .generatedKey = "pkey"};
}

// Row i holds sum_kas i and sum_fak i (one kopeck more on every hundredth row); rule i compares them.
class RulesFile {
public:
    explicit RulesFile(int count) : file_(bench::scratchPath("pelt_bench_rules.db")) {
        // A file left by an earlier run is removed first, so the tables start empty and the
        // expected failure count holds.
        std::filesystem::remove(file_);
        db_ = std::make_unique<db::Container>(file_, db::OpenMode::Create);
        db::ensureTable(*db_, reportDecl());
        db::ensureTable(*db_, framework::rules::ruleTable(framework::rules::kQuarterRules));
        db::Table report(*db_, reportDecl());
        db::Inserter rows(report, {"datvz", "kpk", "nstr", "p_adi_tp", "d_m", "m_k", "sum_kas", "sum_fak"});
        // Row 7 holds 7.00 in both columns and its rule passes; row 100 holds 100.00 against
        // 100.01 and its rule fails.
        for (int i = 1; i <= count; ++i)
            rows.add({db::DateText{"2024-03-31"}, 100, i, 1, 1, 1, db::Decimal::fromMantissa(i * 100, 2),
                      db::Decimal::fromMantissa(i * 100 + (i % 100 == 0 ? 1 : 0), 2)});
        rows.finish();
        db::Table rules(*db_, framework::rules::ruleTable(framework::rules::kQuarterRules));
        db::Inserter ruleRows(rules, {"expr1", "expr2", "desc"});
        // Rule 7 reads "[form2;sum_kas;7]" against "[form2;sum_fak;7]", the last part being the
        // nstr of the row to sum.
        for (int i = 1; i <= count; ++i)
            ruleRows.add({fmt::format("[form2;sum_kas;{}]", i), fmt::format("[form2;sum_fak;{}]", i),
                          fmt::format("рядок {}", i)});
        ruleRows.finish();
    }
    ~RulesFile() {
        // The container is released before the file under it is removed.
        db_.reset();
        std::filesystem::remove(file_);
    }
    db::Container& db() { return *db_; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::unique_ptr<db::Container> db_;
};

using bench::Statement;

// The rules read one by one; each side summed over the rows of the report's period, programme, type,
// budget kind and period kind; the failures counted.
int failuresBySql(sqlite3* db) {
    Statement rules(db, "SELECT expr1, expr2 FROM is_err_month WHERE _pelt_deleted = 0 ORDER BY _pelt_recno");
    // A column name cannot be a bound parameter, so the CASE picks the column from the bound text,
    // and any text but sum_kas selects sum_fak. The coalesce turns the null sum of no matching
    // rows into 0.
    Statement cell(db,
                   "SELECT coalesce(sum(CASE ?1 WHEN 'sum_kas' THEN sum_kas ELSE sum_fak END), 0) FROM form2 "
                   "WHERE _pelt_deleted = 0 AND datvz = '2024-03-31' AND kpk = 100 AND p_adi_tp = 1 AND "
                   "d_m = 1 AND m_k = 1 AND nstr = ?2");
    // Splits one side of a rule and sums it. In "[form2;sum_kas;7]" the semicolons stand at 6 and
    // 14, giving the field sum_kas and the rest "7]", where stoll stops at the bracket.
    const auto side = [&](const unsigned char* text) {
        const std::string expr(reinterpret_cast<const char*>(text));
        const auto first = expr.find(';');
        const auto second = expr.find(';', first + 1);
        const std::string field = expr.substr(first + 1, second - first - 1);
        // The statement is shared by all sides, and SQLite refuses new bindings on a stepped
        // statement until it is reset.
        cell.reset();
        // SQLITE_TRANSIENT makes SQLite copy the text, because the binding outlasts the local
        // string.
        sqlite3_bind_text(cell.get(), 1, field.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(cell.get(), 2, std::stoll(expr.substr(second + 1)));
        cell.step();
        // Amounts are read as whole numbers of hundredths, so 100.00 and 100.01 compare exactly as
        // 10000 and 10001.
        return sqlite3_column_int64(cell.get(), 0);
    };
    int failures = 0;
    while (rules.step())
        if (side(sqlite3_column_text(rules.get(), 0)) != side(sqlite3_column_text(rules.get(), 1)))
            ++failures;
    return failures;
}

void BM_CheckRunAgainstSql(benchmark::State& state) {
    const int rules = static_cast<int>(state.range(0));
    // Integer division counts the multiples of 100 from 1 to rules: 5 for 500 and 50 for 5000.
    const int failing = rules / 100;
    RulesFile data(rules);
    // The date, kpk and type repeat what RulesFile writes into its rows, as do the literals in the
    // SQL; all of them have to change together.
    const framework::rules::CheckRun run{.dateText = "31/03/2024", .kpk = 100, .adiTp = 1};
    // Declared after data, so this connection closes before the destructor of data removes the
    // file.
    const bench::Connection plain(data.file());
    std::size_t lines = 0;
    int sqlFailures = 0;
    bench::timeAgainstBaseline(
        state, [&] { lines = framework::rules::runCheck(data.db(), data.file(), run, {}).size(); },
        [&] { sqlFailures = failuresBySql(plain.db); });
    // The check is expected to return two lines beyond one per failure, so 500 rules give 7. Both
    // counts come from the last timed run and are compared after the timing, which keeps the
    // comparison out of the ratio.
    if (lines != static_cast<std::size_t>(2 + failing))
        state.SkipWithError("the check found another set of failures");
    if (sqlFailures != failing) state.SkipWithError("the SQL found another count");
}
BENCHMARK(BM_CheckRunAgainstSql)
    ->ArgName("rules")
    ->Arg(500)
    ->Arg(5000)
    ->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
