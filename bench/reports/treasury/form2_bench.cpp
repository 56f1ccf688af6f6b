// A Form 2 report of N rows (the argument): opening it (the form, its set-up and the shown rows),
// totalling it (remainders and the KEKV roll-up) and writing its treasury transfer file, each beside a
// lean hand-written pass over the same table in the same run: one prepared SELECT of the rows; the
// remainders and roll-up computed over the rows' mantissas and the changed rows written by one UPDATE
// each in one transaction; the export's groups summed by GROUP BY and the table's bytes built by hand.
// "ratio" is ours over the lean pass. The totalling runs start from the same amounts each time; the
// totalled cells and the files' bytes of both are compared.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/reports/treasury/form2_report.h"
#include "bench/reports/treasury/lean_treasury.h"
#include "bench/support/attached_baseline.h"
#include "bench/support/baseline_ratio.h"
#include "bench/support/dbf_out.h"
#include "bench/support/file_bytes.h"
#include "bench/support/sqlite_statement.h"
#include "framework/report/report_condition.h"
#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/treasury/transfer/transfer_file.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "schema/reference_books.h"

namespace {

using namespace pelt;

using namespace pelt::bench::form2;
using bench::Statement;

// The export's amounts as the file declares them.
const std::vector<bench::treasury::Exported> kExported = {
    {"SUM_ZAT", "sum_zat"},
    {"SUM_LIM", "sum_lim", "kekv IN (2110, 2120, 2220, 2230, 2270, 2281, 2282, 2700, 0, 5000)"},
    {"SUM_OSTN", "sum_ostn"},
    {"SUM_FIN", "sum_fin"},
    {"SUM_KAS", "sum_kas"},
    {"SUM_FAK", "sum_fak", "m_k <> 3"},
    {"SUM_OSTK", "sum_ostkr"}};
constexpr const char* kExportRows =
    "50, 60, 70, 90, 100, 110, 120, 130, 140, 160, 170, 180, 190, 200, 220, 230, 250, 260, 280, 290, 300, "
    "320, 330, 340, 350, 380, 400, 410, 430, 440, 460, 470, 480, 490, 500, 520, 530, 540, 550, 580, 590, "
    "600, 620, 630, 640";

// The export's groups by KPK and KEKV over the listed rows, crosses counted as 0, summed by GROUP BY and
// written as a dBASE table by hand.
void writeTransferByHand(const Report& report, const std::filesystem::path& file) {
    std::string sums;
    for (const auto& a : kExported) sums += bench::treasury::sumOf(a);
    const Statement st(
        report.lean->db,
        fmt::format("SELECT kpk, kekv{} FROM form2 WHERE datvz = '2010-03-31' AND kpk <> -1 AND "
                    "d_m = 1 AND m_k = 1 AND p_adi_tp = 1 AND _pelt_deleted = 0 AND nstr IN ({}) "
                    "GROUP BY kpk, kekv ORDER BY kpk, kekv",
                    sums, kExportRows));
    std::vector<std::int64_t> groups;
    const int width = 2 + static_cast<int>(kExported.size());
    while (st.step())
        for (int c = 0; c < width; ++c) groups.push_back(sqlite3_column_int64(st.get(), c));
    bench::DbfOut out(bench::treasury::transferFields(kExported),
                      groups.size() / static_cast<std::size_t>(width));
    for (std::size_t k = 0; k < groups.size(); ++k) {
        if (k % static_cast<std::size_t>(width) == 0) out.record();
        out.number(groups[k]);
    }
    out.write(file);
}

void BM_OpenForm2(benchmark::State& state) {
    Report report(state.range(0));
    std::vector<db::Record> ours;
    std::vector<std::int64_t> lean;
    bench::timeAgainstBaseline(
        state,
        [&] {
            auto form = report.open();
            ours = report.form2->fetch(form->condition().toQuery(report.form2->decl(), "nstr"));
        },
        [&] { lean = bench::treasury::readShownRows(report.lean->db, "form2"); });
    if (!std::ranges::equal(ours, lean, {},
                            [](const db::Record& r) { return r["nstr"].decimal().rescaled(0).mantissa(); }))
        state.SkipWithError("the lean pass read other rows");
}
BENCHMARK(BM_OpenForm2)->ArgName("rows")->Arg(1000)->Arg(10'000)->Apply(pelt::bench::manualMilliseconds);

void BM_TotalForm2(benchmark::State& state) {
    Report report(state.range(0));
    auto form = report.open();
    report.restart();
    form->DoSum();
    const std::string ours = totalledCells(report);
    report.restart();
    totalByHand(report);
    if (totalledCells(report) != ours) state.SkipWithError("the lean pass totals otherwise");
    bench::timeAgainstBaseline(
        state, [&] { report.restart(); }, [&] { form->DoSum(); }, [&] { totalByHand(report); });
}
BENCHMARK(BM_TotalForm2)->ArgName("rows")->Arg(1000)->Arg(10'000)->Apply(pelt::bench::manualMilliseconds);

void BM_WriteForm2TransferFile(benchmark::State& state) {
    Report report(state.range(0));
    report.open()->DoSum();
    const std::filesystem::path folder = report.file.parent_path() / "pelt_bench_treasury_transfer";
    // Stamped today, as the lean pass stamps its table.
    const reports::treasury::transfer::TransferRequest request{
        .layout = &reports::treasury::form2Layout().transfer,
        .id = {.ddate = kDate, .naditp = 1, .dm = 1, .mk = 1},
        .codeSet = 310};
    std::filesystem::path ours;
    bench::timeAgainstBaseline(
        state,
        [&] {
            ours = *reports::treasury::transfer::writeTransferFile(*report.form2, request, folder.string());
        },
        [&] { writeTransferByHand(report, folder / "lean.dbf"); });
    if (bench::bytesOf(ours) != bench::bytesOf(folder / "lean.dbf"))
        state.SkipWithError("the lean pass wrote another transfer file");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteForm2TransferFile)
    ->ArgName("rows")
    ->Arg(1000)
    ->Arg(10'000)
    ->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
