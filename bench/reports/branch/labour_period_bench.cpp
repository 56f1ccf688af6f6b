// The labour report's period print of a year (12 monthly reports) over 50 subordinates, tables and
// templates written, against a lean pass of the same work written without the program's code; every
// file the two write is compared byte for byte.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "reports/branch/labour_report.h"
#include "reports/branch/prints/labour_period_print.h"
#include "schema/report_schema.h"
#include "shell/core/data_folders.h"
#include "support/baseline_ratio.h"
#include "support/cp1251.h"
#include "support/dbf_out.h"
#include "support/file_bytes.h"

namespace {

namespace stdfs = std::filesystem;
using namespace pelt;
using namespace pelt::reports::branch;

// Each subordinate adds six fields to every record of workzvit_cur.dbf and one to
// workzvit_head.dbf, so this count sets the width of both tables.
constexpr int kSubordinates = 50;
// The row numbers put into every book. They include each row that kRatios names, so no ratio is
// reckoned from a missing numerator or denominator.
constexpr int kCodes[] = {1,  2,  6,  7,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                          21, 22, 23, 26, 27, 28, 29, 30, 31, 33, 34, 39, 40, 41, 42, 47};

// Owns a temporary folder with the parent's database and one database for each subordinate. The
// outputs of both passes go under the same root, so the destructor removes them too.
struct Tree {
    stdfs::path root;
    std::vector<LabourSubordinate> subordinates;

