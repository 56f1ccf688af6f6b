// A Form 7 report of N rows (the argument) opened, totalled (the KEKV roll-up of its 20 cells) and written
// as its F7 file, against a lean pass of the same steps written without the program's code (plain SQLite,
// the amounts' mantissas, the table's bytes built by hand) in the same run. "ratio" is ours over the lean
// pass. Both start from the same amounts; the totalled cells and the files' bytes are compared.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/reports/treasury/lean_treasury.h"
#include "bench/support/attached_baseline.h"
#include "bench/support/baseline_ratio.h"
#include "bench/support/file_bytes.h"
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
#include "bench/support/scratch_path.h"

namespace {

using namespace pelt;
using reports::treasury::TreasuryLayout;

constexpr std::int64_t kKpk = 1011010;
constexpr text::Date kDate{2010, 3, 31};
// A KEKV chain that repeats down the report, so every roll-up level has work.
constexpr std::array<std::int64_t, 9> kCodes = {2000, 2100, 2110, 2111, 2112, 2120, 2200, 2210, 2240};

// The report of `count` rows in a database of its own, its amount cells all filled.
struct Report {
    explicit Report(std::int64_t count)
        : layout(reports::treasury::form7Layout()),
          file(bench::scratchPath("pelt_bench_treasury_form7.db")),
          folder(bench::scratchPath("pelt_bench_treasury_form7")) {
        std::filesystem::remove(file);
        db = std::make_unique<db::Container>(file, db::OpenMode::Create);
        db::TableDecl book = schema::zachto();
        book.fields.push_back(db::fields::N(layout.c_str_name, 6, 0));
        for (const db::TableDecl& d : {layout.tableDecl, book, schema::adi_tp()}) db::ensureTable(*db, d);
        table = std::make_unique<db::Table>(*db, layout.tableDecl);
        zachto = std::make_unique<db::Table>(*db, book);
        adiTp = std::make_unique<db::Table>(*db, schema::adi_tp());
        adiTp->insert({{"uid", 1}, {"tp", 1}});
        std::vector<std::string> fields = {"datvz", "kpk", "kekv", "nstr", "p_adi_tp", "d_m", "m_k", "oderg"};
        fields.insert(fields.end(), layout.sumFields.begin(), layout.sumFields.end());
        db::Inserter rows(*table, fields);
        const db::Value date = db::DateText{text::toStorageText(kDate)};
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t code = i == 0 ? 0 : kCodes[static_cast<std::size_t>(i) % kCodes.size()];
            std::vector<db::Value> row = {date, kKpk, code, 10 * (i + 1), 1, 1, 1, false};
            for (std::size_t c = 0; c < layout.sumFields.size(); ++c)
                row.emplace_back(db::Decimal::fromMantissa(1000 + i * 37, 2));
            rows.add(row);
        }
        rows.finish();
        bench::exec(db->handle(), "CREATE TABLE form7kd_start AS SELECT * FROM form7kd");
        lean = std::make_unique<bench::Connection>(file);
    }
    ~Report() {
        lean.reset();
        table.reset();
        zachto.reset();
        adiTp.reset();
        db.reset();
        std::filesystem::remove(file);
        std::filesystem::remove_all(folder);
    }

    // The amounts back as they were made.
    void restart() const {
        bench::exec(db->handle(),
                    "BEGIN; DELETE FROM form7kd; INSERT INTO form7kd SELECT * FROM form7kd_start; COMMIT");
    }

    // Opened, totalled and exported as the window does it; gives the file written.
    std::filesystem::path openTotalExport() {
        reports::treasury::TreasuryForm form(
            layout, framework::report::ReportTables{.report = *table, .zachto = *zachto},
            framework::report::ReportEnv{});
        form.identity() = {.ddate = kDate, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = 1};
        form.setReportTypes(adiTp.get());
        form.setUp();
        form.DoSum();
        const reports::treasury::transfer::TransferRequest request{
            .layout = &layout.transfer, .id = form.identity(), .codeSet = 310};
        return *reports::treasury::transfer::writeFundFile(*table, request, true, folder.string());
    }

    const TreasuryLayout& layout;
    std::filesystem::path file, folder;
    std::unique_ptr<db::Container> db;
    std::unique_ptr<db::Table> table, zachto, adiTp;
    std::unique_ptr<bench::Connection> lean;  // the lean pass's own
};

