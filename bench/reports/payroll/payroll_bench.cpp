// Annex 5.1 of 1,000 rows (every tenth a formula row over the nine before it and the next formula row,
// 18 cells, two passes, then the category totals) totalled by the form's arithmetic, against the same
// sums hand-coded over the same rows in the same run: in memory, and read from and written to the table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/support/baseline_ratio.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "reports/payroll/pay_declaration.h"
#include "schema/report_schema.h"

namespace {

using namespace pelt;
using namespace pelt::reports::payroll;

constexpr int kRows = 1000;
constexpr int kCells = 18;
constexpr int kEvery = 10;

bool isFormulaRow(int i) { return i % kEvery == kEvery - 1; }

// The rows a formula row names, by index: the nine before it and the next formula row.
std::vector<int> namedBy(int i) {
    std::vector<int> named;
    for (int k = i - kEvery + 1; k < i; ++k) named.push_back(k);
    if (i + kEvery < kRows) named.push_back(i + kEvery);
    return named;
}

std::string formulaOf(int i) {
    std::string text;
    for (int k : namedBy(i)) text += fmt::format("{}s{}", text.empty() ? "" : "+", k + 1);
    return text;
}

db::Decimal cellValue(int i, int c) {
    if ((i + c) % 37 == 0) return db::Decimal(-1);
    return db::Decimal::fromMantissa((i * 131 + c * 17) % 100000, 2);
}

struct Annex {
    Annex() : path(std::filesystem::temp_directory_path() / "pelt_bench_payroll.db") {
        std::filesystem::remove(path);
        container = std::make_unique<db::Container>(path, db::OpenMode::Create);
        const db::TableDecl& decl = *schema::reportSchema().find("d_5_1");
        db::ensureTable(*container, decl);
        table = std::make_unique<db::Table>(*container, decl);
        db::Transaction tx(*container);
        for (int i = 0; i < kRows; ++i) {
            db::FieldValues values = {{"nstr", i + 1},
                                      {"formula", isFormulaRow(i) ? formulaOf(i) : std::string()}};
            for (int c = 1; c <= kCells; ++c) values.emplace_back(fmt::format("n{}", c), cellValue(i, c));
            table->insert(values);
        }
        tx.commit();
        rows = table->fetch({.order = "nstr"});
    }
    ~Annex() {
        table.reset();
        container.reset();
        std::filesystem::remove(path);
    }

    std::filesystem::path path;
    std::unique_ptr<db::Container> container;
    std::unique_ptr<db::Table> table;
    std::vector<db::Record> rows;
};

Annex& annex() {
    static Annex a;
    return a;
}

const PayArithmetic& arithmetic() { return payDeclaration("d_5_1").arithmetic; }

// The same totalling by hand: two passes of the formula rows (a cross counts 0, a crossed result keeps
// its mark), then the three totals of every row.
void handCoded(std::vector<db::Record>& rows) {
    std::vector<std::size_t> at;
    for (int c = 1; c <= kCells; ++c) at.push_back(rows.front().layout().at(fmt::format("n{}", c)));
    std::vector<std::vector<db::Decimal>> terms(rows.size(), std::vector<db::Decimal>(kCells));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < kCells; ++c) {
            const db::Decimal cell = rows[r].at(at[static_cast<std::size_t>(c)]).decimal();
            terms[r][static_cast<std::size_t>(c)] = cell.isCross() ? db::Decimal() : cell;
        }
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = kEvery - 1; i < kRows; i += kEvery) {
            const auto r = static_cast<std::size_t>(i);
            for (std::size_t c = 0; c < kCells; ++c) {
                db::Decimal sum;
                for (int k : namedBy(i)) sum += terms[static_cast<std::size_t>(k)][c];
                terms[r][c] = sum;
                db::Value& cell = rows[r].at(at[c]);
                if (!cell.decimal().isCross()) cell = sum.rescaled(2);
            }
        }
    }
    for (db::Record& row : rows) {
        for (int kind = 0; kind < 3; ++kind) {
            db::Value& total = row.at(at[static_cast<std::size_t>(15 + kind)]);
            if (total.decimal().isCross()) continue;
            db::Decimal sum;
            for (int g = 0; g < 5; ++g)
                if (const db::Decimal v = row.at(at[static_cast<std::size_t>(g * 3 + kind)]).decimal();
                    !v.isCross())
                    sum += v;
            total = sum;
        }
    }
}

void BM_Annex51InMemory(benchmark::State& state) {
    Annex& a = annex();
    bench::timeAgainstBaseline(
        state,
        [&] {
            std::vector<db::Record> rows = a.rows;
            benchmark::DoNotOptimize(computePayRows(arithmetic(), *a.table, rows, 2));
        },
        [&] {
            std::vector<db::Record> rows = a.rows;
            handCoded(rows);
            benchmark::DoNotOptimize(rows);
        });
}

void BM_Annex51OverTable(benchmark::State& state) {
    Annex& a = annex();
    const framework::report::ReportCondition all;
    bench::timeAgainstBaseline(
        state, [&] { benchmark::DoNotOptimize(totalPayReport(*a.table, all, arithmetic(), 2)); },
        [&] {
            std::vector<db::Record> rows = a.table->fetch({.order = "nstr"});
            const std::vector<db::Record> before = rows;
            handCoded(rows);
            db::Transaction tx(*a.container);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                db::FieldValues changed;
                for (int c = 1; c <= kCells; ++c) {
                    const std::string field = fmt::format("n{}", c);
                    if (!(rows[r][field] == before[r][field])) changed.emplace_back(field, rows[r][field]);
                }
                if (!changed.empty()) a.table->update(rows[r].recno(), changed);
            }
            tx.commit();
        });
}

BENCHMARK(BM_Annex51InMemory)->Apply(bench::manualMilliseconds);
BENCHMARK(BM_Annex51OverTable)->Apply(bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
