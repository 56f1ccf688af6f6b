// The head organisation's take of 100 subordinates x 1,000 form 2 rows, placed by code and summed up three
// levels, against hand-written SQL over the transfer file's record bytes doing the same over the same
// files in the same run; the levels' sums after each are compared.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/tables/all_report_tables.h"
#include "bench/support/baseline_ratio.h"
#include "bench/support/raw_dbf.h"
#include "exchange/head/head_transfer.h"
#include "exchange/transfer/transfer_send.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/dbf/table_bridge.h"
#include "schema/reference_books.h"
#include "schema/report_schema.h"
#include "schema/system_tables.h"

namespace {

namespace stdfs = std::filesystem;
using namespace pelt;

// Both counts size the whole run: the transfer file gets 100 x 1,000 = 100,000 rows, and each row
// number from 1 to 1,000 occurs once per subordinate.
constexpr int kChildren = 100;
constexpr int kRows = 1000;

// The constructor builds every file the two sides work on, in a folder of its own, and the
// destructor removes that folder. `children` and `codes` are parallel: index c names the same
// subordinate in both, which takeByHand relies on.
struct Tree {
    stdfs::path root;
    std::vector<stdfs::path> levels;    // head, middle, root report databases
    std::vector<stdfs::path> children;  // the head's subordinates' report databases
    std::vector<std::string> codes;
    std::string rootKey = "_ROOT00000", middleKey = "_MIDDLE000", headKey = "_HEAD00000";

    Tree() {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a modifiable array
        // rather than a pointer to a literal.
        char pattern[] = "/tmp/pelt_bench_XXXXXX";
        root = mkdtemp(pattern);
        // Registration comes before the lookups below, which dereference what find gives for the
        // two tables.
        app::registerAllReportTables();
        const auto form2 = *schema::reportSchema().find("form2");
        auto zachto = *schema::reportSchema().find("zachto");
        stdfs::create_directories(root / "data_sys");
        db::Container system(root / "data_sys" / "data_sys.db", db::OpenMode::Create);
        for (const auto& decl : {schema::org(), schema::hierarchy(), schema::settings()})
            db::ensureTable(system, decl);
        db::Table org(system, schema::org()), tree(system, schema::hierarchy()),
            settings(system, schema::settings());
        // One transaction spans the inserts of all 103 organisations, so that they are not
        // committed one by one.
        db::Transaction transaction(system);
        // Enters one organisation: its own row, its link to the parent and, when `folder` is not
        // empty, its folder setting. A folder is named relative to the parent's: "h" under "m"
        // gives root/m/h. The root organisation passes an empty one and gets no setting, its
        // reports lying directly under `root`.
        const auto add = [&](const std::string& key, const std::string& parent, const std::string& folder,
                             const std::string& code) {
            org.insert(db::FieldValues{{"pkey", key}, {"codtown", code}, {"napos", key}});
            tree.insert(db::FieldValues{{"p_parent", parent}, {"p_child", key}});
            if (!folder.empty())
                settings.insert(db::FieldValues{
                    {"p_child", key}, {"c_name", "U_ORG_DIR"}, {"c_val", folder}, {"c_type", "C"}});
        };
        add(rootKey, "", "", "00000001");
        add(middleKey, rootKey, "m", "00000002");
        add(headKey, middleKey, "h", "00000003");
        const stdfs::path head = root / "m" / "h";
        // Ordered from the bottom up, as takeByHand attaches and fills them: the head's sums feed
        // the middle's, and those feed the root's.
        levels = {head / "my" / "kazna.db", root / "m" / "my" / "kazna.db", root / "my" / "kazna.db"};
        for (int i = 0; i < kChildren; ++i) {
            // Eight digits, rising with i: subordinate 7 has code 10000007 and folder c7.
            codes.push_back(fmt::format("{:08}", 10000000 + i));
            add(fmt::format("_C{:08}", i), headKey, fmt::format("c{}", i), codes.back());
            children.push_back(head / fmt::format("c{}", i) / "my" / "kazna.db");
        }
        transaction.commit();
        // The three summing levels get a filled row book, because the sums take their names and
        // KEKV from it. The subordinates' books stay empty.
        for (const auto& file : levels) makeReport(file, form2, zachto, true);
        for (const auto& file : children) makeReport(file, form2, zachto, false);
        writeTransferFile(form2);
    }
    ~Tree() { stdfs::remove_all(root); }

    static void makeReport(const stdfs::path& file, const db::TableDecl& form2, const db::TableDecl& zachto,
                           bool rowBook) {
        // SQLite creates a missing database file but not the folders above it.
        stdfs::create_directories(file.parent_path());
        db::Container report(file, db::OpenMode::Create);
        db::ensureTable(report, form2);
        db::ensureTable(report, zachto);
        if (!rowBook) return;
        db::Table book(report, zachto);
        db::Transaction transaction(report);
        // Entry n carries n in rad2k, the number that a report row's nstr is joined to, and the
        // same kekv as the transfer rows: entry 5 has rad2k 5 and kekv 2005.
        for (int n = 1; n <= kRows; ++n)
            book.insert(
                db::FieldValues{{"kekv", 2000 + n}, {"cname", fmt::format("Рядок {}", n)}, {"rad2k", n}});
        transaction.commit();
    }

