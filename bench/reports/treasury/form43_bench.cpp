// A Form 4-3 report of N rows (the argument) opened (the form, its set-up and the shown rows), totalled
// (the KEKV roll-up with its row 10, 3000 and 5000 rules, then every row's end remainder) and written
// as its SK transfer file, each beside a lean pass of the same step written without the program's code
// (plain SQLite, the amounts' mantissas, the table's bytes built by hand) in the same run. "ratio" is
// ours over the lean pass. The totals start from the same amounts each time; the rows read, the
// totalled cells and the files' bytes of both are compared.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "bench/reports/treasury/lean_treasury.h"
#include "bench/support/attached_baseline.h"
#include "bench/support/baseline_ratio.h"
#include "bench/support/dbf_out.h"
#include "bench/support/file_bytes.h"
#include "framework/report/report_condition.h"
#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/treasury/transfer/transfer_file.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "schema/reference_books.h"
#include "bench/support/scratch_path.h"

namespace {

using namespace pelt;
namespace treasury = reports::treasury;

constexpr std::int64_t kKpk = 1011010;
constexpr text::Date kDate{2010, 3, 31};
// A KEKV chain that repeats down the report, so every roll-up level and the form's own rules have work.
constexpr std::array<std::int64_t, 12> kCodes = {2000, 2100, 2110, 2111, 2112, 2120,
                                                 2200, 2240, 3000, 4100, 4110, 5000};

const std::vector<std::string> kSummed = {"zat",    "ostn", "pzal",  "fakt", "rasx",
                                          "finans", "ostk", "ostkr", "lim"};

// The report's tables in one database, its amount cells ostn, finans, rasx and lim filled.
struct Report {
    explicit Report(std::int64_t count)
        : file(bench::scratchPath("pelt_bench_form43.db")) {
        std::filesystem::remove(file);
        db = std::make_unique<db::Container>(file, db::OpenMode::Create);
        db::TableDecl book = schema::zachto();
        book.fields.push_back(db::fields::N("rad43k", 6, 0));
        for (const db::TableDecl& d : {treasury::form43(), book, schema::adi_tp()}) db::ensureTable(*db, d);
        form43 = std::make_unique<db::Table>(*db, treasury::form43());
        zachto = std::make_unique<db::Table>(*db, book);
        adiTp = std::make_unique<db::Table>(*db, schema::adi_tp());
        adiTp->insert({{"uid", 1}, {"tp", 1}});
        db::Inserter rows(*form43, {"datvz", "kpk", "kekv", "nstr", "p_adi_tp", "d_m", "m_k", "oderg", "ostn",
                                    "finans", "rasx", "lim"});
        const db::Value date = db::DateText{text::toStorageText(kDate)};
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t code = i == 0 ? 0 : kCodes[static_cast<std::size_t>(i) % kCodes.size()];
            const db::Decimal amount = db::Decimal::fromMantissa(1000 + i * 37, 2);
            rows.add({date, kKpk, code, 10 * (i + 1), 1, 1, 1, false, amount, amount, amount, amount});
        }
        rows.finish();
        bench::exec(db->handle(), "CREATE TABLE form43_start AS SELECT * FROM form43");
        lean = std::make_unique<bench::Connection>(file);
    }
    ~Report() {
        lean.reset();
        form43.reset();
        zachto.reset();
        adiTp.reset();
        db.reset();
        std::filesystem::remove(file);
    }

    std::unique_ptr<treasury::TreasuryForm> open() {
        auto form = std::make_unique<treasury::TreasuryForm>(
            treasury::form43Layout(), framework::report::ReportTables{.report = *form43, .zachto = *zachto},
            framework::report::ReportEnv{});
        form->identity() = {.ddate = kDate, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = 1};
        form->setReportTypes(adiTp.get());
        form->setUp();
        return form;
    }
    // The amounts back as they were made, before each totalling.
    void restart() const {
        bench::exec(db->handle(),
                    "BEGIN; DELETE FROM form43; INSERT INTO form43 SELECT * FROM form43_start; COMMIT");
    }

    std::filesystem::path file;
    std::unique_ptr<db::Container> db;
    std::unique_ptr<db::Table> form43, zachto, adiTp;
    std::unique_ptr<bench::Connection> lean;  // the lean passes' own
};

void BM_OpenForm43(benchmark::State& state) {
    Report r(state.range(0));
    std::vector<db::Record> ours;
    std::vector<std::int64_t> lean;
    bench::timeAgainstBaseline(
        state,
        [&] {
            auto form = r.open();
            ours = r.form43->fetch(form->condition().toQuery(r.form43->decl(), "nstr"));
        },
        [&] { lean = bench::treasury::readShownRows(r.lean->db, "form43"); });
    if (!std::ranges::equal(ours, lean, {}, [](const db::Record& row) {
            return row["nstr"].decimal().rescaled(0).mantissa();
        }))
        state.SkipWithError("the lean pass read other rows");
}
BENCHMARK(BM_OpenForm43)->ArgName("rows")->Arg(1000)->Apply(pelt::bench::manualMilliseconds);

// The KEKV codes whose approved-for-the-period amount code 5000 leaves out of row 10's.
constexpr std::array<std::int64_t, 8> kProtectedCodes = {2110, 2120, 2220, 2230, 2270, 2281, 2282, 2700};

