// A totalling of N rows (the argument) by row formulas: every fourth row a formula of 18 cells, one of
// them a forward reference, two passes. The baseline is the same sums hand-coded on the cells'
// mantissas in the same run: in memory, and read from and written to the table in plain SQLite in one
// transaction (the formula rows' cells cleared before each, so that both write every result); the
// cells of both are compared. "ratio" is ours over the baseline.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/support/attached_baseline.h"
#include "bench/support/baseline_ratio.h"
#include "bench/support/sqlite_statement.h"
#include "framework/formula/run.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "bench/support/scratch_path.h"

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
        : size(count),
          path(bench::scratchPath(fmt::format("pelt_bench_formula_{}.db", count))) {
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

constexpr std::int64_t kCross = -100;  // -1 at two decimals

// The same totalling written by hand over the cells' mantissas (two decimals): terms loaded (a cross
// as 0, formula rows 0), two passes, the results put into the formula rows' cells but a crossed one.
void handCoded(std::vector<std::int64_t>& cells) {
    const int size = static_cast<int>(cells.size());
    std::vector<std::int64_t> terms(cells.size());
    for (int i = 0; i < size; ++i) {
        const std::int64_t cell = cells[static_cast<std::size_t>(i)];
        terms[static_cast<std::size_t>(i)] = isFormulaRow(i) || cell == kCross ? 0 : cell;
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 3; i < size; i += 4) {
            std::int64_t sum = 0;
            for (int k = 0; k < kCells; ++k) {
                const std::int64_t t = terms[static_cast<std::size_t>(cellOf(size, i, k))];
                sum = negative(k) ? sum - t : sum + t;
            }
            terms[static_cast<std::size_t>(i)] = sum;
            std::int64_t& cell = cells[static_cast<std::size_t>(i)];
            if (cell != kCross) cell = sum;
        }
    }
}

// The cells of `a` of the records, as mantissas at two decimals.
std::vector<std::int64_t> cellsOf(const std::vector<db::Record>& rows) {
    std::vector<std::int64_t> cells;
    for (const db::Record& r : rows) cells.push_back(r["a"].decimal().rescaled(2).mantissa());
    return cells;
}

// The same over the table in plain SQLite: the cells read in record order, totalled, the changed ones
// written by record number in one transaction.
void handCodedOverTable(sqlite3* db) {
    const std::vector<std::int64_t> read =
        bench::integers(db, "SELECT _pelt_recno, a FROM form WHERE _pelt_deleted = 0 ORDER BY _pelt_recno");
    std::vector<std::int64_t> cells(read.size() / 2);
    for (std::size_t r = 0; r < cells.size(); ++r) cells[r] = read[2 * r + 1];
    handCoded(cells);
    bench::exec(db, "BEGIN");
    const bench::Statement update(db, "UPDATE form SET a = ?1 WHERE _pelt_recno = ?2");
    for (std::size_t r = 0; r < cells.size(); ++r) {
        if (cells[r] == read[2 * r + 1]) continue;
        sqlite3_bind_int64(update.get(), 1, cells[r]);
        sqlite3_bind_int64(update.get(), 2, read[2 * r]);
        update.step();
        update.reset();
    }
    bench::exec(db, "COMMIT");
}

// With `keepParsed`, as a form's repeated totallings run: the texts the first run parsed serve the next.
void BM_FormulasInMemory(benchmark::State& state, bool keepParsed) {
    const Form& f = formOf(state.range(0));
    ParsedFormulas parsed;
    const std::vector<std::int64_t> start = cellsOf(f.rows);
    std::vector<std::vector<db::Record>> ours;
    std::vector<std::int64_t> theirs;
    bench::timeAgainstBaseline(
        state,
        [&] {
            ours = {f.rows};
            theirs = start;
        },
        [&] { benchmark::DoNotOptimize(computeFormulas(f.binder, ours, keepParsed ? &parsed : nullptr)); },
        [&] { handCoded(theirs); });
    ours = {f.rows};
    theirs = start;
    computeFormulas(f.binder, ours, nullptr);
    handCoded(theirs);
    if (cellsOf(ours.front()) != theirs) state.SkipWithError("the hand totalling gives other cells");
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
    const bench::Connection plain(f.path);
    sqlite3* db = plain.db;
    bench::timeAgainstBaseline(
        state, [&] { f.clearResults(); }, [&] { benchmark::DoNotOptimize(runFormulas(f.binder)); },
        [&] { handCodedOverTable(db); });
    const char* const stored = "SELECT a FROM form ORDER BY _pelt_recno";
    f.clearResults();
    runFormulas(f.binder);
    const std::vector<std::int64_t> ours = bench::integers(db, stored);
    f.clearResults();
    handCodedOverTable(db);
    if (bench::integers(db, stored) != ours) state.SkipWithError("the hand totalling stores other cells");
}
BENCHMARK(BM_FormulasOverTable)
    ->ArgName("rows")
    ->Arg(1000)
    ->Arg(10'000)
    ->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
