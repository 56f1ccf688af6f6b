// The regional annexes' merge at scale: 500 subordinates' annex by region (28 regions and the total row,
// form d_26) added into and taken out of the parent's, beside hand-written SQL over the same files with
// the subordinates attached ten at a time, in the same run. Both total the parent's report first, add
// every subordinate row into the own row of its number (the total row only into the total of its period
// kind), keep the crossed cells and flip the consolidated mark, in one transaction. Counters: "ratio" is
// ours over the baseline's time, "baseline_ms" the baseline's time; the cells one add of each leaves are
// compared before the first timed run and a difference fails the benchmark.
//
//   bench_regional_annex [--subordinates=N] [benchmark flags]
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "bench/support/attached_baseline.h"
#include "bench/support/baseline_ratio.h"
#include "bench/support/size_flag.h"
#include "consolidation_tree.h"
#include "framework/annex/annex_form.h"
#include "framework/annex/regional_annex.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "reports/annexes/annex_tables.h"
#include "reports/annexes/unused/unused_annexes.h"
#include "schema/reference_books.h"
#include "schema/report_schema.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "bench/support/scratch_path.h"

namespace {

using namespace pelt;
namespace annex = framework::annex;
using bench::Connection;
using bench::exec;

int gSubordinates = 500;
constexpr int kRegions = 28;
constexpr std::array<const char*, 6> kAmounts = {"d_n", "d_z", "k_n", "k_z", "vsego", "kred"};
constexpr std::string_view kOfReport =
    "datvz = '2026-09-30' AND kpk = -1 AND p_adi_tp = 1 AND _pelt_deleted = 0";

const db::TableDecl& regionalTable() {
    static const db::TableDecl decl = [] {
        reports::annexes::addAnnexTables(schema::reportSchema());
        return *schema::reportSchema().find("dod_26_j");
    }();
    return decl;
}

const db::TableDecl& book() {
    static const db::TableDecl decl = *schema::reportSchema().find("zachto");
    return decl;
}

// A report database with the annex of 30 September: the 28 regions and the quarter's total, every
// third cell crossed in the first region, the others numbered by region and column (`shift` apart).
void writeReport(const std::filesystem::path& file, int shift) {
    std::filesystem::create_directories(file.parent_path());
    db::Container reports(file, db::OpenMode::Create);
    db::ensureTable(reports, regionalTable());
    db::ensureTable(reports, book());
    db::Table table(reports, regionalTable());
    db::Transaction tx(reports);
    const std::vector<db::FieldValues> seeds = annex::regionalSeedRows("cname");
    for (std::size_t r = 0; r <= seeds.size(); ++r) {
        db::FieldValues values = {{"datvz", db::DateText{"2026-09-30"}},
                                  {"p_adi_tp", 1},
                                  {"kpk", -1},
                                  {"d_m", 3},
                                  {"m_k", 1},
                                  {"oderg", false}};
        if (r < seeds.size()) {
            values.insert(values.end(), seeds[r].begin(), seeds[r].end());
        } else {
            values.insert(values.end(), {{"nstr", 9999}, {"cname", std::string("Всього")}});
        }
        for (std::size_t c = 0; c < kAmounts.size(); ++c)
            values.emplace_back(kAmounts[c],
                                r == 0 && c % 3 == 0
                                    ? db::Decimal(-1)
                                    : db::Decimal(static_cast<std::int64_t>(shift + 10 * r + c)));
        table.insert(values);
    }
    tx.commit();
}

struct Tree {
    std::filesystem::path root = bench::scratchPath("pelt_bench_regional");
    bench::ConsolidationTree tree{root, gSubordinates, 1};
    Tree() {
        const std::filesystem::path templates = root / "regional";
        for (int t = 0; t < 3; ++t) writeReport(templates / fmt::format("{}.db", t), t);
        const auto copy = [&](int t, const std::filesystem::path& to) {
            std::filesystem::copy_file(templates / fmt::format("{}.db", t), to,
                                       std::filesystem::copy_options::overwrite_existing);
        };
        copy(0, tree.parentDb());
        for (int i = 0; i < tree.subordinates(); ++i) copy(1 + i % 2, tree.subordinateDb(i));
        shell::AppState& state = shell::appState();
        state.DB_SYS_PATH = root / shell::kSystemFolder;
        state.MAIN_DB_PATH = root;
        state.THIS_ORG = tree.rootKey();
        state.CURRENT_ORG = tree.parentKey();
    }
};

Tree& tree() {
    static Tree made;
    return made;
}

int gOp = 0;

// The parent's annex open in its window, as it is when the user adds the subordinates.
struct OpenAnnex {
    db::Container reports{tree().tree.parentDb()};
    db::Table report{reports, regionalTable()};
    db::Table zachto{reports, book()};
    annex::AnnexForm form{
        reports::annexes::unused::annexByRegion(1), annex::regionalHooks(), {report, zachto}, {}};
    OpenAnnex() { form.open({.ddate = {2026, 9, 30}, .nkpk = -1, .naditp = 1, .dm = 3, .mk = 1}); }
};

void mergeOurs() {
    static OpenAnnex open;
    open.form.do_sum_uorg(gOp);
}

std::string columns(std::string_view pattern) {
    std::string out;
    for (const char* c : kAmounts) out += (out.empty() ? "" : ", ") + fmt::format(fmt::runtime(pattern), c);
    return out;
}

// The same by hand: the total row of the quarter made from the regions, the subordinates' uncrossed
// cells summed by row number and period kind, and each own row's uncrossed cells changed by them.
void mergeBaseline() {
    const Connection parent(tree().tree.parentDb());
    using Sums = std::array<std::int64_t, kAmounts.size()>;
    std::map<std::pair<std::int64_t, std::int64_t>, Sums> sums;  // nstr, m_k
    const std::string summed = columns("sum(iif({0} = -100, 0, {0}))");
    bench::overAttached(
        parent.db, tree().tree.subordinates(), [](int i) { return tree().tree.subordinateDb(i); },
        [&](int attached) {
            std::string rows;
            for (int s = 0; s < attached; ++s)
                rows += fmt::format("{}SELECT nstr, m_k, {} FROM s{}.dod_26_j WHERE {}",
                                    s == 0 ? "" : " UNION ALL ", columns("{}"), s, kOfReport);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(
                parent.db,
                fmt::format("SELECT nstr, m_k, {} FROM ({}) GROUP BY nstr, m_k", summed, rows).c_str(), -1,
                &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                Sums& row = sums[{sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1)}];
                for (std::size_t c = 0; c < kAmounts.size(); ++c)
                    row[c] += sqlite3_column_int64(st, static_cast<int>(c) + 2);
            }
            sqlite3_finalize(st);
        });
    const std::int64_t sign = gOp == 0 ? 1 : -1;
    exec(parent.db, "BEGIN");
    exec(parent.db,
         fmt::format("UPDATE dod_26_j SET {} FROM (SELECT {} FROM dod_26_j WHERE {} AND nstr <> 9999 "
                     "AND m_k = 1) AS t WHERE {} AND nstr = 9999 AND m_k = 1",
                     columns("{0} = iif(dod_26_j.{0} = -100, dod_26_j.{0}, t.{0})"),
                     columns("sum(iif({0} = -100, 0, {0})) AS {0}"), kOfReport, kOfReport));
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(parent.db,
                       fmt::format(
                           "UPDATE dod_26_j SET {} WHERE {} AND nstr = ?7 AND "
                           "(nstr <> 9999 OR m_k = ?8)",
                           [] {
                               std::string set;
                               for (std::size_t c = 0; c < kAmounts.size(); ++c)
                                   set += fmt::format("{0}{1} = iif({1} = -100, {1}, {1} + ?{2})",
                                                      c == 0 ? "" : ", ", kAmounts[c], c + 1);
                               return set;
                           }(),
                           kOfReport)
                           .c_str(),
                       -1, &update, nullptr);
    // The subordinates' sums of a number together, the total row's of its period kind.
    std::map<std::pair<std::int64_t, std::int64_t>, Sums> byRow;
    for (const auto& [key, s] : sums) {
        const auto row = key.first == 9999 ? key : std::pair<std::int64_t, std::int64_t>{key.first, 0};
        Sums& into = byRow[row];
        for (std::size_t c = 0; c < kAmounts.size(); ++c) into[c] += s[c];
    }
    for (const auto& [key, s] : byRow) {
        for (std::size_t c = 0; c < kAmounts.size(); ++c)
            sqlite3_bind_int64(update, static_cast<int>(c) + 1, sign * s[c]);
        sqlite3_bind_int64(update, 7, key.first);
        sqlite3_bind_int64(update, 8, key.second);
        sqlite3_step(update);
        sqlite3_reset(update);
    }
    sqlite3_finalize(update);
    exec(parent.db, fmt::format("UPDATE dod_26_j SET is_sum = NOT is_sum WHERE {}", kOfReport));
    exec(parent.db, "COMMIT");
}

