// Filling one column of a 1,000-row Form 2 report from a 20,000-row estimate (the "Затверджено" button),
// timed against one hand-written UPDATE over the same file on a plain connection; "ratio" is the fill's
// time over the UPDATE's. Both fill a column of zeros each time, and the columns they leave are compared.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/attached_baseline.h"
#include "bench/support/baseline_ratio.h"
#include "framework/report/estimate_fill.h"
#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/treasury/treasury_tables.h"
#include "schema/report_schema.h"
#include "support/temp_dir.h"

namespace {

using namespace pelt;

// Each report row has its own kekv. An estimate row matches kKpk when i is a multiple of 20, so
// 1000 of the 20000 match, and they fall on 50 kekv values, 20 rows each. The other 950 report
// rows are filled with 0.
constexpr int kReportRows = 1000;
constexpr int kEstimateRows = 20000;
constexpr std::int64_t kKpk = 1011010;
constexpr int kPrograms = 20;  // the estimate's KPKs, kKpk among them
constexpr text::Date kDate{2010, 3, 31};
constexpr const char* kReport = "F2KEY";

// Members are destroyed in reverse order: the plain connection first, then the tables, then the
// container they were built on, and the directory holding the file last.
struct Files {
    Files() {
        db = std::make_unique<db::Container>(dir / "kazna.db", db::OpenMode::Create);
        // The lookup is dereferenced at once, so the schema must declare koshto.
        const db::TableDecl& koshtoDecl = *schema::reportSchema().find("koshto");
        for (const db::TableDecl& d : {reports::treasury::form2(), koshtoDecl}) db::ensureTable(*db, d);
        form2 = std::make_unique<db::Table>(*db, reports::treasury::form2());
        koshto = std::make_unique<db::Table>(*db, koshtoDecl);
        db::Inserter rows(*form2, {"datvz", "kpk", "kekv", "nstr", "p_adi_tp", "d_m", "m_k"});
        const db::Value date = db::DateText{text::toStorageText(kDate)};
        for (int i = 0; i < kReportRows; ++i) rows.add({date, kKpk, 2000 + i, 10 * (i + 1), 1, 1, 1});
        rows.finish();
        db::Inserter estimate(*koshto, {"myear", "uid_adi_tp", "vuz_", "kpk", "kekv", "summe"});
        // The type alternates between 1 and 2, but a multiple of 20 is even, so every row of kKpk
        // has type 1, as the report rows do. For kekv 2000 the rows are i = 0, 1000, ... 19000,
        // whose mantissas add up to 192000.
        for (int i = 0; i < kEstimateRows; ++i)
            estimate.add({2010, db::Decimal(1 + i % 2), kReport, kKpk + i % kPrograms, 2000 + i % kReportRows,
                          db::Decimal::fromMantissa(100 + i, 2)});
        estimate.finish();
        // Opened on the same file only after both tables exist and both inserters have finished.
        lean = std::make_unique<bench::Connection>(dir / "kazna.db");
    }

    void fill() {
        // These three values are shared by all the report rows, so the condition selects the whole
        // table.
        const auto condition = framework::report::ReportCondition()
                                   .add("datvz", db::DateText{text::toStorageText(kDate)})
                                   .add("kpk", kKpk)
                                   .add("p_adi_tp", 1);
        framework::report::fillFromEstimate(
            *form2, condition, "sum_lim", *koshto,
            {.sum = framework::report::EstimateSum::Approved, .reportKey = db::Value(kReport)});
    }

    // The same fill as one UPDATE on a plain connection.
    void handWritten() const {
        // The year and date are written out here and must follow kDate if it changes. coalesce
        // gives 0 where no estimate row matches, and the IS NULL test is needed because NULL <>
        // -100 is not true in SQL and would drop the row.
        const std::string sql =
            "UPDATE form2 SET sum_lim = (SELECT coalesce(sum(k.summe), 0) FROM koshto k WHERE "
            "k._pelt_deleted = 0 AND k.myear = 2010 AND k.kpk = form2.kpk AND k.kekv = form2.kekv AND "
            "k.uid_adi_tp = form2.p_adi_tp AND k.vuz_ = '" +
            std::string(kReport) +
            "') WHERE _pelt_deleted = 0 AND datvz = '2010-03-31' AND kpk = " + std::to_string(kKpk) +
            " AND p_adi_tp = 1 AND (sum_lim IS NULL OR sum_lim <> -100)";
        // sqlite3_changes counts the rows the last UPDATE touched even where the value stays the
        // same, so the 950 zeros count too.
        bench::exec(lean->db, sql);
        if (sqlite3_changes(lean->db) != kReportRows) throw std::runtime_error("the UPDATE missed rows");
    }

    // The column back to zeros, so that each fill writes every row.
    void clear() const { bench::exec(lean->db, "UPDATE form2 SET sum_lim = 0"); }

    // quote() keeps the stored type visible, as 5, 5.0 and '5' come out differently, and it turns
    // NULL into text. Each value is prefixed with its nstr, so a sum in the wrong row shows up as
    // a difference. The text is copied into the vector because SQLite's pointer lasts only until
    // the next step.
    std::vector<std::string> column() const {
        const bench::Statement st(lean->db, "SELECT nstr || ' ' || quote(sum_lim) FROM form2 ORDER BY nstr");
        std::vector<std::string> out;
        while (st.step()) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
        return out;
    }

    test::TempDir dir;
    std::unique_ptr<db::Container> db;
    std::unique_ptr<db::Table> form2, koshto;
    std::unique_ptr<bench::Connection> lean;
};

void BM_FillColumnFromEstimate(benchmark::State& state) {
    Files files;
    bench::timeAgainstBaseline(
        state, [&] { files.clear(); }, [&] { files.fill(); }, [&] { files.handWritten(); });
    // Once the timing is done, each side fills once more from zeros. Without the second clear()
    // the UPDATE would start from the fill's results, and one that wrote nothing new could still
    // compare equal.
    files.clear();
    files.fill();
    const auto ours = files.column();
    files.clear();
    files.handWritten();
    if (files.column() != ours) state.SkipWithError("the UPDATE fills otherwise");
}
BENCHMARK(BM_FillColumnFromEstimate)->Apply(bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
