// Annex 5.1 of 1,000 rows (every tenth a formula row over the nine before it and the next formula row,
// 18 cells, two passes, then the category totals) totalled by the form's arithmetic, against the same
// sums hand-coded on the cells' mantissas in the same run: in memory, and read from and written to the
// table in plain SQLite; the cells of both are compared.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/support/attached_baseline.h"
#include "bench/support/baseline_ratio.h"
#include "bench/support/sqlite_statement.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "reports/payroll/pay_declaration.h"
#include "schema/report_schema.h"
#include "bench/support/scratch_path.h"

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
    Annex() : path(bench::scratchPath("pelt_bench_payroll.db")) {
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

constexpr std::int64_t kCross = -100;  // -1 at two decimals

// The same totalling by hand over the cells' mantissas (two decimals, `kCells` a row, in row order): two
// passes of the formula rows (a cross counts 0, a crossed result keeps its mark), then the three totals
// of every row. The named rows are worked out once.
void handCoded(std::vector<std::int64_t>& cells) {
    const auto at = [&](std::size_t r, std::size_t c) -> std::int64_t& { return cells[r * kCells + c]; };
    std::vector<std::int64_t> terms(cells.size());
    for (std::size_t k = 0; k < cells.size(); ++k) terms[k] = cells[k] == kCross ? 0 : cells[k];
    static const std::vector<std::vector<int>> named = [] {
        std::vector<std::vector<int>> all(kRows);
        for (int i = kEvery - 1; i < kRows; i += kEvery) all[static_cast<std::size_t>(i)] = namedBy(i);
        return all;
    }();
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = kEvery - 1; i < kRows; i += kEvery) {
            const auto r = static_cast<std::size_t>(i);
            for (std::size_t c = 0; c < kCells; ++c) {
                std::int64_t sum = 0;
                for (const int k : named[r]) sum += terms[static_cast<std::size_t>(k) * kCells + c];
                terms[r * kCells + c] = sum;
                if (at(r, c) != kCross) at(r, c) = sum;
            }
        }
    }
    for (std::size_t r = 0; r < cells.size() / kCells; ++r) {
        for (std::size_t kind = 0; kind < 3; ++kind) {
            std::int64_t& total = at(r, 15 + kind);
            if (total == kCross) continue;
            std::int64_t sum = 0;
            for (std::size_t g = 0; g < 5; ++g)
                if (const std::int64_t v = at(r, g * 3 + kind); v != kCross) sum += v;
            total = sum;
        }
    }
}

std::vector<std::int64_t> cellsOf(const std::vector<db::Record>& rows) {
    std::vector<std::int64_t> cells;
    for (const db::Record& r : rows)
        for (int c = 1; c <= kCells; ++c)
            cells.push_back(r[fmt::format("n{}", c)].decimal().rescaled(2).mantissa());
    return cells;
}

std::string cellColumns() {
    std::string out;
    for (int c = 1; c <= kCells; ++c) out += fmt::format("{}n{}", c == 1 ? "" : ", ", c);
    return out;
}

void BM_Annex51InMemory(benchmark::State& state) {
    Annex& a = annex();
    const std::vector<std::int64_t> start = cellsOf(a.rows);
    std::vector<db::Record> ours;
    std::vector<std::int64_t> theirs;
    bench::timeAgainstBaseline(
        state,
        [&] {
            ours = a.rows;
            theirs = start;
        },
        [&] { benchmark::DoNotOptimize(computePayRows(arithmetic(), *a.table, ours, {.passes = 2})); },
        [&] { handCoded(theirs); });
    // The last run of ours was undone by the baseline's preparation: both again, untimed.
    ours = a.rows;
    theirs = start;
    computePayRows(arithmetic(), *a.table, ours, {.passes = 2});
    handCoded(theirs);
    if (cellsOf(ours) != theirs) state.SkipWithError("the hand totalling gives other cells");
}

// The hand totalling over the table in plain SQLite: the rows read in number order, totalled, the
// changed rows written by record number in one transaction.
void BM_Annex51OverTable(benchmark::State& state) {
    Annex& a = annex();
    const bench::Connection plain(a.path);
    sqlite3* db = plain.db;
    const std::string read =
        fmt::format("SELECT _pelt_recno, {} FROM d_5_1 WHERE _pelt_deleted = 0 ORDER BY nstr", cellColumns());
    std::string write = "UPDATE d_5_1 SET ";
    for (int c = 1; c <= kCells; ++c) write += fmt::format("{}n{} = ?{}", c == 1 ? "" : ", ", c, c);
    write += fmt::format(" WHERE _pelt_recno = ?{}", kCells + 1);
    const auto handOverTable = [&] {
        const std::vector<std::int64_t> stored = bench::integers(db, read);
        const std::size_t rows = stored.size() / (kCells + 1);
        std::vector<std::int64_t> cells;
        cells.reserve(rows * kCells);
        for (std::size_t r = 0; r < rows; ++r)
            cells.insert(cells.end(), stored.begin() + static_cast<std::ptrdiff_t>(r * (kCells + 1) + 1),
                         stored.begin() + static_cast<std::ptrdiff_t>((r + 1) * (kCells + 1)));
        const std::vector<std::int64_t> before = cells;
        handCoded(cells);
        bench::exec(db, "BEGIN");
        const bench::Statement update(db, write);
        for (std::size_t r = 0; r < rows; ++r) {
            const auto from = static_cast<std::ptrdiff_t>(r * kCells);
            if (std::equal(cells.begin() + from, cells.begin() + from + kCells, before.begin() + from))
                continue;
            for (int c = 0; c < kCells; ++c)
                sqlite3_bind_int64(update.get(), c + 1, cells[r * kCells + static_cast<std::size_t>(c)]);
            sqlite3_bind_int64(update.get(), kCells + 1, stored[r * (kCells + 1)]);
            update.step();
            update.reset();
        }
        bench::exec(db, "COMMIT");
    };
    const framework::report::ReportCondition all;
    // Both start from the stored cells as the fixture wrote them.
    const std::vector<db::Record> start = a.rows;
    const auto restore = [&] {
        db::Transaction tx(*a.container);
        for (const db::Record& r : start) {
            db::FieldValues values;
            for (int c = 1; c <= kCells; ++c)
                values.emplace_back(fmt::format("n{}", c), r[fmt::format("n{}", c)]);
            a.table->update(r.recno(), values);
        }
        tx.commit();
    };
    bench::timeAgainstBaseline(
        state, restore,
        [&] { benchmark::DoNotOptimize(totalPayReport(*a.table, all, arithmetic(), {.passes = 2})); },
        handOverTable);
    const std::string stored = fmt::format("SELECT {} FROM d_5_1 ORDER BY nstr", cellColumns());
    restore();
    totalPayReport(*a.table, all, arithmetic(), {.passes = 2});
    const std::vector<std::int64_t> ours = bench::integers(db, stored);
    restore();
    handOverTable();
    if (bench::integers(db, stored) != ours) state.SkipWithError("the hand totalling stores other cells");
}

BENCHMARK(BM_Annex51InMemory)->Apply(bench::manualMilliseconds);
BENCHMARK(BM_Annex51OverTable)->Apply(bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
