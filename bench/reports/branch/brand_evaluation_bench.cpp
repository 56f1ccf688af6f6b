// The brand report of a date with 200 brand rows and a formula in each of the 154 value columns of every
// row: its evaluation (five passes, the write-back evaluation and the changed cells written) against a
// lean pass written without the program's code: the same formulas hand-coded on integer cents over plain
// SQLite, read and written the same way. Both start from the same stored values and must leave the same
// values, compared in the run. "ratio" is ours over the baseline.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "reports/branch/brand_map.h"
#include "reports/branch/brand_report.h"
#include "reports/branch/report_dates.h"
#include "schema/report_schema.h"
#include "shell/core/data_folders.h"
#include "support/attached_baseline.h"
#include "support/baseline_ratio.h"

namespace {

namespace stdfs = std::filesystem;
using namespace pelt;
using namespace pelt::reports::branch;

constexpr int kRows = 200;
constexpr text::Date kDay{2009, 5, 31};
constexpr std::size_t kValues = 154;

// The formula of value column i of every row, by kind: each reads the column before it in the row (the
// first reads the last, of the pass before) and one previous-year input or the cell a1.
enum class Kind { Mean, Less, Ratio, HalfPlusA1 };
Kind kindOf(std::size_t i) { return static_cast<Kind>(i % 4); }
std::size_t before(std::size_t i) { return (i + kValues - 1) % kValues; }
std::size_t inputOf(std::size_t i) { return i % brandInputs().size(); }

std::string formulaText(std::size_t i, int n) {
    const auto values = brandValues();
    const auto map = brandLetterMap();
    const std::string x = fmt::format("{}{}", map[static_cast<std::size_t>(values[before(i)].k - 1)].code, n);
    const std::string y = fmt::format("{}{}", brandInputs()[inputOf(i)].code, n);
    switch (kindOf(i)) {
        case Kind::Mean:
            return fmt::format("({} + {})/2", x, y);
        case Kind::Less:
            return fmt::format("{} - {}", x, y);
        case Kind::Ratio:
            return fmt::format("iif({0}==0, 0, {1}/{0})", y, x);
        case Kind::HalfPlusA1:
            return fmt::format("{}*0.5 + a1", x);
    }
    return {};
}

struct Fixture {
    stdfs::path root;
    std::unique_ptr<db::Container> db;

    Fixture() {
        char pattern[] = "/tmp/pelt_bench_XXXXXX";
        root = mkdtemp(pattern);
        schema::db_regeneration_otr(root / shell::kBranchFolder);
        db = std::make_unique<db::Container>(shell::branchDatabaseOf(root));
        db::Transaction transaction(*db);
        auto book = db::Table::stored(*db, "marka_spr");
        auto report = db::Table::stored(*db, "marka_vuz");
        const auto values = brandValues();
        for (int n = 1; n <= kRows; ++n) {
            const std::string key = fmt::format("_M{:08}", n);
            db::FieldValues row = {{"pkey", key}, {"nstr", db::Decimal(n)}, {"cname", "Марка"}};
            for (std::size_t i = 0; i < kValues; ++i)
                row.emplace_back(std::string(values[i].memo), formulaText(i, n));
            book.insert(row);
            // one row of last year's quarter, its own period figure whether a column adds or is weighted
            db::FieldValues last = {{"marka_spr", key}, {"datvz", db::DateText{"2008-05-31"}}, {"nstr", n}};
            for (const auto& input : brandInputSums())
                last.emplace_back(std::string(input.summed),
                                  db::Decimal(2 + (n + static_cast<int>(input.name.size())) % 7));
            report.insert(last);
            report.insert(
                db::FieldValues{{"marka_spr", key}, {"datvz", db::DateText{"2009-05-31"}}, {"nstr", n}});
        }
        transaction.commit();
        reset();
    }
    ~Fixture() {
        db.reset();
        stdfs::remove_all(root);
    }

    // Every value of the date back to its seed.
    void reset() {
        auto report = db::Table::stored(*db, "marka_vuz");
        db::Transaction transaction(*db);
        for (const auto& row : report.fetch(rowsOfDate(kDay))) {
            db::FieldValues seeded;
            for (std::size_t i = 0; i < kValues; ++i)
                seeded.emplace_back(std::string(brandValues()[i].field),
                                    db::Decimal(static_cast<int>((i * 7 + row["nstr"].integer()) % 50)));
            report.update(row.recno(), seeded);
        }
        transaction.commit();
    }

