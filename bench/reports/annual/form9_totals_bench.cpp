// Totalling a Form 9 of 1,000 rows (every fourth a formula of the three rows before it and a forward
// reference to the next formula row; three cycles of two passes; the book's formulas copied first) with its
// writes, against the same sums hand-coded over the same rows in the same run. Before each round the entered
// rows change, so that both write every formula row.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/report/report_condition.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "reports/annual/form9.h"
#include "schema/owned_tables.h"

namespace {

using namespace pelt;
namespace report = framework::report;

constexpr int kRows = 1000;
constexpr int kTerms = 4;

bool isFormulaRow(int i) { return i % 4 == 3; }
// The k-th term of row i's formula, by row index: the entered rows before it, then the next formula row.
int termOf(int i, int k) { return k == kTerms - 1 ? (i + 4) % kRows : (i + kRows - 1 - k) % kRows; }
bool negative(int k) { return k == 2; }
std::int64_t rowNumber(int i) { return 10 * (i + 1); }

std::string formulaOf(int i) {
    std::string text;
    for (int k = 0; k < kTerms; ++k)
        text += fmt::format("{}s{}", k == 0 ? "" : (negative(k) ? "-" : "+"), rowNumber(termOf(i, k)));
    return text;
}

db::TableDecl owned(std::string_view name) {
    const auto all = schema::ownedTables();
    return *std::ranges::find_if(all, [&](const db::TableDecl& d) { return d.name == name; });
}

struct Form {
    Form() : path(std::filesystem::temp_directory_path() / "pelt_bench_form9.db") {
        std::filesystem::remove(path);
        container = std::make_unique<db::Container>(path, db::OpenMode::Create);
        for (const char* name : {"form_dod22y", "d_22y_spr"}) db::ensureTable(*container, owned(name));
        table = std::make_unique<db::Table>(*container, owned("form_dod22y"));
        book = std::make_unique<db::Table>(*container, owned("d_22y_spr"));
        shown.add("datvz", db::DateText{"2012-12-31"}).add("kpk", -1).add("p_adi_tp", 1).add("d_m", 1);
        db::Transaction tx(*container);
        for (int i = 0; i < kRows; ++i) {
            table->insert(
                {{"datvz", db::DateText{"2012-12-31"}},
                 {"kpk", -1},
                 {"p_adi_tp", 1},
                 {"d_m", 1},
                 {"nstr", rowNumber(i)},
                 {"now_y", i % 50 == 0 ? db::Decimal(-1) : db::Decimal::fromMantissa(i * 137 + 5, 2)}});
            if (isFormulaRow(i)) book->insert({{"nstr", rowNumber(i)}, {"formula2", formulaOf(i)}});
        }
        tx.commit();
        reports::annual::form9Totals(*table, shown, *book);  // the formulas are in the report from now on
    }
    ~Form() {
        table.reset();
        book.reset();
        container.reset();
        std::filesystem::remove(path);
    }

    // New entered amounts, so that each round writes every formula row.
    void changeEnteredRows(int round) {
        db::Transaction tx(*container);
        for (const db::Record& r : table->fetch(shown.toQuery(table->decl(), "nstr"))) {
            const auto i = static_cast<int>(r["nstr"].decimal().rescaled(0).mantissa() / 10 - 1);
            if (!isFormulaRow(i) && i % 50 != 0)
                table->update(r.recno(), {{"now_y", db::Decimal::fromMantissa(i * 137 + round, 2)}});
        }
        tx.commit();
    }

    std::filesystem::path path;
    std::unique_ptr<db::Container> container;
    std::unique_ptr<db::Table> table, book;
    report::ReportCondition shown;
};

Form& form() {
    static Form f;
    return f;
}

// The same sums by hand: terms loaded from now_y each cycle (a cross as 0), two passes, a crossed
// formula cell keeping its mark; the changed cells written in one transaction.
void handCoded(Form& f) {
    std::vector<db::Record> rows = f.table->fetch(f.shown.toQuery(f.table->decl(), "nstr"));
    const std::vector<db::Record> before = rows;
    const std::size_t now = rows.front().layout().at("now_y");
    std::vector<db::Decimal> terms(rows.size());
    for (int cycle = 0; cycle < 3; ++cycle) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const db::Decimal cell = rows[i].at(now).decimal();
            terms[i] = cell.isCross() ? db::Decimal() : cell;
        }
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 3; i < kRows; i += 4) {
                db::Decimal sum;
                for (int k = 0; k < kTerms; ++k) {
                    const db::Decimal& t = terms[static_cast<std::size_t>(termOf(i, k))];
                    sum = negative(k) ? sum - t : sum + t;
                }
                terms[static_cast<std::size_t>(i)] = sum;
                db::Value& cell = rows[static_cast<std::size_t>(i)].at(now);
                if (!cell.decimal().isCross()) cell = sum.rescaled(2);
            }
        }
    }
    db::Transaction tx(*f.container);
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (!(rows[r].at(now) == before[r].at(now)))
            f.table->update(rows[r].recno(), {{"now_y", rows[r].at(now)}});
    tx.commit();
}

// Rounds of `total`, each after the entered rows have changed.
template <typename Total>
void rounds(benchmark::State& state, Total total) {
    Form& f = form();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.changeEnteredRows(++round);
        state.ResumeTiming();
        total(f);
    }
}

void BM_Form9Totals(benchmark::State& state) {
    rounds(state, [](Form& f) {
        benchmark::DoNotOptimize(reports::annual::form9Totals(*f.table, f.shown, *f.book));
    });
}

void BM_HandCoded(benchmark::State& state) { rounds(state, handCoded); }

BENCHMARK(BM_Form9Totals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandCoded)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
