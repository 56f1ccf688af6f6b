// The wage-expenditure execution import over 200,000 postings and 20,000 balances, as the import dialog
// runs it: the four tables read and checked, the report's rows replaced in one transaction. The baseline
// is a lean pass written by hand over the raw record bytes of the same files: only the fields used, read
// at their offsets, summed in flat maps. The rows of both are compared; "ratio" is the import's time over
// the baseline's.
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/support/baseline_ratio.h"
#include "bench/support/payroll_folder.h"
#include "bench/support/raw_dbf.h"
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
constexpr int kDepartments = 40;
const reports::payroll::execution::InfPeriod kPeriod{{2026, 1, 1}, {2026, 6, 30}};

dbf::Value day(int y, int m, int d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                       std::chrono::day(static_cast<unsigned>(d))};
}
dbf::Value cents(std::int64_t c) { return db::Decimal::fromMantissa(c, 2); }
dbf::Value whole(std::int64_t v) { return db::Decimal(v); }

// Lists 1 (n5), 2 (n6), 3 (n7), 5 (n9) and 12 (n7 again); both funds; two accounts.
std::vector<std::string> settings() {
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
            for (int k = 1; k <= 10; ++k)
                w->append({{"kist", whole(k)},
                           {"fond", whole(k % 2)},
                           {"kfk", whole(k == 10 ? 0 : 2201160 + k % 3)}});
            w->finish();
        }
        {
            auto w = table("balans");
            for (int i = 0; i < kPostings; ++i) {
                const bool charges = i % 5 == 0;
                static const char* const kAccounts[] = {"651", "652", "311", "801"};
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
    std::array<std::int64_t, 23> n{};  // cents
};
using Rows = std::map<std::pair<std::int64_t, std::int64_t>, Row>;

Rows byHand(const std::filesystem::path& folder) {
    constexpr int S = 20260101, E = 20260630;
    std::set<std::int64_t> departments;
    {
        const RawTable t(folder / "sotd.dbf");
        const auto kdo = t.field("kdo");
        for (std::size_t i = 0; i < t.records(); ++i)
            if (*t.record(i) != '*') departments.insert(bench::mantissaAt(t.record(i), kdo, 0));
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
            if (!departments.contains(dept) || !sources.contains(bench::mantissaAt(r, stat, 0)) ||
                code == 0 || posted < S || posted > E)
                continue;
            const bool credit = listed(bench::textAt(r, bskre), bench::textAt(r, sskre));
            const std::int64_t op = bench::mantissaAt(r, kdnu, 0);
            const bool charges = kekv == 2120 && (op == 66100 || op == 66102) &&
                                 (credit || listed(bench::textAt(r, bsdeb), bench::textAt(r, ssdeb)));
            if (kekv != 2111 && !charges) continue;
            Row& row = rows[{code, dept}];
            const std::int64_t amount = bench::mantissaAt(r, summe, 2);
            if (charges) {
                row.n[credit ? 16 : 19] += amount;
                continue;
            }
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
            const auto row = rows.find({source->second.second, bench::mantissaAt(r, kdo, 0)});
            if (row != rows.end())
                row->second.n[19] += bench::mantissaAt(r, deb, 2) - bench::mantissaAt(r, kre, 2);
        }
    }
    for (auto it = rows.begin(); it != rows.end();) {
        auto& n = it->second.n;
        for (int c = 5; c <= 15; ++c) n[4] += n[c];
        n[17] = n[4] + n[16];
        n[20] = n[4] + n[19];
        it = n[4] == 0 && n[17] == 0 && n[20] == 0 ? rows.erase(it) : std::next(it);
    }
    return rows;
}

void BM_ExecutionImportAgainstRawPass(benchmark::State& state) {
    Fixture fixture;
    Rows expected;
    bench::timeAgainstBaseline(
        state, [] {},
        [&] {
            const auto result = reports::payroll::execution::runInfImport(*fixture.inf, kPeriod, kPeriod,
                                                                          settings(), fixture.ini);
            if (result.stop) state.SkipWithError(result.stop->text.c_str());
        },
        [&] { expected = byHand(fixture.folder); });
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
