// The Form 2 import from the accounting product over N postings (the argument), as the report window
// runs it: the chart of accounts read, the postings read record by record into the totals per code by
// the bank and expense accounts, and the report's rows written. The baseline is a hand-written pass that
// reads the same fields of the postings with the platform's reader and sums them per code in a map; "ratio"
// is the import's time over the baseline's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <utility>

#include "bench/support/baseline_ratio.h"
#include "bench/support/posting_tables.h"
#include "framework/report/report_condition.h"
#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/dbf/reader.h"
#include "reports/treasury/imports/vorlen_import.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "support/temp_dir.h"

namespace {

using namespace pelt;

constexpr text::Date kDate{2010, 3, 31};

// A Form 2 report of the KPK on the report date with a row for every code.
struct Report {
    Report() : db(dir / "kazna.db", db::OpenMode::Create) {
        db::ensureTable(db, reports::treasury::form2());
        table = std::make_unique<db::Table>(db, reports::treasury::form2());
        db::Inserter rows(*table, {"datvz", "kpk", "kekv", "nstr", "p_adi_tp", "d_m", "m_k"});
        std::int64_t nstr = 0;
        for (const auto code : bench::PostingTables::codes())
            rows.add({db::DateText{"2010-03-31"}, bench::PostingTables::kKpk, code, nstr += 10, 1, 1, 1});
        rows.finish();
        window.add("datvz", db::DateText{"2010-03-31"})
            .add("kpk", bench::PostingTables::kKpk)
            .add("p_adi_tp", 1);
    }

    test::TempDir dir;
    db::Container db;
    std::unique_ptr<db::Table> table;
    framework::report::ReportCondition window;
};

void runImport(const bench::PostingTables& tables, Report& report) {
    namespace imports = reports::treasury::imports;
    const imports::VorlenValues values{.cBs = "363", .cBsZat = "801/  ,"};
    const imports::DbfColumns chart = imports::readColumns(tables.chart());
    const auto totals = imports::vorlenCodeTotals(reports::treasury::form2Layout().vorlen, tables.postings(),
                                                  chart, bench::PostingTables::kKpk, kDate, values);
    imports::writeVorlenTotals(*report.table, report.window, reports::treasury::form2Layout().vorlen, totals,
                               values);
}

struct HandTotal {
    db::Decimal received, cash, actual;
};

// The same fields read and summed by hand: bank debits received, bank credits paid, expense debits spent.
std::map<std::pair<std::int64_t, std::int64_t>, HandTotal> sumByHand(const bench::PostingTables& tables) {
    dbf::Reader reader(tables.postings());
    const auto at = [&](const char* name) { return *reader.fieldIndex(name); };
    const std::size_t kfk = at("kfk"), spz = at("spz"), data = at("data"), bsdeb = at("bsdeb"),
                      ssdeb = at("ssdeb"), bskre = at("bskre"), summe = at("summe"), kateg = at("kateg1");
    const std::chrono::year_month_day from{std::chrono::year(2010), std::chrono::January,
                                           std::chrono::day(1)};
    const std::chrono::year_month_day to{std::chrono::year(2010), std::chrono::March, std::chrono::day(31)};
    std::map<std::pair<std::int64_t, std::int64_t>, HandTotal> totals;
    dbf::Row row;
    while (reader.next(row)) {
        const auto& v = row.values;
        const std::int64_t kpk = std::get<db::Decimal>(v[kfk]).rescaled(0).mantissa();
        const auto date = std::get<std::chrono::year_month_day>(v[data]);
        if (row.deleted || kpk != bench::PostingTables::kKpk || date < from || date > to) continue;
        HandTotal& t = totals[{kpk, std::get<db::Decimal>(v[spz]).rescaled(0).mantissa()}];
        const db::Decimal amount = std::get<db::Decimal>(v[summe]);
        const bool isReturn = std::get<db::Decimal>(v[kateg]).rescaled(0).mantissa() == -1;
        if (std::get<std::string>(v[bsdeb]) == "363") (isReturn ? t.cash -= amount : t.received += amount);
        if (std::get<std::string>(v[bskre]) == "363") t.cash += amount;
        if (std::get<std::string>(v[bsdeb]) == "801" && std::get<std::string>(v[ssdeb]).empty() && !isReturn)
            t.actual += amount;
    }
    return totals;
}

const bench::PostingTables& tablesOf(std::int64_t postings) {
    static std::map<std::int64_t, std::unique_ptr<bench::PostingTables>> built;
    auto& slot = built[postings];
    if (!slot) slot = std::make_unique<bench::PostingTables>(postings);
    return *slot;
}

void BM_VorlenImportAgainstHandPass(benchmark::State& state) {
    const auto& tables = tablesOf(state.range(0));
    Report report;
    bench::timeAgainstBaseline(
        state, [&] { runImport(tables, report); }, [&] { benchmark::DoNotOptimize(sumByHand(tables)); });
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VorlenImportAgainstHandPass)
    ->ArgName("postings")
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
