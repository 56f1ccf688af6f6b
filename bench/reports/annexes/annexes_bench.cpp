// The annexes' consolidation at scale: appending the subordinates' list annex (annex 25's shape) and
// merging their fixed-line annex (annex 26's shape), each beside hand-written SQL over the same files
// (the list's rows read from each subordinate on a connection of its own and inserted by one prepared
// statement in one transaction; the fixed lines summed with the subordinates attached ten at a time); the
// parent's rows both leave are compared. Counters:
// "ratio" is ours over the baseline's time in the same run, "baseline_ms" the baseline's time.
//
//   bench_annexes [--subordinates=N] [--rows=N] [benchmark flags]
//
// The tree (root, parent, N subordinates of the given rows each) is built once per run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "bench/support/attached_baseline.h"
#include "bench/support/baseline_ratio.h"
#include "bench/support/size_flag.h"
#include "bench/support/sqlite_statement.h"
#include "consolidation_tree.h"
#include "framework/annex/annex_form.h"
#include "framework/annex/list_consolidation.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "schema/reference_books.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "bench/support/scratch_path.h"

namespace {

using namespace pelt;
namespace annex = framework::annex;
using bench::Connection;
using bench::exec;

int gSubordinates = 500;
int gRows = 20;
constexpr std::string_view kOfReport =
    "datvz = '2026-10-01' AND kpk = 110170 AND p_adi_tp = 1 AND _pelt_deleted = 0";

db::TableDecl listReport() {
    db::TableDecl decl = bench::consolidationReport();
    decl.fields.push_back(db::fields::C("uorg", 10));
    return decl;
}

db::TableDecl book() {
    db::TableDecl decl = schema::zachto();
    decl.fields.push_back(db::fields::N(bench::kRowColumn, 6, 0));
    return decl;
}

struct Tree {
    std::filesystem::path root = bench::scratchPath("pelt_bench_annexes");
    bench::ConsolidationTree tree{root, gSubordinates, gRows};
    Tree() {
        db::Container parent(tree.parentDb());
        db::ensureTable(parent, listReport());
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

void clearAppended() {
    const Connection parent(tree().tree.parentDb());
    exec(parent.db, "DELETE FROM form7 WHERE uorg <> '' OR _pelt_deleted = 1");
}

void appendOurs() {
    db::Container reports(tree().tree.parentDb());
    db::Table report(reports, listReport());
    annex::consolidateList(tree().tree.treeAt(tree().tree.parentKey()), report, bench::reportCondition(),
                           {.fromOrg = "uorg", .renumber = true, .step = 10}, 0);
}

// The subordinates' rows appended in the tree's order, the last made first.
void appendBaseline(const std::vector<std::string>& keys) {
    const Connection parent(tree().tree.parentDb());
    exec(parent.db, "BEGIN");
    {
        const bench::Statement insert(
            parent.db,
            "INSERT INTO form7 (pkey, datvz, kpk, kekv, nstr, p_adi_tp, is_sum, cname, s1, s2, s3, uorg, "
            "_pelt_deleted) VALUES ('_' || substr(hex(randomblob(5)), 1, 9), ?1, ?2, ?3, ?4, ?5, 1, ?6, ?7, "
            "?8, "
            "?9, ?10, 0)");
        const std::string read = fmt::format(
            "SELECT datvz, kpk, kekv, p_adi_tp, cname, s1, s2, s3 FROM form7 WHERE {} AND nstr <> 9999 ORDER "
            "BY _pelt_recno",
            kOfReport);
        // Numbered on by 10 after the last own number.
        std::int64_t number = 0;
        {
            const bench::Statement last(
                parent.db,
                fmt::format("SELECT coalesce(max(nstr), 0) FROM form7 WHERE {} AND nstr <> 9999", kOfReport));
            if (last.step()) number = sqlite3_column_int64(last.get(), 0) / 10 * 10;
        }
        // Each subordinate read on a connection of its own, the last first, as the program appends them.
        for (int i = tree().tree.subordinates() - 1, k = 0; i >= 0; --i, ++k) {
            sqlite3* sub = nullptr;
            if (sqlite3_open_v2(tree().tree.subordinateDb(i).c_str(), &sub, SQLITE_OPEN_READONLY, nullptr) !=
                SQLITE_OK)
                throw std::runtime_error("open");
            {
                const bench::Statement rows(sub, read);
                const std::string& key = keys[static_cast<std::size_t>(k)];
                sqlite3_bind_text(insert.get(), 10, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                while (rows.step()) {
                    for (int c = 0; c < 8; ++c)
                        sqlite3_bind_value(insert.get(), c < 3 ? c + 1 : c + 2,
                                           sqlite3_column_value(rows.get(), c));
                    sqlite3_bind_int64(insert.get(), 4, number += 10);
                    insert.step();
                    insert.reset();
                }
            }
            sqlite3_close_v2(sub);
        }
    }
    exec(parent.db, fmt::format("UPDATE form7 SET is_sum = 1 WHERE {}", kOfReport));
    exec(parent.db, "COMMIT");
}

// The parent's report as a pass leaves it: every live row's cells but its key, blanks told from zeros.
std::string digest() {
    const Connection parent(tree().tree.parentDb());
    const bench::Statement st(
        parent.db,
        fmt::format("SELECT quote(nstr) || quote(kekv) || quote(cname) || quote(s1) || quote(s2) || "
                    "quote(s3) || quote(uorg) || quote(is_sum) || quote(datvz) || quote(kpk) || "
                    "quote(p_adi_tp) || length(pkey) FROM form7 WHERE {} ORDER BY nstr, uorg",
                    kOfReport));
    std::string out;
    while (st.step())
        out += fmt::format("{}\n", reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    return out;
}

void BM_AppendList(benchmark::State& state) {
    std::vector<std::string>
        keys;  // the subordinates' organisation keys in the tree's order, the rows' marks
    for (int s = tree().tree.subordinates() - 1; s >= 0; --s) keys.push_back(tree().tree.subordinateKey(s));
    const auto lean = [&] { appendBaseline(keys); };
    bench::timeAgainstBaseline(state, clearAppended, appendOurs, lean);
    clearAppended();
    appendOurs();
    const std::string ours = digest();
    clearAppended();
    lean();
    if (digest() != ours) state.SkipWithError("the hand-written SQL appends other rows");
}

annex::AnnexDeclaration fixedLines() {
    annex::AnnexDeclaration decl;
    decl.form.formName = decl.form.table = "form7";
    decl.form.c_str_name = bench::kRowColumn;
    decl.form.rowMode = framework::report::RowMode::Numbered;
    decl.form.mergeFields = {"s1", "s2", "s3"};
    decl.filter = annex::FilterKind::DateTypeKpk;
    decl.consolidation = {.kind = annex::ConsolidationKind::MergeFirst};
    return decl;
}

int gOp = 0;

// The parent's annex open in its window, as it is when the user adds the subordinates.
struct OpenAnnex {
    db::Container reports{tree().tree.parentDb()};
    db::Table report{reports, bench::consolidationReport()};
    db::Table zachto{reports, book()};
    annex::AnnexForm form{fixedLines(), {}, {report, zachto}, {}};
    OpenAnnex() { form.open({.ddate = {2026, 10, 1}, .nkpk = bench::kKpk, .naditp = 1}); }
};

void mergeOurs() {
    static OpenAnnex open;
    open.form.do_sum_uorg(gOp);
}

// The same merge by hand: the subordinates' uncrossed cells summed by row number, and each own row's
// uncrossed cells changed by them, in one transaction.
void mergeBaseline() {
    const Connection parent(tree().tree.parentDb());
    std::map<std::int64_t, std::array<std::int64_t, 3>> sums;
    bench::overAttached(
        parent.db, tree().tree.subordinates(), [](int i) { return tree().tree.subordinateDb(i); },
        [&](int attached) {
            std::string sql;
            for (int s = 0; s < attached; ++s)
                sql += fmt::format("{}SELECT nstr, s1, s2, s3 FROM s{}.form7 WHERE {}",
                                   s == 0 ? "" : " UNION ALL ", s, kOfReport);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(parent.db,
                               ("SELECT nstr, sum(iif(s1 = -100, 0, s1)), sum(iif(s2 = -100, 0, s2)), "
                                "sum(iif(s3 = -100, 0, s3)) FROM (" +
                                sql + ") GROUP BY nstr")
                                   .c_str(),
                               -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                auto& row = sums[sqlite3_column_int64(st, 0)];
                for (int c = 0; c < 3; ++c)
                    row[static_cast<std::size_t>(c)] += sqlite3_column_int64(st, c + 1);
            }
            sqlite3_finalize(st);
        });
    const int sign = gOp == 0 ? 1 : -1;
    exec(parent.db, "BEGIN");
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(
        parent.db,
        fmt::format("UPDATE form7 SET s1 = iif(s1 = -100, s1, s1 + ?1), s2 = iif(s2 = -100, s2, s2 + "
                    "?2), s3 = iif(s3 = -100, s3, s3 + ?3), is_sum = NOT is_sum WHERE nstr = ?4 AND {}",
                    kOfReport)
            .c_str(),
        -1, &update, nullptr);
    for (const auto& [nstr, s] : sums) {
        for (int c = 0; c < 3; ++c) sqlite3_bind_int64(update, c + 1, sign * s[static_cast<std::size_t>(c)]);
        sqlite3_bind_int64(update, 4, nstr);
        sqlite3_step(update);
        sqlite3_reset(update);
    }
    sqlite3_finalize(update);
    exec(parent.db, "COMMIT");
}

void BM_MergeFixedLines(benchmark::State& state) {
    clearAppended();
    const auto ours = [] {
        mergeOurs();
        gOp = 1 - gOp;
    };
    const auto lean = [] {
        mergeBaseline();
        gOp = 1 - gOp;
    };
    // Each run subtracts what the one before added, so that the report keeps its amounts.
    bench::timeAgainstBaseline(state, ours, lean);
    ours();
    const std::string added = digest();
    ours();
    lean();
    if (digest() != added) state.SkipWithError("the hand-written SQL merges otherwise");
    lean();
}

BENCHMARK(BM_AppendList)->Apply(bench::manualMilliseconds);
BENCHMARK(BM_MergeFixedLines)->Apply(bench::manualMilliseconds);

}  // namespace

int main(int argc, char** argv) {
    bench::takeSize(argc, argv, "subordinates", gSubordinates);
    bench::takeSize(argc, argv, "rows", gRows);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    tree();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