// The parent's cells as one text, to compare the two after the same number of passes.
std::string parentCells() {
    db::Container reports(tree().tree.parentDb());
    std::string out;
    for (const db::Record& row : db::Table(reports, regionalTable()).fetch({.order = "nstr"})) {
        out += std::to_string(framework::report::wholeOf(row["nstr"])) + ":";
        for (const char* c : kAmounts) out += framework::report::amountOf(row[c]).toString(2) + ",";
        out += row["is_sum"].logical() ? "+ " : "- ";
    }
    return out;
}

// One add by each path from the same starting report must leave the same cells; empty when they do.
std::string compareResults() {
    const std::filesystem::path parent = tree().tree.parentDb(), saved = tree().root / "start.db";
    std::filesystem::copy_file(parent, saved, std::filesystem::copy_options::overwrite_existing);
    gOp = 0;
    mergeBaseline();
    const std::string baseline = parentCells();
    std::filesystem::copy_file(saved, parent, std::filesystem::copy_options::overwrite_existing);
    {
        db::Container reports(parent);
        db::Table report(reports, regionalTable()), zachto(reports, book());
        annex::AnnexForm form{
            reports::annexes::unused::annexByRegion(1), annex::regionalHooks(), {report, zachto}, {}};
        form.open({.ddate = {2026, 9, 30}, .nkpk = -1, .naditp = 1, .dm = 3, .mk = 1});
        form.do_sum_uorg(0);
    }
    const std::string ours = parentCells();
    std::filesystem::copy_file(saved, parent, std::filesystem::copy_options::overwrite_existing);
    return ours == baseline ? std::string() : "the merge and the baseline differ:\n" + ours + "\n" + baseline;
}

void BM_MergeRegionalAnnex(benchmark::State& state) {
    // Before our window is open on the parent, whose file the comparison replaces.
    static const std::string differences = compareResults();
    if (!differences.empty()) return state.SkipWithError(differences.c_str());
    bench::timeAgainstBaseline(
        state,
        [] {
            mergeOurs();
            gOp = 1 - gOp;
        },
        [] {
            mergeBaseline();
            gOp = 1 - gOp;
        });
}

BENCHMARK(BM_MergeRegionalAnnex)->Apply(bench::manualMilliseconds);

}  // namespace

int main(int argc, char** argv) {
    bench::takeSize(argc, argv, "subordinates", gSubordinates);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    tree();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
