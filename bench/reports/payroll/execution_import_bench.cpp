// The wage-expenditure execution import over 200,000 postings and 20,000 balances, as the import dialog
// runs it: the four tables read and checked, the report's rows replaced in one transaction. The baseline
// is a lean pass written by hand over the raw record bytes of the same files: only the fields used, read
// at their offsets, summed in flat maps, and the period's rows replaced in a copy of the report file over
// plain SQLite in one transaction, the planned amounts of the rows replaced kept. The rows of both and the
// rows the two files hold are compared; "ratio" is the import's time over the baseline's.
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "bench/support/attached_baseline.h"
#include "bench/support/baseline_ratio.h"
#include "bench/support/payroll_folder.h"
#include "bench/support/raw_dbf.h"
#include "bench/support/sqlite_statement.h"
#include "framework/imports/payroll_files.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "reports/payroll/execution/execution_tables.h"
#include "reports/payroll/execution/inf_import.h"
#include "support/temp_dir.h"

namespace {

using namespace pelt;
using bench::RawTable;
using framework::imports::PayrollTableWriter;

constexpr int kPostings = 200'000;
constexpr int kBalances = 20'000;
// Postings cycle through kDepartments + 2 codes, so 41 and 42 name no department and byHand drops
// their postings.
constexpr int kDepartments = 40;
// byHand repeats these bounds as 20260101 and 20260630, and writeByHand has them again as SQL
// text, so another period has to be entered in all three places.
const reports::payroll::execution::InfPeriod kPeriod{{2026, 1, 1}, {2026, 6, 30}};

dbf::Value day(int y, int m, int d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                       std::chrono::day(static_cast<unsigned>(d))};
}
// The argument counts hundredths: cents(1050) is 10.50. byHand reads the same fields at scale 2
// and so gets the same whole number back.
dbf::Value cents(std::int64_t c) { return db::Decimal::fromMantissa(c, 2); }
dbf::Value whole(std::int64_t v) { return db::Decimal(v); }

// Lists 1 (n5), 2 (n6), 3 (n7), 5 (n9) and 12 (n7 again); both funds; two accounts.
std::vector<std::string> settings() {
    // Index k holds list k + 1, so v[11] is list 12. byHand does not read these strings: its
    // `cells` map and `listed` restate them, and a change here needs the same change there or the
    // comparison fails.
    std::vector<std::string> v(15);
    v[0] = "1,2,";
    v[1] = "3,";
    v[2] = "4,5,";
    v[4] = "6,";
    v[11] = "5,";
    v[13] = "2";
    v[14] = "651/ 1,652/ 1,";
    return v;
}

// Writes the four source tables and the report table once, before the timing. Each source table
// has its own block, so its writer is finished and gone before the next one is opened. The values
// cycle on different remainders, so the department, source, period and account checks of byHand
// meet rows that pass and rows that fail.
struct Fixture : bench::PayrollFolder {
    std::unique_ptr<db::Table> inf;

    Fixture() {
        {
            auto w = table("sotd");
            for (int kdo = 1; kdo <= kDepartments; ++kdo)
                w->append({{"kdo", whole(kdo)}, {"no", "Dept " + std::to_string(kdo)}});
            w->finish();
        }
        {
            auto w = table("ist");
            // Source 10 has a kfk of 0. byHand drops the balances of that source but still counts
            // its postings, which carry a kfk of their own.
            for (int k = 1; k <= 10; ++k)
                w->append({{"kist", whole(k)},
                           {"fond", whole(k % 2)},
                           {"kfk", whole(k == 10 ? 0 : 2201160 + k % 3)}});
            w->finish();
        }
        {
            auto w = table("balans");
            for (int i = 0; i < kPostings; ++i) {
                // Every fifth posting is a charge under 2120, the others are accruals under 2111.
                // A charge with i divisible by 3 gets 66101, which byHand does not accept: i = 5
                // gives 66100 and can count, i = 15 gives 66101 and cannot.
                const bool charges = i % 5 == 0;
                // The debit account follows i % 4 and the credit account (i / 4) % 4, so 16
                // postings in a row meet all the pairs, among them 651 against 652 at i = 4, where
                // both sides are listed accounts.
                static const char* const kAccounts[] = {"651", "652", "311", "801"};
                // Months run from 1 to 9, so a third of the postings fall after the period: i = 6
                // is dated 7 July.
                w->append({{"data", day(2026, 1 + i % 9, 1 + i % 28)},
                           {"kdodeb", whole(1 + i % (kDepartments + 2))},
                           {"spz", whole(charges ? 2120 : 2111)},
                           {"kdnu", whole(charges ? (i % 3 ? 66100 : 66101) : 0)},
                           {"ndoc", whole(1 + i % 8)},
                           {"summe", cents(1'000 + i % 90'000)},
                           {"kfk", whole(i % 17 ? 2201160 + i % 3 : 0)},
                           {"bsdeb", std::string(kAccounts[i % 4])},
                           {"ssdeb", std::string(" 1")},
                           {"bskre", std::string(kAccounts[(i / 4) % 4])},
                           {"sskre", std::string(" 1")},
                           {"stat", whole(1 + i % 11)}});
            }
            w->finish();
        }
        {
            auto w = table("ostatok");
            // Only rows with i % 12 equal to 1, 2 or 5 pass the checks on nreg, account and date
            // together; they are dated February, March and June. Debit less credit is 2 * i cents,
            // so i = 13 brings 0.26.
            for (int i = 0; i < kBalances; ++i)
                w->append({{"kdo", whole(1 + i % kDepartments)},
                           {"datareg", day(2026, 1 + i % 12, 1)},
                           {"nreg", whole(i % 4 ? 2120 : 2111)},
                           {"bs", std::string(i % 3 ? "651" : "361")},
                           {"ss", std::string(" 1")},
                           {"summedeb", cents(i * 7)},
                           {"summekre", cents(i * 5)},
                           {"stat", whole(1 + i % 10)}});
            w->finish();
        }
        db::ensureTable(reports, reports::payroll::execution::infKekvTable());
        inf = std::make_unique<db::Table>(reports, reports::payroll::execution::infKekvTable());
    }
};

