// Filling one column of a 1,000-row Form 2 report from a 20,000-row estimate (the "Затверджено" button),
// timed against one hand-written UPDATE over the same file; "ratio" is the fill's time over the
// UPDATE's.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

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

constexpr int kReportRows = 1000;
constexpr int kEstimateRows = 20000;
constexpr std::int64_t kKpk = 1011010;
constexpr int kPrograms = 20;  // the estimate's KPKs, kKpk among them
constexpr text::Date kDate{2010, 3, 31};
constexpr const char* kReport = "F2KEY";

struct Files {
    Files() {
        db = std::make_unique<db::Container>(dir / "kazna.db", db::OpenMode::Create);
        const db::TableDecl& koshtoDecl = *schema::reportSchema().find("koshto");
        for (const db::TableDecl& d : {reports::treasury::form2(), koshtoDecl}) db::ensureTable(*db, d);
        form2 = std::make_unique<db::Table>(*db, reports::treasury::form2());
        koshto = std::make_unique<db::Table>(*db, koshtoDecl);
        db::Inserter rows(*form2, {"datvz", "kpk", "kekv", "nstr", "p_adi_tp", "d_m", "m_k"});
        const db::Value date = db::DateText{text::toStorageText(kDate)};
        for (int i = 0; i < kReportRows; ++i) rows.add({date, kKpk, 2000 + i, 10 * (i + 1), 1, 1, 1});
        rows.finish();
        db::Inserter estimate(*koshto, {"myear", "uid_adi_tp", "vuz_", "kpk", "kekv", "summe"});
        for (int i = 0; i < kEstimateRows; ++i)
            estimate.add({2010, db::Decimal(1 + i % 2), kReport, kKpk + i % kPrograms, 2000 + i % kReportRows,
                          db::Decimal::fromMantissa(100 + i, 2)});
        estimate.finish();
    }

    void fill() {
        const auto condition = framework::report::ReportCondition()
                                   .add("datvz", db::DateText{text::toStorageText(kDate)})
                                   .add("kpk", kKpk)
                                   .add("p_adi_tp", 1);
        framework::report::fillFromEstimate(
            *form2, condition, "sum_lim", *koshto,
            {.sum = framework::report::EstimateSum::Approved, .reportKey = db::Value(kReport)});
    }

    void handWritten() const {
        sqlite3* raw = nullptr;
        sqlite3_open((dir / "kazna.db").c_str(), &raw);
        const std::string sql =
            "UPDATE form2 SET sum_lim = (SELECT coalesce(sum(k.summe), 0) FROM koshto k WHERE "
            "k._pelt_deleted = 0 AND k.myear = 2010 AND k.kpk = form2.kpk AND k.kekv = form2.kekv AND "
            "k.uid_adi_tp = form2.p_adi_tp AND k.vuz_ = '" +
            std::string(kReport) +
            "') WHERE _pelt_deleted = 0 AND datvz = '2010-03-31' AND kpk = " + std::to_string(kKpk) +
            " AND p_adi_tp = 1 AND sum_lim <> -100";
        char* error = nullptr;
        if (sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK ||
            sqlite3_changes(raw) != kReportRows)
            throw std::runtime_error(error != nullptr ? error : "the UPDATE missed rows");
        sqlite3_close(raw);
    }

    test::TempDir dir;
    std::unique_ptr<db::Container> db;
    std::unique_ptr<db::Table> form2, koshto;
};

void BM_FillColumnFromEstimate(benchmark::State& state) {
    Files files;
    bench::timeAgainstBaseline(
        state, [&] { files.fill(); }, [&] { files.handWritten(); });
}
BENCHMARK(BM_FillColumnFromEstimate)->Apply(bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
