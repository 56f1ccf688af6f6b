// A Form 2 report of 1,000 rows: opening it (the form, its set-up and the shown rows), totalling it and
// writing its treasury transfer file.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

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

constexpr int kRows = 1000;
constexpr std::int64_t kKpk = 1011010;
constexpr text::Date kDate{2010, 3, 31};
// A KEKV chain that repeats down the report, so every roll-up level has work.
constexpr std::array<std::int64_t, 9> kCodes = {2000, 2100, 2110, 2111, 2112, 2120, 2200, 2210, 2240};

struct Report {
    Report() : file(std::filesystem::temp_directory_path() / "pelt_bench_treasury_form2.db") {
        std::filesystem::remove(file);
        db = std::make_unique<db::Container>(file, db::OpenMode::Create);
        db::TableDecl book = schema::zachto();
        book.fields.push_back(db::fields::N("rad2k", 6, 0));
        for (const db::TableDecl& d : {reports::treasury::form2(), book, schema::adi_tp()})
            db::ensureTable(*db, d);
        form2 = std::make_unique<db::Table>(*db, reports::treasury::form2());
        zachto = std::make_unique<db::Table>(*db, book);
        adiTp = std::make_unique<db::Table>(*db, schema::adi_tp());
        adiTp->insert({{"uid", 1}, {"tp", 1}});
        db::Inserter rows(*form2, {"datvz", "kpk", "kekv", "nstr", "p_adi_tp", "d_m", "m_k", "oderg",
                                   "sum_ostn", "sum_fin", "sum_kas", "sum_lim"});
        const db::Value date = db::DateText{text::toStorageText(kDate)};
        for (int i = 0; i < kRows; ++i) {
            const std::int64_t code = i == 0 ? 0 : kCodes[static_cast<std::size_t>(i) % kCodes.size()];
            const db::Decimal amount = db::Decimal::fromMantissa(1000 + i * 37, 2);
            rows.add({date, kKpk, code, 10 * (i + 1), 1, 1, 1, false, amount, amount, amount, amount});
        }
        rows.finish();
    }
    ~Report() {
        form2.reset();
        zachto.reset();
        adiTp.reset();
        db.reset();
        std::filesystem::remove(file);
    }

    std::unique_ptr<reports::treasury::TreasuryForm> open() {
        auto form = std::make_unique<reports::treasury::TreasuryForm>(
            reports::treasury::form2Layout(),
            framework::report::ReportTables{.report = *form2, .zachto = *zachto},
            framework::report::ReportEnv{});
        form->identity() = {.ddate = kDate, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = 1};
        form->setReportTypes(adiTp.get());
        form->setUp();
        return form;
    }

    std::filesystem::path file;
    std::unique_ptr<db::Container> db;
    std::unique_ptr<db::Table> form2, zachto, adiTp;
};

void BM_OpenForm2(benchmark::State& state) {
    Report report;
    for (auto _ : state) {
        auto form = report.open();
        auto rows = report.form2->fetch(form->condition().toQuery(report.form2->decl(), "nstr"));
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_OpenForm2)->Unit(benchmark::kMillisecond);

void BM_TotalForm2(benchmark::State& state) {
    Report report;
    auto form = report.open();
    for (auto _ : state) form->DoSum();
}
BENCHMARK(BM_TotalForm2)->Unit(benchmark::kMillisecond);

void BM_WriteForm2TransferFile(benchmark::State& state) {
    Report report;
    report.open()->DoSum();
    const std::filesystem::path folder = report.file.parent_path() / "pelt_bench_treasury_transfer";
    const reports::treasury::transfer::TransferRequest request{
        .layout = &reports::treasury::form2Layout().transfer,
        .id = {.ddate = kDate, .naditp = 1, .dm = 1, .mk = 1},
        .codeSet = 310,
        .stamp =
            std::chrono::year_month_day{std::chrono::year(2010), std::chrono::April, std::chrono::day(1)}};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            reports::treasury::transfer::writeTransferFile(*report.form2, request, folder.string()));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteForm2TransferFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