// ---- The hand pass over the raw bytes ----

struct Row {
    // The index is the report's column number: n[4] is column n4, and n[0] stays unused, so 22
    // columns need 23 places.
    std::array<std::int64_t, 23> n{};  // cents
    std::string cname;                 // the department's name, as stored (Latin letters in these tables)
    std::int64_t nstr = 0;             // numbered before the empty rows are left out, as the import does
};
using Rows = std::map<std::pair<std::int64_t, std::int64_t>, Row>;

// The order of the passes matters: the lookup tables first, then the postings, which open the
// rows, then the balances, which only add to rows already open, and last the totals. The map keeps
// the rows sorted by kfk and department, and that order gives them their numbers.
Rows byHand(const std::filesystem::path& folder) {
    constexpr int S = 20260101, E = 20260630;
    std::map<std::int64_t, std::string> departments;  // kdo -> name
    {
        const RawTable t(folder / "sotd.dbf");
        const auto kdo = t.field("kdo"), no = t.field("no");
        // The first byte of a dbf record is its deletion flag, '*' for a deleted one. emplace
        // keeps the first name met for a code.
        for (std::size_t i = 0; i < t.records(); ++i)
            if (*t.record(i) != '*')
                departments.emplace(bench::mantissaAt(t.record(i), kdo, 0),
                                    std::string(bench::textAt(t.record(i), no)));
    }
    std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> sources;  // kist -> fond, kfk
    {
        const RawTable t(folder / "ist.dbf");
        const auto kist = t.field("kist"), fond = t.field("fond"), kfk = t.field("kfk");
        for (std::size_t i = 0; i < t.records(); ++i) {
            const char* r = t.record(i);
            if (*r != '*')
                sources.emplace(bench::mantissaAt(r, kist, 0),
                                std::pair{bench::mantissaAt(r, fond, 0), bench::mantissaAt(r, kfk, 0)});
        }
    }
    // The tables store the sub-account as " 1" and it is compared here as "1", so the text has to
    // arrive trimmed.
    const auto listed = [](std::string_view account, std::string_view sub) {
        return (account == "651" || account == "652") && sub == "1";
    };
    // The cells each accrual code adds into.
    const std::map<std::int64_t, std::vector<int>> cells = {{1, {5}}, {2, {5}},    {3, {6}},
                                                            {4, {7}}, {5, {7, 7}}, {6, {9}}};
    Rows rows;
    {
        const RawTable t(folder / "balans.dbf");
        const auto data = t.field("data"), kdodeb = t.field("kdodeb"), spz = t.field("spz"),
                   kdnu = t.field("kdnu"), ndoc = t.field("ndoc"), summe = t.field("summe"),
                   kfk = t.field("kfk"), bsdeb = t.field("bsdeb"), ssdeb = t.field("ssdeb"),
                   bskre = t.field("bskre"), sskre = t.field("sskre"), stat = t.field("stat");
        for (std::size_t i = 0; i < t.records(); ++i) {
            const char* r = t.record(i);
            if (*r == '*') continue;
            const std::int64_t dept = bench::mantissaAt(r, kdodeb, 0), code = bench::mantissaAt(r, kfk, 0),
                               kekv = bench::mantissaAt(r, spz, 0);
            const int posted = bench::dateAt(r, data);
            // Dates are whole numbers such as 20260630, so comparing them follows the calendar,
            // and both end days count. The posting's source only has to exist; its kfk is not
            // looked at.
            if (!departments.contains(dept) || !sources.contains(bench::mantissaAt(r, stat, 0)) ||
                code == 0 || posted < S || posted > E)
                continue;
            const bool credit = listed(bench::textAt(r, bskre), bench::textAt(r, sskre));
            const std::int64_t op = bench::mantissaAt(r, kdnu, 0);
            const bool charges = kekv == 2120 && (op == 66100 || op == 66102) &&
                                 (credit || listed(bench::textAt(r, bsdeb), bench::textAt(r, ssdeb)));
            if (kekv != 2111 && !charges) continue;
            // The row is opened before the amount is known to reach a cell. A posting with code 7
            // or 8 adds nothing, yet its row takes a number and can receive balances, so opening
            // it later could change nstr and n19.
            Row& row = rows[{code, dept}];
            if (row.cname.empty()) row.cname = departments.at(dept);
            const std::int64_t amount = bench::mantissaAt(r, summe, 2);
            if (charges) {
                // The credit side wins when both accounts are listed: debit 651 against credit 652
                // goes into n16 alone. The continue keeps charges out of the accrual cells,
                // although their ndoc also runs through 1 to 6.
                row.n[credit ? 16 : 19] += amount;
                continue;
            }
            // Code 5 stands in two lists and adds its amount to n7 twice, so a posting of 10.00
            // makes 20.00 there.
            if (const auto c = cells.find(bench::mantissaAt(r, ndoc, 0)); c != cells.end())
                for (int cell : c->second) row.n[cell] += amount;
        }
    }
    {
        const RawTable t(folder / "ostatok.dbf");
        const auto kdo = t.field("kdo"), datareg = t.field("datareg"), nreg = t.field("nreg"),
                   bs = t.field("bs"), ss = t.field("ss"), deb = t.field("summedeb"),
                   kre = t.field("summekre"), stat = t.field("stat");
        for (std::size_t i = 0; i < t.records(); ++i) {
            const char* r = t.record(i);
            const int reg = bench::dateAt(r, datareg);
            if (*r == '*' || bench::mantissaAt(r, nreg, 0) != 2120 || reg < S || reg > E ||
                !listed(bench::textAt(r, bs), bench::textAt(r, ss)))
                continue;
            const auto source = sources.find(bench::mantissaAt(r, stat, 0));
            if (source == sources.end() || source->second.second == 0) continue;
            // A lookup that does not insert: a balance whose kfk and department had no posting is
            // left out. The kfk comes from the balance's source.
            const auto row = rows.find({source->second.second, bench::mantissaAt(r, kdo, 0)});
            if (row != rows.end())
                row->second.n[19] += bench::mantissaAt(r, deb, 2) - bench::mantissaAt(r, kre, 2);
        }
    }
    std::int64_t nstr = 0;
    for (auto it = rows.begin(); it != rows.end();) {
        // Counted before the erase below, so numbers may have gaps: with the second of three rows
        // empty, the others keep 1 and 3.
        it->second.nstr = ++nstr;
        auto& n = it->second.n;
        // n4 has to be complete before the two totals built on it. With 100.00 in n5, 30.00 in n7
        // and 28.60 in n16, n4 is 130.00 and n17 is 158.60.
        for (int c = 5; c <= 15; ++c) n[4] += n[c];
        n[17] = n[4] + n[16];
        n[20] = n[4] + n[19];
        // erase hands back the next iterator, as the erased one can no longer be advanced.
        // Accruals that cancel out to zero also count as empty.
        it = n[4] == 0 && n[17] == 0 && n[20] == 0 ? rows.erase(it) : std::next(it);
    }
    return rows;
}

