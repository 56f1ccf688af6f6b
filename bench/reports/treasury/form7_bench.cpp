// A Form 7 report of N rows (the argument) opened, totalled and written as its F7 file, against the
// same steps on a Form 2 report of N rows in the same run. "ratio" is Form 7's time over Form 2's.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/baseline_ratio.h"
#include "framework/report/report_condition.h"
#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/treasury/transfer/fund_file.h"
#include "reports/treasury/transfer/transfer_file.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "schema/reference_books.h"

namespace {

using namespace pelt;
using reports::treasury::TreasuryLayout;

constexpr std::int64_t kKpk = 1011010;
constexpr text::Date kDate{2010, 3, 31};
// A KEKV chain that repeats down the report, so every roll-up level has work.
constexpr std::array<std::int64_t, 9> kCodes = {2000, 2100, 2110, 2111, 2112, 2120, 2200, 2210, 2240};

// One form's report of `count` rows in a database of its own, its amount cells all filled.
struct Report {
    Report(const TreasuryLayout& form, std::int64_t count, const std::string& name)
        : layout(form),
          file(std::filesystem::temp_directory_path() / ("pelt_bench_" + name + ".db")),
          folder(std::filesystem::temp_directory_path() / ("pelt_bench_" + name)) {
        std::filesystem::remove(file);
        db = std::make_unique<db::Container>(file, db::OpenMode::Create);
        db::TableDecl book = schema::zachto();
        book.fields.push_back(db::fields::N(form.c_str_name, 6, 0));
        for (const db::TableDecl& d : {form.tableDecl, book, schema::adi_tp()}) db::ensureTable(*db, d);
        table = std::make_unique<db::Table>(*db, form.tableDecl);
        zachto = std::make_unique<db::Table>(*db, book);
        adiTp = std::make_unique<db::Table>(*db, schema::adi_tp());
        adiTp->insert({{"uid", 1}, {"tp", 1}});
        std::vector<std::string> fields = {"datvz", "kpk", "kekv", "nstr", "p_adi_tp", "d_m", "m_k", "oderg"};
        fields.insert(fields.end(), form.sumFields.begin(), form.sumFields.end());
        db::Inserter rows(*table, fields);
        const db::Value date = db::DateText{text::toStorageText(kDate)};
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t code = i == 0 ? 0 : kCodes[static_cast<std::size_t>(i) % kCodes.size()];
            std::vector<db::Value> row = {date, kKpk, code, 10 * (i + 1), 1, 1, 1, false};
            for (std::size_t c = 0; c < form.sumFields.size(); ++c)
                row.emplace_back(db::Decimal::fromMantissa(1000 + i * 37, 2));
            rows.add(row);
        }
        rows.finish();
    }
    ~Report() {
        table.reset();
        zachto.reset();
        adiTp.reset();
        db.reset();
        std::filesystem::remove(file);
        std::filesystem::remove_all(folder);
    }

    // Opened, totalled and exported as the window does it.
    void openTotalExport() {
        reports::treasury::TreasuryForm form(
            layout, framework::report::ReportTables{.report = *table, .zachto = *zachto},
            framework::report::ReportEnv{});
        form.identity() = {.ddate = kDate, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = 1};
        form.setReportTypes(adiTp.get());
        form.setUp();
        form.DoSum();
        const reports::treasury::transfer::TransferRequest request{
            .layout = &layout.transfer, .id = form.identity(), .codeSet = 310};
        if (layout.transfer.fund)
            reports::treasury::transfer::writeFundFile(*table, request, true, folder.string());
        else
            reports::treasury::transfer::writeTransferFile(*table, request, folder.string());
    }

    const TreasuryLayout& layout;
    std::filesystem::path file, folder;
    std::unique_ptr<db::Container> db;
    std::unique_ptr<db::Table> table, zachto, adiTp;
};

void BM_Form7AgainstForm2(benchmark::State& state) {
    Report form7(reports::treasury::form7Layout(), state.range(0), "treasury_form7");
    Report form2(reports::treasury::form2Layout(), state.range(0), "treasury_form7_form2");
    pelt::bench::timeAgainstBaseline(
        state, [] {}, [&] { form7.openTotalExport(); }, [&] { form2.openTotalExport(); });
}
BENCHMARK(BM_Form7AgainstForm2)->ArgName("rows")->Arg(1000)->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
