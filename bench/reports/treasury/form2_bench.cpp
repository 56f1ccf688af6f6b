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

constexpr std::int64_t kKpk = 1011010;
constexpr text::Date kDate{2010, 3, 31};
// A KEKV chain that repeats down the report, so every roll-up level has work.
constexpr std::array<std::int64_t, 9> kCodes = {2000, 2100, 2110, 2111, 2112, 2120, 2200, 2210, 2240};

struct Report {
    explicit Report(std::int64_t count)
        : file(std::filesystem::temp_directory_path() / "pelt_bench_treasury_form2.db") {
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
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t code = i == 0 ? 0 : kCodes[static_cast<std::size_t>(i) % kCodes.size()];
            const db::Decimal amount = db::Decimal::fromMantissa(1000 + i * 37, 2);
            rows.add({date, kKpk, code, 10 * (i + 1), 1, 1, 1, false, amount, amount, amount, amount});
        }
        rows.finish();
        exec("CREATE TABLE form2_start AS SELECT * FROM form2");
        lean = std::make_unique<bench::Connection>(file);
    }
    ~Report() {
        lean.reset();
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

    void exec(const char* sql) const {
        if (sqlite3_exec(db->handle(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db->handle()));
    }
    // The amounts back as they were made, before each totalling.
    void restart() const {
        exec("BEGIN; DELETE FROM form2; INSERT INTO form2 SELECT * FROM form2_start; COMMIT");
    }

    std::filesystem::path file;
    std::unique_ptr<db::Container> db;
    std::unique_ptr<db::Table> form2, zachto, adiTp;
    std::unique_ptr<bench::Connection> lean;  // the lean passes' own
};

using bench::Statement;

using bench::treasury::kShown;

// The totalled columns in the order the lean pass reads them; the remainder is the last but one.
constexpr std::array<const char*, 9> kSummed = {"sum_zat", "sum_lim", "sum_ostn",  "sum_fin", "sum_plan",
                                                "sum_kas", "sum_fak", "sum_ostkr", "sum_ostk"};
constexpr std::size_t kLim = 1, kOstn = 2, kFin = 3, kKas = 5, kOstkr = 7;

struct LeanRow {
    std::int64_t recno, kekv, nstr;
    std::array<std::int64_t, kSummed.size()> cells;
    bool changed = false;
};

// Row 10's limit as the total of the other rows' limits, the remainders (opening + received - spent),
// then the four KEKV levels rolled up from the last row to the first, the limits left out: a code
// ending in a zero at the level closes the codes after it that end in none.
void totalByHand(const Report& report) {
    std::string columns;
    for (const char* c : kSummed) columns += fmt::format(", coalesce({}, 0)", c);
    const Statement read(
        report.lean->db,
        fmt::format("SELECT _pelt_recno, kekv, nstr{} FROM form2 WHERE {} ORDER BY nstr", columns, kShown));
    std::vector<LeanRow> rows;
    std::int64_t limits = 0;
    while (read.step()) {
        LeanRow& r = rows.emplace_back(LeanRow{sqlite3_column_int64(read.get(), 0),
                                               sqlite3_column_int64(read.get(), 1),
                                               sqlite3_column_int64(read.get(), 2),
                                               {}});
        for (std::size_t c = 0; c < kSummed.size(); ++c)
            r.cells[c] = sqlite3_column_int64(read.get(), static_cast<int>(c) + 3);
        const std::int64_t remainder = r.cells[kOstn] + r.cells[kFin] - r.cells[kKas];
        r.changed = remainder != r.cells[kOstkr];
        r.cells[kOstkr] = remainder;
        if (r.nstr != 10) limits += r.cells[kLim];
    }
    for (LeanRow& r : rows) {
        if (r.nstr != 10) continue;
        r.changed = r.changed || r.cells[kLim] != limits;
        r.cells[kLim] = limits;
    }
    std::int64_t unit = 1;
    for (int level = 0; level < 4; ++level, unit *= 10) {
        std::array<std::int64_t, kSummed.size()> acc{};
        bool touched = false;
        for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
            if (r->kekv % (unit * 10) != 0) {
                if (r->kekv % unit != 0) continue;
                for (std::size_t c = 0; c < kSummed.size(); ++c) acc[c] += r->cells[c];
                touched = true;
                continue;
            }
            for (std::size_t c = 0; touched && c < kSummed.size(); ++c) {
                if (c == kLim) continue;
                r->changed = r->changed || r->cells[c] != acc[c];
                r->cells[c] = acc[c];
            }
            acc = {};
            touched = false;
        }
    }
    std::string sets;
    for (std::size_t c = 0; c < kSummed.size(); ++c)
        sets += fmt::format("{}{} = ?{}", c ? ", " : "", kSummed[c], c + 1);
    const Statement update(report.lean->db, fmt::format("UPDATE form2 SET {} WHERE _pelt_recno = ?{}", sets,
                                                        kSummed.size() + 1));
    bench::exec(report.lean->db, "BEGIN");
    for (const LeanRow& r : rows) {
        if (!r.changed) continue;
        for (std::size_t c = 0; c < kSummed.size(); ++c)
            sqlite3_bind_int64(update.get(), static_cast<int>(c) + 1, r.cells[c]);
        sqlite3_bind_int64(update.get(), static_cast<int>(kSummed.size()) + 1, r.recno);
        update.step();
        update.reset();
    }
    bench::exec(report.lean->db, "COMMIT");
}

// The totalled cells of every row, to check that both passes leave the same table.
std::string totalledCells(const Report& report) {
    std::string columns;
    for (const char* c : kSummed) columns += fmt::format(" || ' ' || coalesce({}, 0)", c);
    const Statement st(report.lean->db, fmt::format("SELECT nstr{} FROM form2 ORDER BY nstr", columns));
    std::string cells;
    while (st.step())
        cells += fmt::format("{}\n", reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    return cells;
}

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