// The period's rows of the report file replaced by `rows` in one transaction: the planned amounts n1 and
// n2 of each key's first row kept, the old rows marked deleted.
void writeByHand(const std::filesystem::path& file, const Rows& rows) {
    const bench::Connection c(file);
    const char* const period = "datvz = '2026-01-01' AND datve = '2026-06-30' AND _pelt_deleted = 0";
    bench::exec(c.db, "BEGIN");
    // Has to be read before the old rows are marked, because the period condition asks for
    // _pelt_deleted = 0 and would find nothing afterwards.
    std::map<std::pair<std::int64_t, std::int64_t>, std::pair<std::int64_t, std::int64_t>> planned;
    {
        const bench::Statement st(
            c.db, std::string("SELECT kpk, kdo, n1, n2 FROM inf_kekv WHERE ") + period + " ORDER BY nstr");
        while (st.step())
            planned.emplace(std::pair{sqlite3_column_int64(st.get(), 0), sqlite3_column_int64(st.get(), 1)},
                            std::pair{sqlite3_column_int64(st.get(), 2), sqlite3_column_int64(st.get(), 3)});
    }
    bench::exec(c.db, std::string("UPDATE inf_kekv SET _pelt_deleted = 1 WHERE ") + period);
    std::string sql = "INSERT INTO inf_kekv (id, datvz, datve, nstr, cname, kpk, kdo, _pelt_deleted";
    for (int n = 1; n <= 22; ++n) sql += ", n" + std::to_string(n);
    // The id is ten random hex digits and differs on every insert, so it cannot be compared.
    // Parameters 1 to 4 are nstr, cname, kpk and kdo; n1 begins at ?5 and n22 ends at ?26.
    sql += ") VALUES (lower(hex(randomblob(5))), '2026-01-01', '2026-06-30', ?1, ?2, ?3, ?4, 0";
    for (int n = 1; n <= 22; ++n) sql += ", ?" + std::to_string(4 + n);
    sql += ")";
    {
        const bench::Statement insert(c.db, sql);
        for (const auto& [key, row] : rows) {
            // Works on a copy: the planned amounts and n18 are filled in for storing only, and the
            // caller's rows stay as byHand computed them.
            std::array<std::int64_t, 23> n = row.n;
            if (const auto p = planned.find(key); p != planned.end()) std::tie(n[1], n[2]) = p->second;
            n[18] = n[4];
            sqlite3_bind_int64(insert.get(), 1, row.nstr);
            // SQLITE_STATIC makes SQLite use the name in place, which holds because `rows`
            // outlives the step.
            sqlite3_bind_text(insert.get(), 2, row.cname.data(), static_cast<int>(row.cname.size()),
                              SQLITE_STATIC);
            sqlite3_bind_int64(insert.get(), 3, key.first);
            sqlite3_bind_int64(insert.get(), 4, key.second);
            for (int k = 1; k <= 22; ++k)
                sqlite3_bind_int64(insert.get(), 4 + k, n[static_cast<std::size_t>(k)]);
            insert.step();
            insert.reset();
        }
    }
    bench::exec(c.db, "COMMIT");
}

