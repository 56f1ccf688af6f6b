// A totalling of 1,000 rows by row formulas (every fourth row a formula of 18 cells, one of them a
// forward reference, two passes), against the same sums hand-coded over the same rows in the same run:
// in memory, and read from and written to the table in one transaction.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/formula/run.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"

namespace {

using namespace pelt;
using namespace pelt::framework::formula;

constexpr int kRows = 1000;
constexpr int kCells = 18;

bool isFormulaRow(int i) { return i % 4 == 3; }
// The k-th cell of the formula of row i, by index; the last is the next formula row.
int cellOf(int i, int k) {
    return k == kCells - 1 ? (i + 4) % kRows : (i + kRows - 1 - 4 * (k / 3) - k % 3) % kRows;
}
bool negative(int k) { return k % 5 == 4; }

db::TableDecl decl() {
    using namespace db::fields;
    return {.name = "form", .fields = {N("nstr", 6, 0), M("formula2"), N("a", 16, 2)}, .tags = {"nstr"}};
}

std::string formulaOf(int i) {
    std::string text;
    for (int k = 0; k < kCells; ++k)
        text += fmt::format("{}s{}", k == 0 ? "" : (negative(k) ? "-" : "+"), 10 * (cellOf(i, k) + 1));
    return text;
}

struct Form {
    Form() : path(std::filesystem::temp_directory_path() / "pelt_bench_formula.db") {
        std::filesystem::remove(path);
        container = std::make_unique<db::Container>(path, db::OpenMode::Create);
        db::ensureTable(*container, decl());
        table = std::make_unique<db::Table>(*container, decl());
        db::Transaction tx(*container);
        for (int i = 0; i < kRows; ++i)
            table->insert({{"nstr", db::Decimal(10 * (i + 1))},
                           {"formula2", isFormulaRow(i) ? formulaOf(i) : std::string()},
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

    std::filesystem::path path;
    std::unique_ptr<db::Container> container;
    std::unique_ptr<db::Table> table;
    FormBinder binder;
    std::vector<db::Record> rows;
};

Form& form() {
    static Form f;
    return f;
}

// The same totalling written by hand: terms loaded (a cross as 0, formula rows 0), two passes.
void handCoded(std::vector<db::Record>& rows) {
    const std::size_t a = rows.front().layout().at("a");
    std::vector<db::Decimal> terms(rows.size());
    for (int i = 0; i < kRows; ++i) {
        const db::Decimal cell = rows[static_cast<std::size_t>(i)].at(a).decimal();
        terms[static_cast<std::size_t>(i)] = isFormulaRow(i) || cell.isCross() ? db::Decimal() : cell;
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 3; i < kRows; i += 4) {
            db::Decimal sum;
            for (int k = 0; k < kCells; ++k) {
                const db::Decimal& t = terms[static_cast<std::size_t>(cellOf(i, k))];
                sum = negative(k) ? sum - t : sum + t;
            }
            terms[static_cast<std::size_t>(i)] = sum;
            db::Value& cell = rows[static_cast<std::size_t>(i)].at(a);
            if (!cell.decimal().isCross()) cell = sum.rescaled(2);
        }
    }
}

void BM_FormulasInMemory(benchmark::State& state) {
    Form& f = form();
    for (auto _ : state) {
        std::vector<std::vector<db::Record>> rows{f.rows};
        benchmark::DoNotOptimize(computeFormulas(f.binder, rows));
    }
}

void BM_HandCodedInMemory(benchmark::State& state) {
    Form& f = form();
    for (auto _ : state) {
        std::vector<db::Record> rows = f.rows;
        handCoded(rows);
        benchmark::DoNotOptimize(rows);
    }
}

void BM_FormulasOverTable(benchmark::State& state) {
    Form& f = form();
    for (auto _ : state) benchmark::DoNotOptimize(runFormulas(f.binder));
}

void BM_HandCodedOverTable(benchmark::State& state) {
    Form& f = form();
    for (auto _ : state) {
        std::vector<db::Record> rows = f.table->fetch();
        const std::vector<db::Record> before = rows;
        handCoded(rows);
        db::Transaction tx(*f.container);
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (!(rows[r]["a"] == before[r]["a"])) f.table->update(rows[r].recno(), {{"a", rows[r]["a"]}});
        tx.commit();
    }
}

BENCHMARK(BM_FormulasInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandCodedInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormulasOverTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandCodedOverTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