const std::vector<std::string> kCells = {"f1",  "f2",  "f3",  "f4",  "f5",  "f6",  "f7",
                                         "f8",  "f9",  "f10", "f11", "f12", "f13", "f14",
                                         "f15", "ff1", "ff2", "ff3", "f2r", "f9r"};

// The general fund's F7 file: one record per row of 20 to 560 by its KPK, file KEKV (row 20's is 1) and
// row number; after KEKV 3240 a KPK total (KEKV 9999) of the records of file KEKV 0 and 1.
const std::vector<bench::treasury::Exported> kExported = {
    {"DZALR", "f1"},  {"DVID", "f2r"}, {"DZALK", "f3"}, {"DSPIS", "f4"},  {"KZALR", "f5"},
    {"KVID", "ff2"},  {"KZBD", "f9r"}, {"KNBD", "ff3"}, {"KZALK", "f10"}, {"KZTON", "f11"},
    {"KSPIS", "f12"}, {"KBDD", "f13"}, {"KIND", "f14"}};

void writeFundFileByHand(sqlite3* db, const std::filesystem::path& file) {
    std::string sums;
    for (const auto& a : kExported) sums += bench::treasury::sumOf(a);
    const bench::Statement st(
        db, fmt::format(
                "SELECT kpk, CASE nstr WHEN 10 THEN 0 WHEN 20 THEN 1 ELSE kekv END AS code, nstr{} FROM "
                "form7kd WHERE datvz = '2010-03-31' AND kpk <> -1 AND d_m = 1 AND m_k = 1 AND p_adi_tp = 1 "
                "AND _pelt_deleted = 0 AND nstr BETWEEN 20 AND 560 AND nstr % 10 = 0 GROUP BY kpk, code, "
                "nstr ORDER BY kpk, code, nstr",
                sums));
    constexpr std::size_t kWidth = 16;  // KPK, KEKV, row number and 13 sums
    std::vector<std::int64_t> records;
    std::array<std::int64_t, kWidth> running{};
    const auto total = [&] {
        records.push_back(running[0]);
        records.push_back(9999);
        records.insert(records.end(), running.begin() + 3, running.end());
    };
    while (st.step()) {
        const std::int64_t kpk = sqlite3_column_int64(st.get(), 0), code = sqlite3_column_int64(st.get(), 1);
        if (kpk != running[0]) running.fill(0), running[0] = kpk;
        records.push_back(kpk);
        records.push_back(code);
        for (std::size_t c = 3; c < kWidth; ++c) {
            const std::int64_t v = sqlite3_column_int64(st.get(), static_cast<int>(c));
            records.push_back(v);
            if (code == 0 || code == 1) running[c] += v;
        }
        if (code != 3240) continue;
        total();
        std::fill(running.begin() + 1, running.end(), 0);
    }
    const std::size_t fields = 2 + kExported.size();
    bench::DbfOut out(bench::treasury::transferFields(kExported), records.size() / fields);
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (k % fields == 0) out.record();
        out.number(records[k]);
    }
    out.write(file);
}

// The same steps by hand: the shown rows read, the roll-up of the 20 cells written back, the F7 file.
void openTotalExportByHand(sqlite3* db, const std::filesystem::path& file) {
    namespace lean = bench::treasury;
    benchmark::DoNotOptimize(lean::readShownRows(db, "form7kd"));
    lean::Rows rows = lean::readRows(db, "form7kd", kCells);
    lean::rollUp(rows, {});
    lean::writeChanged(db, "form7kd", rows);
    writeFundFileByHand(db, file);
}

void BM_Form7(benchmark::State& state) {
    Report r(state.range(0));
    const std::filesystem::path leanFile = r.folder / "lean.dbf";
    std::filesystem::path ours;
    pelt::bench::timeAgainstBaseline(
        state, [&] { r.restart(); }, [&] { ours = r.openTotalExport(); },
        [&] { openTotalExportByHand(r.lean->db, leanFile); });
    r.restart();
    ours = r.openTotalExport();
    const auto cells = bench::treasury::storedCells(r.lean->db, "form7kd", kCells);
    r.restart();
    openTotalExportByHand(r.lean->db, leanFile);
    if (bench::treasury::storedCells(r.lean->db, "form7kd", kCells) != cells)
        state.SkipWithError("the lean pass totals otherwise");
    if (bench::bytesOf(ours) != bench::bytesOf(leanFile))
        state.SkipWithError("the lean pass wrote another F7 file");
}
BENCHMARK(BM_Form7)->ArgName("rows")->Arg(1000)->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