    std::vector<db::Record> stored() const {
        return db::Table::stored(*db, "marka_vuz")
            .fetch({.where = rowsOfDate(kDay).where, .params = rowsOfDate(kDay).params, .order = "pkey"});
    }
};

__extension__ typedef __int128 Wide;

// num / den rounded half away from zero.
Wide roundedQuotient(Wide num, Wide den) {
    Wide q = num / den, r = num % den;
    if (r < 0) r = -r;
    if (2 * r >= (den < 0 ? -den : den)) q += (num < 0) != (den < 0) ? -1 : 1;
    return q;
}

// The lean pass's statements, made once as a window would keep them.
struct Lean {
    explicit Lean(const stdfs::path& file) : connection(file) {
        const auto values = brandValues();
        std::string columns, sums, assignments;
        for (std::size_t i = 0; i < kValues; ++i) {
            columns += fmt::format(", z.{}", values[i].field);
            assignments += fmt::format("{}{} = ?{}", i ? ", " : "", values[i].field, i + 1);
        }
        for (const auto& input : brandInputs()) sums += fmt::format(", SUM({})", input.summed);
        read = fmt::format(
            "SELECT z._pelt_recno, s.nstr, l.*{} FROM marka_vuz z JOIN marka_spr s ON s.pkey = z.marka_spr "
            "AND "
            "s._pelt_deleted = 0 LEFT JOIN (SELECT marka_spr{} FROM marka_vuz WHERE _pelt_deleted = 0 AND "
            "datvz "
            ">= '2008-04-01' AND datvz <= '2008-06-30' GROUP BY marka_spr) l ON l.marka_spr = z.marka_spr "
            "WHERE "
            "z._pelt_deleted = 0 AND z.datvz = '2009-05-31' ORDER BY s.nstr",
            columns, sums);
        write = fmt::format("UPDATE marka_vuz SET {} WHERE _pelt_recno = ?{}", assignments, kValues + 1);
    }
    bench::Connection connection;
    std::string read, write;
};

// The same evaluation by hand over plain SQLite, with each formula written out on the amounts' cents: the
// date's rows with their book numbers and last year's sums in one SELECT, five passes rounding each cell
// to cents, the write-back evaluation, the changed rows written in one transaction.
void handCoded(const Lean& lean) {
    sqlite3* db = lean.connection.db;
    constexpr std::size_t kInputs = 32;
    struct Row {
        std::int64_t recno;
        std::array<std::int64_t, kValues> cells, seeded;
        std::array<std::int64_t, kInputs> inputs;
    };
    std::vector<Row> rows;
    rows.reserve(kRows);
    {
        const bench::Statement st(db, lean.read);
        while (st.step()) {
            Row& row = rows.emplace_back();
            row.recno = sqlite3_column_int64(st.get(), 0);
            // column 2 is the brand key of last year's sums
            for (std::size_t i = 0; i < kInputs; ++i)
                row.inputs[i] = sqlite3_column_int64(st.get(), static_cast<int>(3 + i));
            for (std::size_t i = 0; i < kValues; ++i)
                row.cells[i] = sqlite3_column_int64(st.get(), static_cast<int>(3 + kInputs + i));
            row.seeded = row.cells;
        }
    }
    // At twelve decimals a quotient is rounded first, as the formulas' numbers do, then to cents.
    constexpr Wide kToTwelve = 10'000'000'000LL;
    const auto cell = [&](const Row& row, std::size_t i) -> std::int64_t {
        const std::int64_t x = row.cells[before(i)];
        const std::int64_t y = row.inputs[inputOf(i)];
        switch (kindOf(i)) {
            case Kind::Mean:
                return static_cast<std::int64_t>(roundedQuotient(Wide(x) + y, 2));
            case Kind::Less:
                return x - y;
            case Kind::Ratio:
                return y == 0 ? 0
                              : static_cast<std::int64_t>(roundedQuotient(
                                    roundedQuotient(Wide(x) * kToTwelve * 100, y), kToTwelve));
            case Kind::HalfPlusA1:
                return static_cast<std::int64_t>(
                    roundedQuotient(Wide(x) + 2 * Wide(rows.front().cells[0]), 2));
        }
        return 0;
    };
    for (int pass = 0; pass < 5; ++pass)
        for (Row& row : rows)
            for (std::size_t i = 0; i < kValues; ++i) row.cells[i] = cell(row, i);
    bench::exec(db, "BEGIN");
    const bench::Statement update(db, lean.write);
    std::array<std::int64_t, kValues> results{};
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < kValues; ++i) results[i] = cell(row, i);
        if (results == row.seeded) continue;
        for (std::size_t i = 0; i < kValues; ++i)
            sqlite3_bind_int64(update.get(), static_cast<int>(i + 1), results[i]);
        sqlite3_bind_int64(update.get(), static_cast<int>(kValues + 1), row.recno);
        update.step();
        update.reset();
    }
    bench::exec(db, "COMMIT");
}

void BM_BrandEvaluation(benchmark::State& state) {
    static Fixture fixture;
    db::Container& branch = *fixture.db;
    // the two ways give the same values
    fixture.reset();
    const auto failures = BrandReport(branch, kDay).evaluate().failures;
    if (!failures.empty()) {
        state.SkipWithError(fmt::format("{} failures, the first {} {} {}", failures.size(), failures[0].row,
                                        failures[0].formula, failures[0].reason)
                                .c_str());
        return;
    }
    const auto byEngine = fixture.stored();
    const Lean lean(shell::branchDatabaseOf(fixture.root));
    fixture.reset();
    handCoded(lean);
    const auto byHand = fixture.stored();
    for (std::size_t r = 0; r < byEngine.size(); ++r)
        for (const auto& value : brandValues())
            if (!(byEngine[r][value.field] == byHand[r][value.field])) {
                state.SkipWithError(fmt::format("{} of row {} differs: {} by the engine, {} by hand",
                                                value.field, byEngine[r]["nstr"].integer(),
                                                byEngine[r][value.field].toString(),
                                                byHand[r][value.field].toString())
                                        .c_str());
                return;
            }
    // the window keeps one report for its runs
    BrandReport report(branch, kDay);
    pelt::bench::timeAgainstBaseline(
        state, [&] { fixture.reset(); }, [&] { benchmark::DoNotOptimize(report.evaluate()); },
        [&] { handCoded(lean); });
}
BENCHMARK(BM_BrandEvaluation)->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
