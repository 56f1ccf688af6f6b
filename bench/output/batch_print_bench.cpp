// The batch print's rows of a 1,000-row Form 2 with three programmes, all-programme rows included,
// against hand-written SQL on a plain connection that selects, joins, orders and sums the same rows in the
// same run; the programme, row number and amounts of every row of both are compared.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <variant>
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

// The programmes get the consecutive codes 2201100 to 2201102, and each of them holds every row
// number.
constexpr int kProgrammes = 3;
constexpr int kRowNumbers = 334;  // 1,002 rows in all

// Owns the scratch folder and its database for the whole run; both sides of the benchmark only
// read the file once it is filled.
struct Report {
    stdfs::path dir;
    stdfs::path file;
    db::TableDecl form2;

    Report() {
        // Must be a writable array, because mkdtemp replaces the six X's in place.
        char pattern[] = "/tmp/pelt_bench_XXXXXX";
        dir = mkdtemp(pattern);
        file = dir / "kazna.db";
        // Has to come before the lookup of form2, whose result is dereferenced unchecked.
        app::registerAllReportTables();
        form2 = *schema::reportSchema().find("form2");
        db::Container report(file, db::OpenMode::Create);
        schema::db_regeneration(report);
        // One transaction spans all the inserts, so SQLite does not commit each row on its own.
        db::Transaction transaction(report);
        db::Table kpk = db::Table::stored(report, "kpk");
        db::Table types = db::Table::stored(report, "adi_tp");
        // The uid 1 is what p_adi_tp of every form row refers to; without this row the inner join
        // on adi_tp would select nothing.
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
                // Crossing depends on the row number alone, so every seventh number is -1 in all
                // programmes and its all-programme row is crossed too. Elsewhere the programme and
                // column shift the amount: row 1, first column, holds 100, 101 and 102, which
                // total 303.
                for (std::size_t a = 0; a < amounts.size(); ++a)
                    row.emplace_back(amounts[a], n % 7 == 0 ? db::Decimal(-1) : db::Decimal(n * 100 + p + a));
                rows.insert(row);
            }
        }
        transaction.commit();
    }
    ~Report() { stdfs::remove_all(dir); }
};

// Built on the first call and kept until normal exit, when its destructor deletes the folder.
Report& report() {
    static Report r;
    return r;
}

// The same selection and sums in SQL: the all-programme rows grouped by row number, -1 wherever a cell of
// the group is crossed, then the detail rows joined with both books in print order. Gives each row's
// programme (-1 for the all-programme rows), row number and amounts' mantissas.
std::vector<std::vector<std::int64_t>> handWritten(sqlite3* db, const std::vector<std::string>& amounts) {
    std::string sums, cells;
    for (const auto& a : amounts) {
        // MAX over the comparison is 1 as soon as one cell of the group is crossed, so a cross
        // wins over the sum. For row 1 the first column gives 10000 + 10100 + 10200 = 30300.
        sums +=
            fmt::format(", CASE WHEN MAX({0} = -100) THEN -100 ELSE SUM({0}) END", a);  // N(.,2) mantissas
        cells += ", f." + a;
    }
    const std::string where =
        "f.datvz = '2011-03-31' AND f.m_k = 1 AND f._pelt_deleted = 0 AND k._pelt_deleted = 0 AND "
        "a._pelt_deleted = 0";
    const std::string join =
        " FROM form2 f JOIN kpk k ON k.kpk = f.kpk JOIN adi_tp a ON a.uid = f.p_adi_tp WHERE ";
    std::vector<std::vector<std::int64_t>> rows;
    // Both queries share one layout: programme in column 0, row number in column 1, amounts from
    // column 2.
    const auto take = [&](const bench::Statement& st, bool total) {
        auto& row = rows.emplace_back();
        row.reserve(amounts.size() + 2);
        row.push_back(total ? -1 : sqlite3_column_int64(st.get(), 0));
        row.push_back(sqlite3_column_int64(st.get(), 1));
        for (int c = 0; c < static_cast<int>(amounts.size()); ++c)
            row.push_back(sqlite3_column_int64(st.get(), c + 2));
        // Fetches the remaining text columns and drops the values, so the baseline's time includes
        // reading them.
        for (int c = static_cast<int>(amounts.size()) + 2; c < sqlite3_column_count(st.get()); ++c)
            if (sqlite3_column_type(st.get(), c) == SQLITE_TEXT) sqlite3_column_text(st.get(), c);
    };
    // Runs before the details because the final comparison goes by position. The selected 0 is a
    // placeholder, as take writes -1 for these rows.
    const bench::Statement totals(
        db,
        "SELECT 0, f.nstr" + sums + ", MIN(f.cname), MIN(a.cname)" + join + where +
            " GROUP BY f.p_adi_tp, f.d_m, f.m_k, f.oderg, f.nstr ORDER BY f.p_adi_tp, f.d_m, f.m_k, f.oderg, "
            "f.nstr");
    while (totals.step()) take(totals, true);
    // f.* comes after the compared amounts, so it widens what is read without moving their
    // positions.
    const bench::Statement details(db, "SELECT f.kpk, f.nstr" + cells + ", f.*, k.ckpk, a.cname" + join +
                                           where +
                                           " ORDER BY f.kpk, f.p_adi_tp, f.d_m, f.m_k, f.oderg, f.nstr");
    while (details.step()) take(details, false);
    return rows;
}

// The same of the print rows.
std::vector<std::vector<std::int64_t>> numbersOf(const output::PrintRows& print,
                                                 const std::vector<std::string>& amounts) {
    // Positions are looked up once by name, in the order handWritten fills its rows.
    std::vector<std::size_t> at = {print.at("kpk"), print.at("nstr")};
    for (const auto& a : amounts) at.push_back(print.at(a));
    std::vector<std::vector<std::int64_t>> rows;
    for (const auto& values : print.rows) {
        auto& row = rows.emplace_back();
        for (std::size_t k = 0; k < at.size(); ++k) {
            const db::Decimal& d = std::get<db::Decimal>(values[at[k]]);
            // Brings both sides to the same integers: the programme and row number at scale 0,
            // amounts at scale 2, so 303 becomes 30300.
            row.push_back(d.rescaled(k < 2 ? 0 : 2).mantissa());
        }
    }
    return rows;
}

void BM_BatchPrintRows(benchmark::State& state) {
    Report& r = report();
    db::Container container(r.file, db::OpenMode::ReadOnly);
    sqlite3* raw = nullptr;
    sqlite3_open_v2(r.file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const auto amounts = framework::report::amountFields(r.form2);
    output::PrintRows ours;
    std::vector<std::vector<std::int64_t>> lean;
    // The setup step is empty because neither side changes the database.
    bench::timeAgainstBaseline(
        state, [] {},
        [&] {
            ours = output::printRows(container, r.form2, {2011, 3, 31}, 1);
        },
        [&] { lean = handWritten(raw, amounts); });
    sqlite3_close(raw);
    state.counters["print_rows"] = static_cast<double>(ours.rows.size());
    // Checks the last pass of each side, outside the timed work. Vector inequality also catches a
    // different row count or order; agreement means 334 all-programme rows and 1,002 detail rows,
    // 1,336 together.
    if (numbersOf(ours, amounts) != lean) state.SkipWithError("the SQL gives other rows");
}

}  // namespace

// Fixes the count at five iterations instead of letting the library choose it.
BENCHMARK(BM_BatchPrintRows)->Apply(pelt::bench::manualMilliseconds)->Iterations(5);
BENCHMARK_MAIN();