    // Writes the rows grouped by subordinate, in the order of `codes`. The hand pass reads the
    // file with a single cursor and depends on that grouping.
    void writeTransferFile(const db::TableDecl& form2) {
        const auto layout = std::make_shared<const db::Layout>("form2", [&] {
            std::vector<std::string> names;
            for (const auto& f : form2.fields) names.push_back(f.name);
            return names;
        }());
        std::vector<db::Record> rows;
        std::vector<std::string> okpo;
        for (int c = 0; c < kChildren; ++c)
            for (int n = 1; n <= kRows; ++n) {
                db::Record r(layout);
                r["datvz"] = db::DateText{"2011-03-31"};
                r["m_k"] = 1;
                r["kpk"] = 7;
                r["p_adi_tp"] = 1;
                r["d_m"] = 0;
                r["oderg"] = false;
                r["nstr"] = n;
                r["kekv"] = 2000 + n;
                // The amount depends on both row and subordinate: n = 5 and c = 3 give mantissa
                // 503, or 5.03. Over the 100 subordinates row n adds up to 10000 * n + 4950, so
                // row 1 gives 14950, or 149.50.
                r["sum_zat"] = db::Decimal::fromMantissa(100 * n + c, 2);
                rows.push_back(std::move(r));
                okpo.push_back(codes[static_cast<std::size_t>(c)]);
            }
        // The extra columns are computed from the row's index, so `okpo` must stay as long as
        // `rows` and in the same order.
        const std::vector<dbf::ExtraColumn> extras = {
            {exchange::transfer::okpoField(), [&](std::size_t r) { return dbf::Value{okpo[r]}; }},
            {exchange::transfer::compFromField(), [](std::size_t) { return dbf::Value{db::Decimal(7)}; }}};
        dbf::writeFreeTable(root / "_form2.dbf", form2, rows, extras);
    }
};

// Built on the first call and shared by later ones, which keeps the setup out of the timed passes;
// removed at normal exit.
Tree& tree() {
    static Tree t;
    return t;
}

void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), error);
        std::abort();
    }
}