// The period's rows of a report file, every column but the drawn key, blanks told from zeros.
std::string periodRows(const std::filesystem::path& file) {
    const bench::Connection c(file);
    std::string columns =
        "quote(datvz) || quote(datve) || quote(nstr) || quote(cname) || quote(kpk) || quote(kdo)";
    // quote turns a NULL into the word NULL. A bare NULL in the chain of || would turn the whole
    // line into NULL.
    for (int n = 1; n <= 22; ++n) columns += " || ' ' || quote(n" + std::to_string(n) + ")";
    const bench::Statement st(c.db,
                              "SELECT " + columns + " FROM inf_kekv WHERE _pelt_deleted = 0 ORDER BY nstr");
    std::string out;
    while (st.step()) out.append(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0))) += '\n';
    return out;
}

void BM_ExecutionImportAgainstRawPass(benchmark::State& state) {
    Fixture fixture;
    const std::filesystem::path leanFile = fixture.dir / "lean.db";
    // Copied once the report table exists and before the first run, so both files start alike.
    // Each later hand pass replaces the rows its previous run left.
    std::filesystem::copy_file(fixture.dir / "kazna.db", leanFile);
    Rows expected;
    bench::timeAgainstBaseline(
        state, [] {},
        [&] {
            const auto result = reports::payroll::execution::runInfImport(*fixture.inf, kPeriod, kPeriod,
                                                                          settings(), fixture.ini);
            if (result.stop) state.SkipWithError(result.stop->text.c_str());
        },
        [&] {
            expected = byHand(fixture.folder);
            writeByHand(leanFile, expected);
        });
    if (periodRows(fixture.dir / "kazna.db") != periodRows(leanFile))
        state.SkipWithError("the import and the hand pass leave other rows in their files");
    const auto stored = reports::payroll::execution::reportRows(*fixture.inf, kPeriod);
    if (stored.size() != expected.size())
        state.SkipWithError("the import and the hand pass differ in their rows");
    for (const db::Record& r : stored) {
        const auto found = expected.find(
            {r["kpk"].decimal().rounded(0).mantissa(), r["kdo"].decimal().rounded(0).mantissa()});
        if (found == expected.end()) {
            state.SkipWithError("the import has a row the hand pass lacks");
            break;
        }
        // n18 is not in this list because byHand leaves it at zero and only writeByHand fills it;
        // the comparison of the two files above covers it.
        for (int n : {4, 5, 6, 7, 9, 16, 17, 19, 20})
            if (r["n" + std::to_string(n)].decimal().rescaled(2).mantissa() != found->second.n[n]) {
                state.SkipWithError(("the import and the hand pass differ in n" + std::to_string(n)).c_str());
                return;
            }
    }
    state.SetItemsProcessed(state.iterations() * (kPostings + kBalances));
}
BENCHMARK(BM_ExecutionImportAgainstRawPass)->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
