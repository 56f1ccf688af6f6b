// A totalling of N rows (the argument) by row formulas: every fourth row a formula of 18 cells, one of
// them a forward reference, two passes. The baseline is the same sums hand-coded over the same rows in
// the same run: in memory, and read from and written to the table in one transaction (the formula
// rows' cells cleared before each, so that both write every result). "ratio" is ours over the baseline.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/support/baseline_ratio.h"
#include "framework/formula/run.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"

namespace {

using namespace pelt;
using namespace pelt::framework::formula;

constexpr int kCells = 18;

bool isFormulaRow(int i) { return i % 4 == 3; }
// The k-th cell of the formula of row i of `rows`, by index; the last is the next formula row.
int cellOf(int rows, int i, int k) {
    return k == kCells - 1 ? (i + 4) % rows : (i + rows - 1 - 4 * (k / 3) - k % 3) % rows;
}
bool negative(int k) { return k % 5 == 4; }

db::TableDecl decl() {
    using namespace db::fields;
    return {.name = "form", .fields = {N("nstr", 6, 0), M("formula2"), N("a", 16, 2)}, .tags = {"nstr"}};
}

std::string formulaOf(int rows, int i) {
    std::string text;
    for (int k = 0; k < kCells; ++k)
        text += fmt::format("{}s{}", k == 0 ? "" : (negative(k) ? "-" : "+"), 10 * (cellOf(rows, i, k) + 1));
    return text;
}

struct Form {
    explicit Form(int count)
        : size(count), path(std::filesystem::temp_directory_path() / fmt::format("pelt_bench_formula_{}.db", count)) {
        std::filesystem::remove(path);
        container = std::make_unique<db::Container>(path, db::OpenMode::Create);
        db::ensureTable(*container, decl());
        table = std::make_unique<db::Table>(*container, decl());
        db::Transaction tx(*container);
        for (int i = 0; i < size; ++i)
            table->insert({{"nstr", db::Decimal(10 * (i + 1))},
                           {"formula2", isFormulaRow(i) ? formulaOf(size, i) : std::string()},
                           {"a", i % 50 == 0 ? db::Decimal(-1) : db::Decimal::fromMantissa(i * 137 + 5, 2)}});
        tx.commit();
        binder = {.parts = {{.name = "1",
                             .table = table.get(),
                             .columns = {{"s", "a"}},
                             .formulas = {{"formula2", "s"}}}},
                  .steps = {{0, {}}}};
        rows = table->fetch();
    }
    ~Form() {
        table.reset();
        container.reset();
        std::filesystem::remove(path);
    }

    // The formula rows' cells back to 0, as before a first totalling.
    void clearResults() const {
        if (sqlite3_exec(container->handle(), "UPDATE form SET a = 0 WHERE formula2 <> ''", nullptr, nullptr,
                         nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(container->handle()));
    }

    int size;
    std::filesystem::path path;
    std::unique_ptr<db::Container> container;
    std::unique_ptr<db::Table> table;
    FormBinder binder;
    std::vector<db::Record> rows;
};

Form& formOf(std::int64_t rows) {
    static std::map<std::int64_t, std::unique_ptr<Form>> built;
    auto& slot = built[rows];
    if (!slot) slot = std::make_unique<Form>(static_cast<int>(rows));
    return *slot;
}

// The same totalling written by hand: terms loaded (a cross as 0, formula rows 0), two passes.
void handCoded(std::vector<db::Record>& rows) {
    const int size = static_cast<int>(rows.size());
    const std::size_t a = rows.front().layout().at("a");
    std::vector<db::Decimal> terms(rows.size());
    for (int i = 0; i < size; ++i) {
        const db::Decimal cell = rows[static_cast<std::size_t>(i)].at(a).decimal();
        terms[static_cast<std::size_t>(i)] = isFormulaRow(i) || cell.isCross() ? db::Decimal() : cell;
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 3; i < size; i += 4) {
            db::Decimal sum;
            for (int k = 0; k < kCells; ++k) {
                const db::Decimal& t = terms[static_cast<std::size_t>(cellOf(size, i, k))];
                sum = negative(k) ? sum - t : sum + t;
            }
            terms[static_cast<std::size_t>(i)] = sum;
            db::Value& cell = rows[static_cast<std::size_t>(i)].at(a);
            if (!cell.decimal().isCross()) cell = sum.rescaled(2);
        }
    }
}

void handCodedOverTable(const Form& f) {
    std::vector<db::Record> rows = f.table->fetch();
    const std::size_t a = rows.front().layout().at("a");
    std::vector<db::Value> before;
    before.reserve(rows.size());
    for (const db::Record& r : rows) before.push_back(r.at(a));
    handCoded(rows);
    db::Transaction tx(*f.container);
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (!(rows[r].at(a) == before[r])) f.table->update(rows[r].recno(), {{"a", rows[r].at(a)}});
    tx.commit();
}

// With `keepParsed`, as a form's repeated totallings run: the texts the first run parsed serve the next.
void BM_FormulasInMemory(benchmark::State& state, bool keepParsed) {
    const Form& f = formOf(state.range(0));
    ParsedFormulas parsed;
    bench::timeAgainstBaseline(
        state,
        [&] {
            std::vector<std::vector<db::Record>> rows{f.rows};
            benchmark::DoNotOptimize(computeFormulas(f.binder, rows, keepParsed ? &parsed : nullptr));
        },
        [&] {
            std::vector<db::Record> rows = f.rows;
            handCoded(rows);
            benchmark::DoNotOptimize(rows);
        });
}
BENCHMARK_CAPTURE(BM_FormulasInMemory, parsedEachRun, false)
    ->ArgName("rows")
    ->Arg(1000)
    ->Arg(10'000)
    ->Apply(pelt::bench::manualMilliseconds);
BENCHMARK_CAPTURE(BM_FormulasInMemory, parsedOnce, true)
    ->ArgName("rows")
    ->Arg(1000)
    ->Arg(10'000)
    ->Apply(pelt::bench::manualMilliseconds);

void BM_FormulasOverTable(benchmark::State& state) {
    const Form& f = formOf(state.range(0));
    bench::timeAgainstBaseline(
        state, [&] { f.clearResults(); }, [&] { benchmark::DoNotOptimize(runFormulas(f.binder)); },
        [&] { handCodedOverTable(f); });
}
BENCHMARK(BM_FormulasOverTable)
    ->ArgName("rows")
    ->Arg(1000)
    ->Arg(10'000)
    ->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
