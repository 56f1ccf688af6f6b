// The batch print's rows of a 1,000-row Form 2 with three programmes, all-programme rows included,
// against hand-written SQL that selects, joins, orders and sums the same rows in the same run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/tables/all_report_tables.h"
#include "bench/support/baseline_ratio.h"
#include "bench/support/sqlite_statement.h"
#include "framework/report/cells.h"
#include "output/batch_print.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "schema/report_schema.h"

namespace {

namespace stdfs = std::filesystem;
using namespace pelt;

constexpr int kProgrammes = 3;
constexpr int kRowNumbers = 334;  // 1,002 rows in all

struct Report {
    stdfs::path dir;
    stdfs::path file;
    db::TableDecl form2;

    Report() {
        char pattern[] = "/tmp/pelt_bench_XXXXXX";
        dir = mkdtemp(pattern);
        file = dir / "kazna.db";
        app::registerAllReportTables();
        form2 = *schema::reportSchema().find("form2");
        db::Container report(file, db::OpenMode::Create);
        schema::db_regeneration(report);
        db::Transaction transaction(report);
        db::Table kpk = db::Table::stored(report, "kpk");
        db::Table types = db::Table::stored(report, "adi_tp");
        types.insert(db::FieldValues{{"uid", 1}, {"cname", "Загальний фонд"}});
        db::Table rows(report, form2);
        const auto amounts = framework::report::amountFields(form2);
        for (int p = 0; p < kProgrammes; ++p) {
            kpk.insert(db::FieldValues{{"kpk", 2201100 + p}, {"ckpk", fmt::format("Програма {}", p)}});
            for (int n = 1; n <= kRowNumbers; ++n) {
                db::FieldValues row{{"datvz", db::DateText{"2011-03-31"}},
                                    {"kpk", 2201100 + p},
                                    {"nstr", n * 10},
                                    {"kekv", 2000 + n},
                                    {"p_adi_tp", 1},
                                    {"d_m", 1},
                                    {"m_k", 1},
                                    {"cname", fmt::format("Рядок {}", n)}};
                for (std::size_t a = 0; a < amounts.size(); ++a)
                    row.emplace_back(amounts[a], n % 7 == 0 ? db::Decimal(-1) : db::Decimal(n * 100 + p + a));
                rows.insert(row);
            }
        }
        transaction.commit();
    }
    ~Report() { stdfs::remove_all(dir); }
};

Report& report() {
    static Report r;
    return r;
}

// The same selection and sums in SQL: the detail rows joined with both books in print order, and the
// all-programme rows grouped by row number, -1 wherever a cell of the group is crossed.
std::size_t handWritten(sqlite3* db, const std::vector<std::string>& amounts) {
    std::string sums;
    for (const auto& a : amounts)
        sums +=
            fmt::format(", CASE WHEN MIN({0}) = -100 THEN -100 ELSE SUM({0}) END", a);  // N(.,2) mantissas
    const std::string where =
        "f.datvz = '2011-03-31' AND f.m_k = 1 AND f._pelt_deleted = 0 AND k._pelt_deleted = 0 AND "
        "a._pelt_deleted = 0";
    const std::string join =
        " FROM form2 f JOIN kpk k ON k.kpk = f.kpk JOIN adi_tp a ON a.uid = f.p_adi_tp WHERE ";
    std::size_t values = 0;
    bench::Statement totals(
        db, "SELECT f.p_adi_tp, f.d_m, f.m_k, f.oderg, f.nstr, MIN(f.cname), MIN(a.cname)" + sums + join +
                where + " GROUP BY f.p_adi_tp, f.d_m, f.m_k, f.oderg, f.nstr ORDER BY 1, 2, 3, 4, 5");
    while (totals.step()) values += static_cast<std::size_t>(sqlite3_column_count(totals.get()));
    bench::Statement details(db, "SELECT f.*, k.ckpk, a.cname" + join + where +
                                     " ORDER BY f.kpk, f.p_adi_tp, f.d_m, f.m_k, f.oderg, f.nstr");
    while (details.step()) {
        for (int c = 0; c < sqlite3_column_count(details.get()); ++c)
            if (sqlite3_column_type(details.get(), c) == SQLITE_TEXT) sqlite3_column_text(details.get(), c);
        values += static_cast<std::size_t>(sqlite3_column_count(details.get()));
    }
    return values;
}

void BM_BatchPrintRows(benchmark::State& state) {
    Report& r = report();
    db::Container container(r.file, db::OpenMode::ReadOnly);
    sqlite3* raw = nullptr;
    sqlite3_open_v2(r.file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const auto amounts = framework::report::amountFields(r.form2);
    std::size_t rows = 0;
    bench::timeAgainstBaseline(
        state, [] {},
        [&] {
            rows = output::printRows(container, r.form2, {2011, 3, 31}, 1).rows.size();
        },
        [&] { benchmark::DoNotOptimize(handWritten(raw, amounts)); });
    sqlite3_close(raw);
    state.counters["print_rows"] = static_cast<double>(rows);
}

}  // namespace

BENCHMARK(BM_BatchPrintRows)->Apply(pelt::bench::manualMilliseconds)->Iterations(5);
BENCHMARK_MAIN();