// The roll-up, code 5000's limit as row 10's less the protected codes' above it, then each row's end
// remainder (opening + received - spent - transferred, crosses as 0); the changed rows written back.
void totalByHand(sqlite3* db) {
    namespace lean = bench::treasury;
    lean::Rows rows = lean::readRows(db, "form43", kSummed);
    lean::rollUp(rows, {.capitalApart = true, .notSummedAt5000 = "lim"});
    const std::size_t lim = rows.column("lim"), ostkr = rows.column("ostkr");
    if (rows.size() > 0) {
        const std::int64_t base = rows.at(0, lim);
        std::int64_t protectedSum = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows.kekv[i] == 5000) rows.set(i, lim, base - protectedSum);
            if (std::ranges::find(kProtectedCodes, rows.kekv[i]) != kProtectedCodes.end() &&
                !rows.isCross(i, lim))
                protectedSum += rows.at(i, lim);
        }
    }
    const auto term = [&](std::size_t i, const char* name) {
        const std::size_t c = rows.column(name);
        return rows.isCross(i, c) ? 0 : rows.at(i, c);
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows.isCross(i, ostkr))
            rows.set(i, ostkr, term(i, "ostn") + term(i, "finans") - term(i, "rasx") - term(i, "pzal"));
    lean::writeChanged(db, "form43", rows);
}

void BM_TotalForm43(benchmark::State& state) {
    Report r(state.range(0));
    auto form = r.open();
    bench::timeAgainstBaseline(
        state, [&] { r.restart(); }, [&] { form->DoSum(); }, [&] { totalByHand(r.lean->db); });
    r.restart();
    form->DoSum();
    const auto ours = bench::treasury::storedCells(r.lean->db, "form43", kSummed);
    r.restart();
    totalByHand(r.lean->db);
    if (bench::treasury::storedCells(r.lean->db, "form43", kSummed) != ours)
        state.SkipWithError("the lean pass totals otherwise");
}
BENCHMARK(BM_TotalForm43)->ArgName("rows")->Arg(1000)->Apply(pelt::bench::manualMilliseconds);

// SK: every KPK and KEKV of the export rows but code 0; the fields the form has no cells for blank.
const std::vector<bench::treasury::Exported> kExported = {
    {"ZAT", "zat"},
    {"ZATVP", "lim", "kekv IN (0, 2110, 2120, 2220, 2230, 2270, 2281, 2282, 2700, 5000)"},
    {"OSTN", "ostn"},
    {"PZAL", "pzal"},
    {"OZAL"},
    {"NDOCH"},
    {"FINANS", "finans"},
    {"RASX", "rasx"},
    {"KVPZ"},
    {"FAKT", "fakt"},
    {"FAKTZ"},
    {"OSTK", "ostkr"}};
constexpr const char* kExportRows =
    "50, 60, 70, 90, 100, 110, 120, 130, 140, 150, 170, 180, 190, 200, 210, 220, 240, 250, 260, 280, 290, "
    "310, 320, 330, 340, 370, 390, 400, 420, 430, 450, 460, 470, 480, 490, 510, 520, 530, 540, 550, 580, "
    "590, 600, 620, 630, 640, 660, 670, 680";

void writeTransferByHand(sqlite3* db, const std::filesystem::path& file) {
    std::string sums;
    for (const auto& a : kExported)
        if (*a.cell) sums += bench::treasury::sumOf(a);
    const bench::Statement st(
        db,
        fmt::format("SELECT kpk, kekv{} FROM form43 WHERE datvz = '2010-03-31' AND kpk <> -1 AND d_m = 1 AND "
                    "m_k = 1 AND p_adi_tp = 1 AND _pelt_deleted = 0 AND kekv <> 0 AND nstr IN ({}) GROUP BY "
                    "kpk, kekv ORDER BY kpk, kekv",
                    sums, kExportRows));
    const int width = sqlite3_column_count(st.get());
    std::vector<std::int64_t> groups;
    while (st.step())
        for (int c = 0; c < width; ++c) groups.push_back(sqlite3_column_int64(st.get(), c));
    const std::size_t count = groups.size() / static_cast<std::size_t>(width);
    bench::DbfOut out(bench::treasury::transferFields(kExported), count);
    for (std::size_t g = 0; g < count; ++g) {
        const std::int64_t* sum = &groups[g * static_cast<std::size_t>(width)];
        out.record();
        out.number(*sum++);
        out.number(*sum++);
        for (const auto& a : kExported)
            if (*a.cell)
                out.number(*sum++);
            else
                out.blank();
    }
    out.write(file);
}

void BM_WriteForm43TransferFile(benchmark::State& state) {
    Report r(state.range(0));
    r.open()->DoSum();
    const std::filesystem::path folder = r.file.parent_path() / "pelt_bench_form43_transfer";
    // Stamped today, as the lean pass stamps its table.
    const treasury::transfer::TransferRequest request{.layout = &treasury::form43Layout().transfer,
                                                      .id = {.ddate = kDate, .naditp = 1, .dm = 1, .mk = 1},
                                                      .codeSet = 310};
    std::filesystem::path ours;
    bench::timeAgainstBaseline(
        state, [&] { ours = *treasury::transfer::writeTransferFile(*r.form43, request, folder.string()); },
        [&] { writeTransferByHand(r.lean->db, folder / "lean.dbf"); });
    if (bench::bytesOf(ours) != bench::bytesOf(folder / "lean.dbf"))
        state.SkipWithError("the lean pass wrote another transfer file");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteForm43TransferFile)->ArgName("rows")->Arg(1000)->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
