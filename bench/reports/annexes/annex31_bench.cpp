// Annex 31 at scale: the subordinates' reports merged into the parent's by main-manager code (kvk) and
// renumbered, beside the same merge written by hand over the same files: each subordinate read on its own
// connection, its rows matched in memory, then one write transaction. Counters: "ratio" is ours over the
// baseline's time in the same run, "baseline_ms" the baseline's time.
//
//   bench_annex31 [--subordinates=N] [--rows=N] [benchmark flags]
//
// Every subordinate has rows-5 rows of codes the parent holds, 5 codes the parent lacks (appended; from 200
// to 999, as kvk holds three digits, so that every 160th subordinate's repeat an earlier one's) and a total
// row; the tree is built once per run and the parent's file restored before each pass. One merge of each
// from the same report must leave the same rows, or the benchmark fails.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "bench/support/baseline_ratio.h"
#include "bench/support/size_flag.h"
#include "bench/support/sqlite_statement.h"
#include "consolidation_tree.h"
#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/annexes/kpk/kvk_merge.h"
#include "schema/owned_tables.h"
#include "bench/support/scratch_path.h"

namespace {

using namespace pelt;
namespace fs = std::filesystem;
namespace kpk = reports::annexes::kpk;

int gSubordinates = 200;
int gRows = 50;
constexpr int kOwnCodes = 5;  // codes only one subordinate holds
constexpr std::int64_t kTotalRow = 9999;
constexpr std::int64_t kCross = -100;  // -1.00 as the table stores it
constexpr std::string_view kOfReport =
    "datvz = '2026-10-01' AND kpk = 110170 AND p_adi_tp = 1 AND _pelt_deleted = 0";

db::TableDecl annexTable() {
    for (db::TableDecl& decl : schema::ownedTables())
        if (decl.name == "d_28y") return decl;
    throw std::runtime_error("d_28y is not declared");
}

framework::report::ReportCondition ofReport() {
    return framework::report::ReportCondition()
        .add("datvz", bench::kDate)
        .add("kpk", bench::kKpk)
        .add("p_adi_tp", 1);
}

// Rows of one report: `codes` shared codes (10, 20, ...) and the total row.
void writeReport(const fs::path& file, int shared, int ownFrom, int own, int seed) {
    db::Container reports(file);
    db::ensureTable(reports, annexTable());
    db::Table table(reports, annexTable());
    db::Inserter rows(table, {"datvz", "kpk", "p_adi_tp", "nstr", "cname", "kvk", "n1", "n2", "n3", "n4"});
    const auto add = [&](std::int64_t nstr, std::int64_t kvk, std::int64_t amount) {
        const db::Decimal cell = db::Decimal::fromMantissa(amount, 2);
        rows.add({bench::kDate, bench::kKpk, 1, nstr, fmt::format("Розпорядник {}", kvk), kvk, cell, cell,
                  cell, nstr % 7 == 0 ? db::Decimal(-1) : cell});
    };
    for (int i = 1; i <= shared; ++i) add(i * 10, 100 + i, seed + i);
    for (int i = 0; i < own; ++i) add((shared + i + 1) * 10, ownFrom + i, seed + i);
    add(kTotalRow, 0, seed * 10);
    rows.finish();
}

struct Tree {
    bench::ConsolidationTree tree{bench::scratchPath("pelt_bench_annex31"), gSubordinates, 1};
    fs::path pristine = tree.parentDb().string() + ".pristine";
    Tree() {
        const int shared = gRows - kOwnCodes - 1;
        for (int s = 0; s < tree.subordinates(); ++s)
            writeReport(tree.subordinateDb(s), shared, 200 + s * kOwnCodes % 800, kOwnCodes, s);
        writeReport(tree.parentDb(), shared, 0, 0, 0);
        fs::copy_file(tree.parentDb(), pristine, fs::copy_options::overwrite_existing);
    }
    void restore() const { fs::copy_file(pristine, tree.parentDb(), fs::copy_options::overwrite_existing); }
};

Tree& tree() {
    static Tree made;
    return made;
}

void mergeOurs() {
    db::Container reports(tree().tree.parentDb());
    db::Table table(reports, annexTable());
    kpk::mergeSubordinatesByKvk(tree().tree.treeAt(tree().tree.parentKey()), table, ofReport(),
                                kpk::KvkMerge{}, 0);
}

// ---- the same merge by hand ----

struct Row {
    std::int64_t recno = 0;  // 0 for an appended row
    std::int64_t nstr = 0, kvk = 0;
    std::string cname;
    std::array<std::int64_t, 4> n{};
    bool changed = false;
};

struct Connection {
    sqlite3* db = nullptr;
    Connection(const fs::path& file, int flags) {
        if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) throw std::runtime_error("open");
    }
    ~Connection() { sqlite3_close_v2(db); }
    void exec(const std::string& sql) const {
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
};

std::vector<Row> readRows(sqlite3* db) {
    std::vector<Row> rows;
    const bench::Statement st(
        db, fmt::format("SELECT _pelt_recno, nstr, kvk, cname, n1, n2, n3, n4 FROM d_28y WHERE {} ORDER BY "
                        "_pelt_recno",
                        kOfReport));
    while (st.step()) {
        Row row{.recno = sqlite3_column_int64(st.get(), 0),
                .nstr = sqlite3_column_int64(st.get(), 1),
                .kvk = sqlite3_column_int64(st.get(), 2),
                .cname = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 3))};
        for (int c = 0; c < 4; ++c)
            row.n[static_cast<std::size_t>(c)] = sqlite3_column_int64(st.get(), c + 4);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::int64_t counted(std::int64_t cell) { return cell == kCross ? 0 : cell; }

// A new row's key as the table's keys look: "_" and nine letters or digits, drawn at random.
std::string newKey() {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937_64 engine{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string key = "_";
    while (key.size() < 10) key += kAlphabet[pick(engine)];
    return key;
}

void mergeBaseline() {
    const Connection parent(tree().tree.parentDb(), SQLITE_OPEN_READWRITE);
    std::vector<Row> own = readRows(parent.db);
    std::ranges::stable_sort(own, {}, &Row::nstr);
    std::map<std::int64_t, std::size_t> byKvk;
    std::optional<std::size_t> total;
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (own[i].nstr == kTotalRow) {
            if (!total) total = i;
        } else {
            byKvk.emplace(own[i].kvk, i);
        }
    }
    for (int s = tree().tree.subordinates() - 1; s >= 0; --s) {
        const Connection sub(tree().tree.subordinateDb(s), SQLITE_OPEN_READONLY);
        for (const Row& source : readRows(sub.db)) {
            const bool isTotal = source.nstr == kTotalRow;
            std::optional<std::size_t> at = isTotal ? total : std::nullopt;
            if (!isTotal)
                if (const auto found = byKvk.find(source.kvk); found != byKvk.end()) at = found->second;
            if (!at) {
                Row added{.nstr = source.nstr, .kvk = source.kvk, .cname = source.cname, .changed = true};
                for (std::size_t c = 0; c < 4; ++c) added.n[c] = counted(source.n[c]);
                own.push_back(std::move(added));
                (isTotal ? total : at) = own.size() - 1;
                if (!isTotal) byKvk.emplace(source.kvk, own.size() - 1);
                continue;
            }
            Row& target = own[*at];
            for (std::size_t c = 0; c < 4; ++c)
                if (target.n[c] != kCross) target.n[c] += counted(source.n[c]);
            target.changed = true;
        }
    }

    parent.exec("BEGIN");
    const bench::Statement update(
        parent.db, "UPDATE d_28y SET n1 = ?1, n2 = ?2, n3 = ?3, n4 = ?4 WHERE _pelt_recno = ?5");
    const bench::Statement insert(
        parent.db,
        "INSERT INTO d_28y (pkey, datvz, kpk, p_adi_tp, nstr, cname, kvk, n1, n2, n3, n4, _pelt_deleted) "
        "VALUES (?1, '2026-10-01', 110170, 1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 0)");
    const bench::Statement taken(parent.db, "SELECT 1 FROM d_28y WHERE pkey = ?1");
    for (Row& row : own) {
        if (!row.changed) continue;
        if (row.recno != 0) {
            for (int c = 0; c < 4; ++c)
                sqlite3_bind_int64(update.get(), c + 1, row.n[static_cast<std::size_t>(c)]);
            sqlite3_bind_int64(update.get(), 5, row.recno);
            update.step();
            update.reset();
            continue;
        }
        std::string key;
        for (bool free = false; !free;) {
            key = newKey();
            sqlite3_bind_text(taken.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
            free = !taken.step();
            taken.reset();
        }
        sqlite3_bind_text(insert.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert.get(), 2, row.nstr);
        sqlite3_bind_text(insert.get(), 3, row.cname.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert.get(), 4, row.kvk);
        for (int c = 0; c < 4; ++c)
            sqlite3_bind_int64(insert.get(), c + 5, row.n[static_cast<std::size_t>(c)]);
        insert.step();
        insert.reset();
        row.recno = sqlite3_last_insert_rowid(parent.db);
    }
    parent.exec(fmt::format("UPDATE d_28y SET is_sum = NOT is_sum WHERE {}", kOfReport));
    std::erase_if(own, [](const Row& row) { return row.nstr == kTotalRow; });
    std::ranges::sort(
        own, [](const Row& a, const Row& b) { return a.kvk != b.kvk ? a.kvk < b.kvk : a.recno < b.recno; });
    const bench::Statement number(parent.db, "UPDATE d_28y SET nstr = ?1 WHERE _pelt_recno = ?2");
    std::int64_t next = 0;
    for (const Row& row : own) {
        sqlite3_bind_int64(number.get(), 1, next += 10);
        sqlite3_bind_int64(number.get(), 2, row.recno);
        number.step();
        number.reset();
    }
    parent.exec("COMMIT");
}

// The parent's report as both passes must leave it: every row's number, code, name, amounts and mark,
// blanks told from zeros.
std::string digest() {
    const Connection parent(tree().tree.parentDb(), SQLITE_OPEN_READONLY);
    const bench::Statement st(
        parent.db,
        fmt::format("SELECT quote(nstr), quote(kvk), quote(cname), quote(n1), quote(n2), quote(n3), "
                    "quote(n4), quote(is_sum), length(pkey) FROM d_28y WHERE {} ORDER BY nstr, kvk",
                    kOfReport));
    std::string out;
    while (st.step())
        for (int c = 0; c < 9; ++c)
            out += fmt::format("{}{}", reinterpret_cast<const char*>(sqlite3_column_text(st.get(), c)),
                               c == 8 ? "\n" : " ");
    return out;
}

// Whether one merge of each from the parent's first report leaves the same report.
bool sameReportLeft() {
    tree().restore();
    mergeOurs();
    const std::string ours = digest();
    tree().restore();
    mergeBaseline();
    return digest() == ours;
}

void BM_MergeByKvk(benchmark::State& state) {
    static const bool same = sameReportLeft();
    if (!same) return state.SkipWithError("the hand-written merge leaves another report than the program's");
    bench::timeAgainstBaseline(
        state, [] { tree().restore(); }, mergeOurs, mergeBaseline);
    state.counters["rows"] = static_cast<double>(gSubordinates) * gRows;
}

}  // namespace

int main(int argc, char** argv) {
    bench::takeSize(argc, argv, "subordinates", gSubordinates);
    bench::takeSize(argc, argv, "rows", gRows);
    benchmark::RegisterBenchmark(fmt::format("MergeByKvk/{}x{}", gSubordinates, gRows).c_str(), BM_MergeByKvk)
        ->Apply(bench::manualMilliseconds);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
