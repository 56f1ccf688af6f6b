// The labour report's period print of a year (12 monthly reports) over 50 subordinates, tables and
// templates written, against hand-written SQL summing the same rows by row code over the same files.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/dbf/reader.h"
#include "reports/branch/labour_report.h"
#include "reports/branch/prints/labour_period_print.h"
#include "schema/report_schema.h"
#include "shell/core/data_folders.h"
#include "support/baseline_ratio.h"

namespace {

namespace stdfs = std::filesystem;
using namespace pelt;
using namespace pelt::reports::branch;

constexpr int kSubordinates = 50;
constexpr int kCodes[] = {1,  2,  6,  7,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                          21, 22, 23, 26, 27, 28, 29, 30, 31, 33, 34, 39, 40, 41, 42, 47};

struct Tree {
    stdfs::path root;
    std::vector<LabourSubordinate> subordinates;

    static void fill(const stdfs::path& folder, int seed) {
        schema::db_regeneration_otr(folder / shell::kBranchFolder);
        db::Container branch(shell::branchDatabaseOf(folder));
        db::Transaction transaction(branch);
        auto book = db::Table::stored(branch, "work_spr");
        for (int code : kCodes)
            book.insert(db::FieldValues{
                {"pkey", fmt::format("_B{:08}", code)}, {"nstr", code}, {"cname", "Показник"}});
        transaction.commit();
        for (int month = 1; month <= 12; ++month) {
            LabourReport report(branch, text::lastDayOfMonth({2026, month, 1}));
            report.addFromBook();
            db::Transaction values(branch);
            for (const auto& row : report.rows()) {
                report.write(row.pkey, "sum_plan", db::Decimal(seed + row.nstr + month));
                report.write(row.pkey, "sum_fakt", db::Decimal(seed + 2 * row.nstr));
            }
            values.commit();
        }
    }

    Tree() {
        char pattern[] = "/tmp/pelt_bench_XXXXXX";
        root = mkdtemp(pattern);
        fill(root / "parent", 0);
        for (int i = 0; i < kSubordinates; ++i) {
            const auto folder = root / fmt::format("s{}", i);
            fill(folder, i);
            subordinates.push_back({{.key = fmt::format("S{}", i),
                                     .name = fmt::format("Шахта {}", i),
                                     .folder = folder,
                                     .reportDb = {},
                                     .zamK = false},
                                    1 + i % 4});
        }
    }
    ~Tree() { stdfs::remove_all(root); }
};

Tree& tree() {
    static Tree t;
    return t;
}

// Row 6 (a wage fund, summed over the months, never averaged) of each subordinate as printed, in
// hundredths as the tables store amounts.
std::vector<std::int64_t> printedRow6(const stdfs::path& table) {
    dbf::Reader in(table);
    const auto nstr = *in.fieldIndex("nstr");
    dbf::Row row;
    while (in.next(row)) {
        if (std::get<db::Decimal>(row.values[nstr]) != db::Decimal(6)) continue;
        std::vector<std::int64_t> sums;
        for (int k = 1; k <= kSubordinates; ++k)
            sums.push_back(std::get<db::Decimal>(row.values[*in.fieldIndex(fmt::format("sum_plan{}", k))])
                               .rescaled(2)
                               .mantissa());
        return sums;
    }
    return {};
}

void BM_LabourYearPrint(benchmark::State& state) {
    Tree& t = tree();
    db::Container parent(shell::branchDatabaseOf(t.root / "parent"));
    LabourPrintRequest request;
    request.period = {{2026, 1, 1}, {2026, 12, 31}};
    request.subordinates = t.subordinates;
    request.sabFolder = t.root / "SAB";
    std::vector<std::int64_t> row6(kSubordinates);
    pelt::bench::timeAgainstBaseline(
        state, [] {}, [&] { benchmark::DoNotOptimize(printLabourPeriod(parent, request)); },
        [&] {
            for (std::size_t i = 0; i < t.subordinates.size(); ++i) {
                sqlite3* db = nullptr;
                sqlite3_open_v2(shell::branchDatabaseOf(t.subordinates[i].org.folder).c_str(), &db,
                                SQLITE_OPEN_READONLY, nullptr);
                sqlite3_stmt* st = nullptr;
                sqlite3_prepare_v2(
                    db,
                    "SELECT s.nstr, SUM(z.sum_plan), SUM(z.sum_fakt) FROM work_zvit z JOIN work_spr s "
                    "ON s.pkey = z.work_spr WHERE z._pelt_deleted = 0 AND z.datvz BETWEEN ?1 AND ?2 "
                    "GROUP BY s.nstr",
                    -1, &st, nullptr);
                sqlite3_bind_text(st, 1, "2026-01-01", -1, SQLITE_STATIC);
                sqlite3_bind_text(st, 2, "2026-12-31", -1, SQLITE_STATIC);
                while (sqlite3_step(st) == SQLITE_ROW)
                    if (sqlite3_column_int(st, 0) == 6) row6[i] = sqlite3_column_int64(st, 1);
                sqlite3_finalize(st);
                sqlite3_close(db);
            }
        });
    if (printedRow6(request.sabFolder / "workzvit_cur.dbf") != row6)
        state.SkipWithError("the print's sums differ from the baseline's");
}

BENCHMARK(BM_LabourYearPrint)->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