    // Makes one branch database: the book first, committed, because addFromBook takes the rows of
    // each monthly report from it; then twelve reports dated on the last day of their month. The
    // seed makes the figures differ from folder to folder.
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
                // With seed 3, row 6 in February gets a plan of 3 + 6 + 2 = 11 and a fact of 3 +
                // 12 = 15. The plan changes with the month, the fact does not.
                report.write(row.pkey, "sum_plan", db::Decimal(seed + row.nstr + month));
                report.write(row.pkey, "sum_fakt", db::Decimal(seed + 2 * row.nstr));
            }
            values.commit();
        }
    }

    Tree() {
        // mkdtemp writes the final name over the X characters, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/pelt_bench_XXXXXX";
        root = mkdtemp(pattern);
        fill(root / "parent", 0);
        for (int i = 0; i < kSubordinates; ++i) {
            const auto folder = root / fmt::format("s{}", i);
            fill(folder, i);
            // The last member is the kind, cycling through 1 to 4: s0 is 1, s3 is 4, s4 is 1
            // again. Every one of the four groups therefore gets subordinates, 13 in the first two
            // and 12 in the others.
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

// Built on the first call and kept until the program ends, so that repeated calls of the benchmark
// function do not fill the databases again.
Tree& tree() {
    static Tree t;
    return t;
}

// ---- the lean pass ----
// Plain SQLite sums of each subordinate's rows by row code, the print's figures on integers (kopecks),
// its two tables and the foot table written by hand, its templates written from their bytes (they
// depend on the number of subordinates only).

constexpr int kMonths = 12;
// A ratio row and the rows of its numerator and denominator.
constexpr int kRatios[][3] = {{7, 6, 15},   {26, 33, 10}, {27, 34, 12}, {28, 39, 16},
                              {29, 40, 18}, {30, 41, 20}, {31, 42, 23}};
// A row that leanPrint does not take from subordinates of kind 0. It is also the denominator of
// ratio row 7. The tree has no kind 0, so here the row is taken from all of them.
constexpr int kOnlyShafts = 15;

// Rows whose monthly figures are averaged over the year, not summed. Every denominator in kRatios
// is one of them, which is why reckon reads denominators from the avg fields.
bool averagedRow(int code) { return (code >= 9 && code <= 23) || code == 47; }

// num / den rounded half away from zero.
std::int64_t rounded(std::int64_t num, std::int64_t den) {
    // Division truncates toward zero and the remainder has the sign of num: -5 / 2 gives -2 and
    // -1, and the doubled remainder reaches 2, so the result is -3. The direction comes from num
    // and den, as q may be 0 and have no sign. den must not be zero.
    const std::int64_t q = num / den, r = num % den;
    return 2 * (r < 0 ? -r : r) >= (den < 0 ? -den : den) ? q + ((num < 0) != (den < 0) ? -1 : 1) : q;
}

// An averaged row fills only the avg members and any other row only plan and fakt, so one type
// serves both and sums need no case distinction.
struct Pair {
    std::int64_t plan = 0, fakt = 0, avgPlan = 0, avgFakt = 0;  // kopecks
    Pair& operator+=(const Pair& b) {
        plan += b.plan, fakt += b.fakt, avgPlan += b.avgPlan, avgFakt += b.avgFakt;
        return *this;
    }
    bool zero() const { return plan == 0 && fakt == 0 && avgPlan == 0 && avgFakt == 0; }
};

// columns follows the order of the tree's subordinates. al sums all of them whatever their kind,
// while all is built from the four groups.
struct Line {
    int code = 0;
    std::string cname, edizm, num;  // Windows-1251
    std::vector<Pair> columns;
    Pair al, all;
    std::array<Pair, 4> groups{};  // shafts, management, enrichment, other branches
};

using PairOf = Pair& (*)(Line&, std::size_t);
// These four pickers let average and reckon work on a column, a group or a total with the same
// code; the two for the totals ignore the index.
Pair& columnAt(Line& l, std::size_t k) { return l.columns[k]; }
Pair& groupAt(Line& l, std::size_t g) { return l.groups[g]; }
Pair& alAt(Line& l, std::size_t) { return l.al; }
Pair& allAt(Line& l, std::size_t) { return l.all; }

// The averaged rows' four figures as whole monthly means.
void average(std::vector<Line>& lines, PairOf pick, std::size_t at) {
    // Must run once for each target, since a second run would divide by twelve again. Row 9 of s0
    // has plans of 10 to 21, together 18600 kopecks; 18600 / 1200 is 15.5, rounded to 16 and kept
    // as 1600.
    for (Line& l : lines) {
        if (!averagedRow(l.code)) continue;
        Pair& p = pick(l, at);
        for (std::int64_t* v : {&p.plan, &p.fakt, &p.avgPlan, &p.avgFakt})
            *v = rounded(*v, 100 * kMonths) * 100;
    }
}

// The ratio rows: the numerator's sum per thousand of the denominator's monthly mean.
void reckon(std::vector<Line>& lines, const std::vector<int>& indexOf, PairOf pick, std::size_t at) {
    // Needs the denominators already averaged. A row that the parent does not have counts as
    // zeros.
    const auto pair = [&](int code) {
        return code < static_cast<int>(indexOf.size()) && indexOf[static_cast<std::size_t>(code)] >= 0
                   ? pick(lines[static_cast<std::size_t>(indexOf[static_cast<std::size_t>(code)])], at)
                   : Pair{};
    };
    // The factor 100'000 is the thousand times the 100 that the mean carries as kopecks. For row 7
    // of s0 the plan of row 6 is 15000 and the mean of row 15 is 2200: 15000 * 100'000 / (2200 *
    // 12) gives 56818, that is 568.18. A zero mean gives 0 instead of a division by zero.
    const auto ratio = [](std::int64_t n, std::int64_t average) {
        return average == 0 ? 0 : rounded(n * 100'000, average * kMonths);
    };
    for (const auto& [row, numerator, denominator] : kRatios) {
        if (indexOf[static_cast<std::size_t>(row)] < 0) continue;
        const Pair n = pair(numerator), d = pair(denominator);
        // Replaces whatever was summed into the ratio row. No ratio row is a numerator or
        // denominator of another, so the order of kRatios does not matter and reckoning again
        // gives the same figures.
        pick(lines[static_cast<std::size_t>(indexOf[static_cast<std::size_t>(row)])], at) = {
            ratio(n.plan, d.avgPlan), ratio(n.fakt, d.avgFakt), 0, 0};
    }
}

// A NULL column becomes an empty string. Only spaces are trimmed, at both ends, before the
// conversion.
std::string blankless(const unsigned char* text) {
    std::string_view v = text ? reinterpret_cast<const char*>(text) : "";
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    std::string out;
    bench::appendCp1251(out, v);
    return out;
}

std::string cp1251(std::string_view utf8) {
    std::string out;
    bench::appendCp1251(out, utf8);
    return out;
}

// The prepared statement of `sql` on the file, the period bound as ?1 and ?2.
struct PeriodQuery {
    PeriodQuery(const stdfs::path& file, const char* sql) {
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error("the branch database does not open");
        // Dates are compared as text, which in this form is also their order in time. BETWEEN
        // includes both ends, so the December report of 2026-12-31 is counted. The literals
        // outlive the statement, hence SQLITE_STATIC.
        sqlite3_bind_text(st, 1, "2026-01-01", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, "2026-12-31", -1, SQLITE_STATIC);
    }
    ~PeriodQuery() {
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // one.
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    bool step() const { return sqlite3_step(st) == SQLITE_ROW; }
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
};

// What the lean pass is given ready-made, prepared before the timing starts.
struct Lean {
    std::string caption;
    std::vector<std::pair<std::string, std::string>> templates;  // file name, bytes
};

// Takes the lines from the parent's reports, adds up each subordinate's year into them, derives
// groups, means, ratios and totals, drops the empty lines and writes the files. The order of the
// reckoning steps matters, as each rounds what the next one reads.
void leanPrint(const Tree& t, const stdfs::path& parentFile, const Lean& lean, const stdfs::path& folder) {
    std::vector<Line> lines;
    std::vector<int> indexOf(100, -1);
    {
        const PeriodQuery q(
            parentFile,
            "SELECT s.nstr, s.cname, s.edizm, s.num FROM work_zvit z JOIN work_spr s ON s.pkey = "
            "z.work_spr WHERE z._pelt_deleted = 0 AND s._pelt_deleted = 0 AND z.datvz BETWEEN ?1 "
            "AND ?2 ORDER BY s.nstr, z._pelt_recno");
        while (q.step()) {
            const int code = sqlite3_column_int(q.st, 0);
            // The parent has a row for each month, and the ordering by nstr puts the twelve of one
            // number together, so only the first makes a line.
            if (!lines.empty() && lines.back().code == code) continue;
            if (code >= static_cast<int>(indexOf.size()))
                indexOf.resize(static_cast<std::size_t>(code) + 1, -1);
            indexOf[static_cast<std::size_t>(code)] = static_cast<int>(lines.size());
            lines.push_back({code, blankless(sqlite3_column_text(q.st, 1)),
                             blankless(sqlite3_column_text(q.st, 2)), blankless(sqlite3_column_text(q.st, 3)),
                             std::vector<Pair>(t.subordinates.size())});
        }
    }
    const std::size_t n = t.subordinates.size();
    for (std::size_t k = 0; k < n; ++k) {
        const PeriodQuery q(
            shell::branchDatabaseOf(t.subordinates[k].org.folder),
            "SELECT s.nstr, SUM(z.sum_plan), SUM(z.sum_fakt) FROM work_zvit z JOIN work_spr s "
            "ON s.pkey = z.work_spr WHERE z._pelt_deleted = 0 AND z.datvz BETWEEN ?1 AND ?2 "
            "GROUP BY s.nstr");
        const int kind = t.subordinates[k].kind;
        while (q.step()) {
            const int code = sqlite3_column_int(q.st, 0);
            // The parent decides which lines exist: a subordinate's row number without a line is
            // passed over.
            if ((code == kOnlyShafts && kind == 0) || code >= static_cast<int>(indexOf.size()) ||
                indexOf[static_cast<std::size_t>(code)] < 0)
                continue;
            Line& l = lines[static_cast<std::size_t>(indexOf[static_cast<std::size_t>(code)])];
            const std::int64_t plan = sqlite3_column_int64(q.st, 1), fakt = sqlite3_column_int64(q.st, 2);
            const Pair value = averagedRow(code) ? Pair{0, 0, plan, fakt} : Pair{plan, fakt, 0, 0};
            l.columns[k] += value;
            l.al += value;
        }
    }
    // Groups are summed before any averaging, so each group's mean is rounded once. Two members
    // with yearly sums of 606.00 each show 51, from 50.5, but their group shows 1212.00 / 12 =
    // 101, not 102.
    for (Line& l : lines)
        for (std::size_t k = 0; k < n; ++k)
            if (const int kind = t.subordinates[k].kind; kind >= 1 && kind <= 4)
                l.groups[static_cast<std::size_t>(kind - 1)] += l.columns[k];
    for (std::size_t k = 0; k < n; ++k) {
        average(lines, columnAt, k);
        reckon(lines, indexOf, columnAt, k);
    }
    for (std::size_t g = 0; g < 4; ++g) average(lines, groupAt, g);
    average(lines, alAt, 0);
    reckon(lines, indexOf, alAt, 0);
    for (std::size_t g = 0; g < 4; ++g) reckon(lines, indexOf, groupAt, g);
    // Adds the groups' means after rounding, so it is not averaged again and may differ from al,
    // whose mean is rounded from the whole sum.
    for (Line& l : lines) {
        l.all = {};
        for (const Pair& g : l.groups) l.all += g;
    }
    // Row 7 too: the summed fund over the summed headcount, not the groups' ratios added.
    reckon(lines, indexOf, allAt, 0);
    // Has to follow the last reckon, because erasing lines shifts them and indexOf no longer
    // points to the right ones.
    std::erase_if(lines, [](const Line& l) {
        return l.all.zero() &&
               std::all_of(l.groups.begin(), l.groups.end(), [](const Pair& p) { return p.zero(); }) &&
               std::all_of(l.columns.begin(), l.columns.end(), [](const Pair& p) { return p.zero(); });
    });

    std::vector<std::string> names;
    for (const auto& s : t.subordinates) names.push_back(cp1251(s.org.name));
    stdfs::create_directories(folder);
    {
        std::vector<bench::DbfOut::Field> fields = {
            {"TITLE", 'C', 150}, {"CAPT", 'C', 254}, {"ORGI", 'C', 254}, {"ORG", 'C', 254}};
        for (std::size_t k = 1; k <= n; ++k) fields.push_back({fmt::format("F{}", k), 'C', 50});
        bench::DbfOut head(std::move(fields), 1);
        head.record();
        // Values carry no field name, so the calls must follow the order of the field list: TITLE,
        // CAPT, ORGI, ORG, then one F field for each name.
        head.text(cp1251("Звіт з праці ") + lean.caption);
        head.text(lean.caption);
        head.text("");
        head.text(cp1251("по "));
        for (const std::string& name : names) head.text(name);
        head.write(folder / "workzvit_head.dbf");
    }
    std::vector<bench::DbfOut::Field> fields = {
        {"NSTR", 'N', 4}, {"CNAME", 'C', 254}, {"EDIZM", 'C', 10}, {"NUM", 'C', 5}};
    // Gives ASUM_PLAN, _ASUM_PLAN, ASUM_FAKT, _ASUM_FAKT and so on; a part that begins with an
    // underscore moves it to the front of the name.
    for (const char* stem : {"ASUM", "ZSUM", "ISUM"})
        for (const char* part : {"PLAN", "_PLAN", "FAKT", "_FAKT"})
            fields.push_back(
                {part[0] == '_' ? fmt::format("_{}_{}", stem, part + 1) : fmt::format("{}_{}", stem, part),
                 'N', 12, 2});
    for (const char* name : {"AL_PLAN", "AL_FAKT"}) fields.push_back({name, 'N', 12, 2});
    for (const char* name : {"_AL_PLAN", "_AL_FAKT"}) fields.push_back({name, 'N', 12, 0});
    for (std::size_t k = 1; k <= n; ++k) {
        fields.push_back({fmt::format("ORG{}", k), 'C', 150});
        fields.push_back({fmt::format("SUM_PLAN{}", k), 'N', 12, 2});
        fields.push_back({fmt::format("SUM_FAKT{}", k), 'N', 12, 2});
        // A DBF field name holds at most ten characters: _SUM_PLAN9 just fits, so from 10 on the
        // stem is shortened, as in _SM_PLAN10.
        fields.push_back({std::string(k < 10 ? "_SUM_PLAN" : "_SM_PLAN") + std::to_string(k), 'N', 12, 0});
        fields.push_back({std::string(k < 10 ? "_SUM_FAKT" : "_SM_FAKT") + std::to_string(k), 'N', 12, 0});
        fields.push_back({fmt::format("TYPE_ORG{}", k), 'N', 1, 0});
    }
    for (const char* name : {"SHAHT_PLAN", "SHAHT_FAKT", "ALL_PLAN", "ALL_FAKT"})
        fields.push_back({name, 'N', 12, 2});
    for (const char* name : {"_SHAHT_PLA", "_SHAHT_FAK", "_ALL_PLAN", "_ALL_FAKT"})
        fields.push_back({name, 'N', 12, 0});
    bench::DbfOut cur(std::move(fields), lines.size());
    for (const Line& l : lines) {
        cur.record();
        cur.number(l.code);
        cur.text(l.cname);
        cur.text(l.edizm);
        cur.text(l.num);
        // Groups 1 to 3 fill the ASUM, ZSUM and ISUM fields; group 0 comes at the end of the
        // record. Plan and mean alternate here as the fields do, and the means stay in kopecks
        // because these fields have two decimals.
        for (std::size_t g = 1; g < 4; ++g)
            for (const std::int64_t v :
                 {l.groups[g].plan, l.groups[g].avgPlan, l.groups[g].fakt, l.groups[g].avgFakt})
                cur.number(v);
        cur.number(l.al.plan);
        cur.number(l.al.fakt);
        // This field has no decimals, so the mean goes in whole units. Nothing is lost, as average
        // left a multiple of 100.
        cur.number(l.al.avgPlan / 100);
        cur.number(l.al.avgFakt / 100);
        for (std::size_t k = 0; k < n; ++k) {
            const Pair& p = l.columns[k];
            cur.text(names[k]);
            cur.number(p.plan);
            cur.number(p.fakt);
            cur.number(p.avgPlan / 100);
            cur.number(p.avgFakt / 100);
            const int kind = t.subordinates[k].kind;
            // TYPE_ORG is one digit wide, so a kind outside 0 to 9 is written as 0.
            cur.number(kind >= 0 && kind <= 9 ? kind : 0);
        }
        for (const std::int64_t v : {l.groups[0].plan, l.groups[0].fakt, l.all.plan, l.all.fakt})
            cur.number(v);
        for (const std::int64_t v : {l.groups[0].avgPlan, l.groups[0].avgFakt, l.all.avgPlan, l.all.avgFakt})
            cur.number(v / 100);
    }
    cur.write(folder / "workzvit_cur.dbf");
    // A table with its two fields and no records.
    bench::DbfOut foot({{"DOLGN", 'C', 254}, {"FIO", 'C', 254}}, 0);
    foot.write(folder / "Foot.dbf");
    for (const auto& [name, bytes] : lean.templates) {
        std::FILE* out = std::fopen((folder / name).c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
}

void BM_LabourYearPrint(benchmark::State& state) {
    Tree& t = tree();
    db::Container parent(shell::branchDatabaseOf(t.root / "parent"));
    LabourPrintRequest request;
    request.period = {{2026, 1, 1}, {2026, 12, 31}};
    request.subordinates = t.subordinates;
    request.sabFolder = t.root / "SAB";
    // The templates written by a first print, as the lean pass writes them.
    Lean lean{.caption = cp1251("за 2026 рік")};
    // This untimed print also supplies the templates' names and bytes, which leanPrint then writes
    // out unchanged.
    for (const stdfs::path& file : printLabourPeriod(parent, request))
        lean.templates.emplace_back(file.filename().string(), pelt::bench::bytesOf(file));
    const stdfs::path leanFolder = t.root / "lean";
    // Nothing is reset between runs: the lean pass opens the databases read-only and writes its
    // files anew each time, in a folder apart from the program's.
    pelt::bench::timeAgainstBaseline(
        state, [] {}, [&] { benchmark::DoNotOptimize(printLabourPeriod(parent, request)); },
        [&] { leanPrint(t, shell::branchDatabaseOf(t.root / "parent"), lean, leanFolder); });
    // Runs after the timing, on the files left by the last runs. A file that is absent from the
    // lean folder or differs in any byte marks the benchmark as failed.
    for (const auto& file : stdfs::directory_iterator(request.sabFolder))
        if (!stdfs::exists(leanFolder / file.path().filename()) ||
            pelt::bench::bytesOf(file.path()) != pelt::bench::bytesOf(leanFolder / file.path().filename()))
            state.SkipWithError(("the lean pass wrote another " + file.path().filename().string()).c_str());
}

BENCHMARK(BM_LabourYearPrint)->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
