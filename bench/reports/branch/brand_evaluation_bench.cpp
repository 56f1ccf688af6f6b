// The brand report of a date with 200 brand rows and a formula in each of the 154 value columns of every
// row: its evaluation (five passes, the write-back evaluation and the changed cells written) against the
// same formulas hand-coded over the same rows, read and written the same way. Both start from the same
// stored values and must leave the same values.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/formula/exact.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "reports/branch/brand_map.h"
#include "reports/branch/brand_report.h"
#include "reports/branch/report_dates.h"
#include "schema/report_schema.h"
#include "shell/core/data_folders.h"
#include "support/baseline_ratio.h"

namespace {

namespace stdfs = std::filesystem;
using namespace pelt;
using namespace pelt::reports::branch;
using framework::formula::Exact;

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
            for (const char* date : {"2008-04-30", "2008-05-31"}) {
                db::FieldValues last = {{"marka_spr", key}, {"datvz", db::DateText{date}}, {"nstr", n}};
                for (const auto& input : brandInputSums())
                    last.emplace_back(std::string(input.summed),
                                      db::Decimal(2 + (n + static_cast<int>(input.name.size())) % 7));
                report.insert(last);
            }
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

Exact rounded(Exact value) { return Exact::fromDecimal(value.toDecimal(2)); }

// The same evaluation with each formula written out.
void handCoded(db::Container& branch) {
    auto report = db::Table::stored(branch, "marka_vuz");
    auto book = db::Table::stored(branch, "marka_spr");
    const auto values = brandValues();
    std::map<std::string, int, std::less<>> numbers;
    for (const auto& line : book.fetch({.fields = {"pkey", "nstr"}}))
        numbers.emplace(std::string(line["pkey"].text()),
                        static_cast<int>(line["nstr"].decimal().rescaled(0).mantissa()));
    const auto lastYear = previousYearSums(report, quarterYearBefore(kDay));
    struct Row {
        int nstr;
        std::int64_t recno;
        std::array<Exact, kValues> cells;
        std::array<Exact, kValues> seeded;
        std::vector<Exact> inputs;  // by brandInputs
    };
    std::vector<Row> rows;
    for (const auto& value : report.fetch(rowsOfDate(kDay))) {
        const auto number = numbers.find(value["marka_spr"].text());
        if (number == numbers.end()) continue;
        Row row{number->second, value.recno(), {}, {}, {}};
        for (std::size_t i = 0; i < kValues; ++i)
            row.cells[i] = Exact::fromDecimal(value[values[i].field].decimal());
        row.seeded = row.cells;
        const auto sums = lastYear.find(value["marka_spr"].text());
        for (const auto& input : brandInputs()) {
            std::size_t at = 0;
            while (brandInputSums()[at].name != input.name) ++at;
            row.inputs.push_back(sums == lastYear.end() ? Exact() : Exact::fromDecimal(sums->second[at]));
        }
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.nstr < b.nstr; });
    const Exact half = Exact::fromMantissa(500000000000LL);
    const Exact two = Exact::fromInteger(2);
    const auto cell = [&](const Row& row, std::size_t i) {
        const Exact x = row.cells[before(i)];
        const Exact y = row.inputs[inputOf(i)];
        switch (kindOf(i)) {
            case Kind::Mean:
                return Exact::divide(x + y, two);
            case Kind::Less:
                return x - y;
            case Kind::Ratio:
                return y.isZero() ? Exact() : Exact::divide(x, y);
            case Kind::HalfPlusA1:
                return x * half + rows.front().cells[0];
        }
        return Exact();
    };
    for (int pass = 0; pass < 5; ++pass)
        for (Row& row : rows)
            for (std::size_t i = 0; i < kValues; ++i) row.cells[i] = rounded(cell(row, i));
    db::Transaction transaction(branch);
    for (const Row& row : rows) {
        db::FieldValues changed;
        for (std::size_t i = 0; i < kValues; ++i) {
            const db::Decimal result = cell(row, i).toDecimal(2);
            if (!(Exact::fromDecimal(result) == row.seeded[i]))
                changed.emplace_back(std::string(values[i].field), result);
        }
        if (!changed.empty()) report.update(row.recno, changed);
    }
    transaction.commit();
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
    fixture.reset();
    handCoded(branch);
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
        [&] { handCoded(branch); });
}
BENCHMARK(BM_BrandEvaluation)->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
