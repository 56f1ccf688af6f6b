// A Form 4-3 report of N rows (the argument) opened (the form, its set-up and the shown rows), totalled
// (the KEKV roll-up with its row 10, 3000 and 5000 rules, then every row's end remainder) and written
// as its SK transfer file, each timed against the same step of a Form 2 report of the same rows and
// amounts in the same run. "ratio" is Form 4-3's time over Form 2's. The totals start from the same
// amounts each time.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "bench/support/baseline_ratio.h"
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
namespace treasury = reports::treasury;

constexpr std::int64_t kKpk = 1011010;
constexpr text::Date kDate{2010, 3, 31};
// A KEKV chain that repeats down the report, so every roll-up level and the form's own rules have work.
constexpr std::array<std::int64_t, 12> kCodes = {2000, 2100, 2110, 2111, 2112, 2120,
                                                 2200, 2240, 3000, 4100, 4110, 5000};

// Both forms' tables in one database, filled alike: Form 2's amount columns carry Form 4-3's amounts.
struct Reports {
    explicit Reports(std::int64_t count)
        : file(std::filesystem::temp_directory_path() / "pelt_bench_form43.db") {
        std::filesystem::remove(file);
        db = std::make_unique<db::Container>(file, db::OpenMode::Create);
        db::TableDecl book = schema::zachto();
        for (const char* c : {"rad2k", "rad43k"}) book.fields.push_back(db::fields::N(c, 6, 0));
        for (const db::TableDecl& d : {treasury::form2(), treasury::form43(), book, schema::adi_tp()})
            db::ensureTable(*db, d);
        form2 = std::make_unique<db::Table>(*db, treasury::form2());
        form43 = std::make_unique<db::Table>(*db, treasury::form43());
        zachto = std::make_unique<db::Table>(*db, book);
        adiTp = std::make_unique<db::Table>(*db, schema::adi_tp());
        adiTp->insert({{"uid", 1}, {"tp", 1}});
        fill(*form2, {"sum_ostn", "sum_fin", "sum_kas", "sum_lim"}, count);
        fill(*form43, {"ostn", "finans", "rasx", "lim"}, count);
        exec(
            "CREATE TABLE form2_start AS SELECT * FROM form2; CREATE TABLE form43_start AS SELECT * FROM "
            "form43");
    }
    ~Reports() {
        form2.reset();
        form43.reset();
        zachto.reset();
        adiTp.reset();
        db.reset();
        std::filesystem::remove(file);
    }

    static void fill(db::Table& t, std::array<const char*, 4> amounts, std::int64_t count) {
        db::Inserter rows(t, {"datvz", "kpk", "kekv", "nstr", "p_adi_tp", "d_m", "m_k", "oderg", amounts[0],
                              amounts[1], amounts[2], amounts[3]});
        const db::Value date = db::DateText{text::toStorageText(kDate)};
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t code = i == 0 ? 0 : kCodes[static_cast<std::size_t>(i) % kCodes.size()];
            const db::Decimal amount = db::Decimal::fromMantissa(1000 + i * 37, 2);
            rows.add({date, kKpk, code, 10 * (i + 1), 1, 1, 1, false, amount, amount, amount, amount});
        }
        rows.finish();
    }

    std::unique_ptr<treasury::TreasuryForm> open(const treasury::TreasuryLayout& layout, db::Table& table) {
        auto form = std::make_unique<treasury::TreasuryForm>(
            layout, framework::report::ReportTables{.report = table, .zachto = *zachto},
            framework::report::ReportEnv{});
        form->identity() = {.ddate = kDate, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = 1};
        form->setReportTypes(adiTp.get());
        form->setUp();
        return form;
    }
    void exec(const char* sql) const {
        if (sqlite3_exec(db->handle(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db->handle()));
    }
    void restart() const {
        exec(
            "BEGIN; DELETE FROM form2; INSERT INTO form2 SELECT * FROM form2_start; DELETE FROM form43; "
            "INSERT INTO form43 SELECT * FROM form43_start; COMMIT");
    }

    std::filesystem::path file;
    std::unique_ptr<db::Container> db;
    std::unique_ptr<db::Table> form2, form43, zachto, adiTp;
};

void openAndRead(Reports& r, const treasury::TreasuryLayout& layout, db::Table& table) {
    auto form = r.open(layout, table);
    benchmark::DoNotOptimize(table.fetch(form->condition().toQuery(table.decl(), "nstr")).size());
}

void BM_OpenForm43(benchmark::State& state) {
    Reports r(state.range(0));
    bench::timeAgainstBaseline(
        state, [&] { openAndRead(r, treasury::form43Layout(), *r.form43); },
        [&] { openAndRead(r, treasury::form2Layout(), *r.form2); });
}
BENCHMARK(BM_OpenForm43)->ArgName("rows")->Arg(1000)->Apply(pelt::bench::manualMilliseconds);

void BM_TotalForm43(benchmark::State& state) {
    Reports r(state.range(0));
    auto form43 = r.open(treasury::form43Layout(), *r.form43);
    auto form2 = r.open(treasury::form2Layout(), *r.form2);
    bench::timeAgainstBaseline(
        state, [&] { r.restart(); }, [&] { form43->DoSum(); }, [&] { form2->DoSum(); });
}
BENCHMARK(BM_TotalForm43)->ArgName("rows")->Arg(1000)->Apply(pelt::bench::manualMilliseconds);

void BM_WriteForm43TransferFile(benchmark::State& state) {
    Reports r(state.range(0));
    r.open(treasury::form43Layout(), *r.form43)->DoSum();
    r.open(treasury::form2Layout(), *r.form2)->DoSum();
    const std::filesystem::path folder = r.file.parent_path() / "pelt_bench_form43_transfer";
    auto request = [](const treasury::TreasuryLayout& layout) {
        return treasury::transfer::TransferRequest{
            .layout = &layout.transfer,
            .id = {.ddate = kDate, .naditp = 1, .dm = 1, .mk = 1},
            .codeSet = 310,
            .stamp = std::chrono::year_month_day{std::chrono::year(2010), std::chrono::April,
                                                 std::chrono::day(1)}};
    };
    bench::timeAgainstBaseline(
        state,
        [&] {
            benchmark::DoNotOptimize(treasury::transfer::writeTransferFile(
                *r.form43, request(treasury::form43Layout()), folder.string()));
        },
        [&] {
            benchmark::DoNotOptimize(treasury::transfer::writeTransferFile(
                *r.form2, request(treasury::form2Layout()), folder.string()));
        });
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteForm43TransferFile)->ArgName("rows")->Arg(1000)->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
