// Totalling a Form 9 of 1,000 rows (every fourth a formula of the three rows before it and a forward
// reference to the next formula row; three cycles of two passes; the book's formulas copied first) with its
// writes, against a lean pass written without the program's code (plain SQLite, integers, the same sums
// written out) in the same run; the stored results of both are compared. Both start from the same report,
// whose entered rows changed after its last totals, so that both write every formula row. "ratio" is ours
// over the baseline.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/support/attached_baseline.h"
#include "bench/support/baseline_ratio.h"
#include "framework/report/report_condition.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "reports/annual/form9.h"
#include "schema/owned_tables.h"
#include "bench/support/scratch_path.h"

namespace {

using namespace pelt;
namespace report = framework::report;

constexpr int kRows = 1000;
constexpr int kTerms = 4;

bool isFormulaRow(int i) { return i % 4 == 3; }
// The k-th term of row i's formula, by row index: the entered rows before it, then the next formula row.
int termOf(int i, int k) { return k == kTerms - 1 ? (i + 4) % kRows : (i + kRows - 1 - k) % kRows; }
bool negative(int k) { return k == 2; }
std::int64_t rowNumber(int i) { return i + 1; }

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
    Form() : path(bench::scratchPath("pelt_bench_form9.db")) {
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
        changeEnteredRows(1);
        bench::exec(container->handle(), "CREATE TABLE form9_start AS SELECT * FROM form_dod22y");
    }
    ~Form() {
        table.reset();
        book.reset();
        container.reset();
        std::filesystem::remove(path);
    }

    // The report as it started: new entered amounts under the totals of the old ones, so that each run
    // writes every formula row.
    void restart() const {
        bench::exec(
            container->handle(),
            "BEGIN; DELETE FROM form_dod22y; INSERT INTO form_dod22y SELECT * FROM form9_start; COMMIT");
    }

    void changeEnteredRows(int round) {
        db::Transaction tx(*container);
        for (const db::Record& r : table->fetch(shown.toQuery(table->decl(), "nstr"))) {
            const auto i = static_cast<int>(r["nstr"].decimal().rescaled(0).mantissa() - 1);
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

// The same work by hand over plain SQLite: the book's formulas copied where the report's differ, terms
// loaded from now_y each cycle (a cross as 0), two passes, a crossed formula cell keeping its mark; the
// changed cells written in one transaction.
void handCoded(sqlite3* db) {
    constexpr std::int64_t kCross = -100;  // -1 at two decimals
    struct Row {
        std::int64_t recno, nstr, now;
        std::string formula, formula2;
    };
    bench::exec(db, "BEGIN");
    std::vector<Row> rows;
    rows.reserve(kRows);
    {
        const bench::Statement st(
            db,
            "SELECT _pelt_recno, nstr, now_y, formula, formula2 FROM form_dod22y WHERE "
            "_pelt_deleted = 0 AND datvz = '2012-12-31' AND kpk = -1 AND p_adi_tp = 1 AND "
            "d_m = 1 ORDER BY nstr");
        const auto text = [&](int c) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), c));
            return std::string(t == nullptr ? "" : t);
        };
        while (st.step())
            rows.push_back({sqlite3_column_int64(st.get(), 0), sqlite3_column_int64(st.get(), 1),
                            sqlite3_column_int64(st.get(), 2), text(3), text(4)});
    }
    {
        const bench::Statement book(db,
                                    "SELECT nstr, formula, formula2 FROM d_22y_spr WHERE _pelt_deleted = 0");
        const bench::Statement update(
            db, "UPDATE form_dod22y SET formula = ?1, formula2 = ?2 WHERE _pelt_recno = ?3");
        while (book.step()) {
            const std::int64_t nstr = sqlite3_column_int64(book.get(), 0);
            const auto at = std::lower_bound(rows.begin(), rows.end(), nstr,
                                             [](const Row& r, std::int64_t n) { return r.nstr < n; });
            if (nstr > 1000 || at == rows.end() || at->nstr != nstr) continue;
            const auto* formula = reinterpret_cast<const char*>(sqlite3_column_text(book.get(), 1));
            const auto* formula2 = reinterpret_cast<const char*>(sqlite3_column_text(book.get(), 2));
            if (at->formula == (formula ? formula : "") && at->formula2 == (formula2 ? formula2 : ""))
                continue;
            sqlite3_bind_text(update.get(), 1, formula, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(update.get(), 2, formula2, -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(update.get(), 3, at->recno);
            update.step();
            update.reset();
        }
    }
    std::vector<std::int64_t> cells(rows.size()), terms(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) cells[i] = rows[i].now;
    for (int cycle = 0; cycle < 3; ++cycle) {
        for (std::size_t i = 0; i < rows.size(); ++i) terms[i] = cells[i] == kCross ? 0 : cells[i];
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 3; i < kRows; i += 4) {
                std::int64_t sum = 0;
                for (int k = 0; k < kTerms; ++k) {
                    const std::int64_t t = terms[static_cast<std::size_t>(termOf(i, k))];
                    sum = negative(k) ? sum - t : sum + t;
                }
                terms[static_cast<std::size_t>(i)] = sum;
                if (cells[static_cast<std::size_t>(i)] != kCross) cells[static_cast<std::size_t>(i)] = sum;
            }
    }
    const bench::Statement update(db, "UPDATE form_dod22y SET now_y = ?1 WHERE _pelt_recno = ?2");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (cells[r] == rows[r].now) continue;
        sqlite3_bind_int64(update.get(), 1, cells[r]);
        sqlite3_bind_int64(update.get(), 2, rows[r].recno);
        update.step();
        update.reset();
    }
    bench::exec(db, "COMMIT");
}

// The report's amounts and formulas in row order.
std::vector<std::string> storedRows(sqlite3* db) {
    const bench::Statement st(db, "SELECT nstr, now_y, formula2 FROM form_dod22y ORDER BY nstr");
    std::vector<std::string> out;
    while (st.step()) {
        const auto* formula = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 2));
        out.push_back(fmt::format("{} {} {}", sqlite3_column_int64(st.get(), 0),
                                  sqlite3_column_int64(st.get(), 1), formula == nullptr ? "" : formula));
    }
    return out;
}

void BM_Form9Totals(benchmark::State& state) {
    Form& f = form();
    bench::Connection lean(f.path);
    const auto ours = [&] {
        const auto result = reports::annual::form9Totals(*f.table, f.shown, *f.book);
        if (!result.failures.empty()) throw std::runtime_error(result.message());
    };
    bench::timeAgainstBaseline(
        state, [&] { f.restart(); }, ours, [&] { handCoded(lean.db); });
    f.restart();
    ours();
    const auto byOurs = storedRows(lean.db);
    f.restart();
    handCoded(lean.db);
    if (storedRows(lean.db) != byOurs) state.SkipWithError("the totals differ");
}
BENCHMARK(BM_Form9Totals)->Apply(bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