// The same work in plain SQL over the file's record bytes: each subordinate's slice replaced by the
// file's rows, then each level's rows of the date rebuilt as the sums of its subordinates' rows per row
// number.
void takeByHand(const Tree& t) {
    // The two lists must name the amounts in the same order, since the inserts below match them by
    // position.
    const std::string cells =
        "sum_zat, sum_lim, sum_ostn, sum_fin, sum_kas, sum_fak, sum_ostkr, sum_plan, sum_ostk";
    const std::string sums =
        "SUM(sum_zat), SUM(sum_lim), SUM(sum_ostn), SUM(sum_fin), SUM(sum_kas), SUM(sum_fak), "
        "SUM(sum_ostkr), SUM(sum_plan), SUM(sum_ostk)";
    const bench::RawTable file(t.root / "_form2.dbf");
    const auto &okpo = file.field("okpo"), &nstr = file.field("nstr"), &kekv = file.field("kekv"),
               &zat = file.field("sum_zat");
    // Not reset between subordinates: subordinate c continues where c - 1 stopped, at record c *
    // 1000, and ends at the first record with another code.
    std::size_t row = 0;
    for (std::size_t c = 0; c < t.children.size(); ++c) {
        sqlite3* db = nullptr;
        sqlite3_open(t.children[c].c_str(), &db);
        exec(db, "BEGIN");
        // Clearing the slice first lets the pass run repeatedly over the same files without piling
        // up rows.
        exec(db, "DELETE FROM form2 WHERE ncomp = 7 AND datvz = '2011-03-31'");
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO form2 (pkey, datvz, m_k, kpk, p_adi_tp, nstr, kekv, ncomp, sum_zat) "
                           "VALUES (lower(hex(randomblob(5))), '2011-03-31', 1, 7, 1, ?, ?, 7, ?)",
                           -1, &insert, nullptr);
        for (; row < file.records() && bench::textAt(file.record(row), okpo) == t.codes[c]; ++row) {
            const char* record = file.record(row);
            // Numbers are stored as integer mantissas, so 5.03 is bound as 503; row number and
            // KEKV are read at zero decimals.
            sqlite3_bind_int64(insert, 1, bench::mantissaAt(record, nstr, 0));
            sqlite3_bind_int64(insert, 2, bench::mantissaAt(record, kekv, 0));
            sqlite3_bind_int64(insert, 3, bench::mantissaAt(record, zat));
            sqlite3_step(insert);
            // A stepped statement must be reset before it takes new bindings.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        exec(db, "COMMIT");
        sqlite3_close(db);
    }
    sqlite3* head = nullptr;
    sqlite3_open(t.levels[0].c_str(), &head);
    exec(head, fmt::format("ATTACH '{}' AS lv1", t.levels[1].string()));
    exec(head, fmt::format("ATTACH '{}' AS lv2", t.levels[2].string()));
    // WHERE 0 copies the columns and no rows.
    exec(head, "CREATE TEMP TABLE sums AS SELECT kpk, p_adi_tp, datvz, m_k, d_m, oderg, nstr, " + cells +
                   " FROM main.form2 WHERE 0");
    // Subordinates are attached one at a time under one alias, which stays within SQLite's default
    // limit of ten attached databases. This precedes BEGIN because DETACH fails on a database that
    // the open transaction has read.
    for (const auto& child : t.children) {
        exec(head, fmt::format("ATTACH '{}' AS sub", child.string()));
        exec(head, "INSERT INTO sums SELECT kpk, p_adi_tp, datvz, m_k, d_m, oderg, nstr, " + cells +
                       " FROM sub.form2 WHERE datvz = '2011-03-31' AND _pelt_deleted = 0");
        exec(head, "DETACH sub");
    }
    exec(head, "BEGIN");
    const char* schemas[] = {"main", "lv1", "lv2"};
    for (const char* schema : schemas) {
        exec(head, fmt::format("DELETE FROM {}.form2 WHERE datvz = '2011-03-31'", schema));
        // The inner join drops row numbers absent from the level's book, and a number entered
        // there twice would double its sums. The book's cname and kekv can stay out of GROUP BY
        // because each number has one entry.
        exec(head,
             fmt::format(
                 "INSERT INTO {0}.form2 (pkey, kpk, p_adi_tp, datvz, m_k, d_m, oderg, nstr, cname, kekv, "
                 "is_sum, {1}) SELECT lower(hex(randomblob(5))), s.kpk, s.p_adi_tp, s.datvz, s.m_k, "
                 "s.d_m, s.oderg, s.nstr, z.cname, z.kekv, 1, {2} FROM sums s JOIN {0}.zachto z ON "
                 "z.rad2k = s.nstr GROUP BY s.kpk, s.p_adi_tp, s.datvz, s.m_k, s.d_m, s.oderg, s.nstr",
                 schema, cells, sums));
        // The next level sums what this one has just stored. The head condenses 100,000 rows to
        // 1,000, so the levels above it read 1,000 each, and row 1 stays 14950 throughout.
        exec(head, "DELETE FROM sums");
        exec(head, fmt::format("INSERT INTO sums SELECT kpk, p_adi_tp, datvz, m_k, d_m, oderg, nstr, {} FROM "
                               "{}.form2 WHERE datvz = '2011-03-31' AND _pelt_deleted = 0",
                               cells, schema));
    }
    exec(head, "DROP TABLE sums");
    exec(head, "COMMIT");
    sqlite3_close(head);
}

// Every level's rows of the date, summed per row number, as text.
std::string levelSums(const Tree& t) {
    std::string out;
    for (const auto& level : t.levels) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(level.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        // The row count exposes a total split over several rows, and the ordering makes the text
        // independent of storage order. The random keys are left out. Row 1 of a level reads "1
        // 14950 1".
        sqlite3_prepare_v2(db,
                           "SELECT nstr, SUM(sum_zat), count(*) FROM form2 WHERE datvz = '2011-03-31' AND "
                           "_pelt_deleted = 0 GROUP BY nstr ORDER BY nstr",
                           -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            out += fmt::format("{} {} {}\n", sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1),
                               sqlite3_column_int64(st, 2));
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    return out;
}

void BM_HeadTake(benchmark::State& state) {
    Tree& t = tree();
    db::Container system(t.root / "data_sys" / "data_sys.db");
    const framework::consolidation::OrgTree org{system, t.root, t.rootKey, t.headKey};
    const auto* report = exchange::transfer::findReport("Форма 2");
    const auto ours = [&] {
        const auto result =
            exchange::head::takeHead({org, t.root, {2011, 3, 31}, t.levels[0]}, std::vector{report});
        benchmark::DoNotOptimize(result.rows);
    };
    bench::timeAgainstBaseline(state, ours, [&] { takeByHand(t); });
    // Ours runs once more so that the files hold its result, whichever side the timing ended with.
    // The hand pass then replaces those rows, and the two texts are compared outside the timed
    // passes.
    ours();
    const std::string taken = levelSums(t);
    takeByHand(t);
    if (levelSums(t) != taken) state.SkipWithError("the hand pass sums the levels otherwise");
}

// A fixed iteration count keeps the library from choosing one by elapsed time.
BENCHMARK(BM_HeadTake)->Apply(bench::manualMilliseconds)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
