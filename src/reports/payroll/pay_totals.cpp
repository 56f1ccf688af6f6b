/*
 * Recalculates the rows of a staff-pay report and stores what changed. totalPayReport fetches the
 * rows, has computePayRows work on them in memory, runs the caller's last step and writes the
 * differing cells. Inside computePayRows the formula texts are swapped for the evaluator's form,
 * evaluated, put back, and only then are the category totals summed from the results. Row
 * positions link the kept texts and the earlier copies to the rows, so the order of rows has to
 * hold throughout.
 */
#include "reports/payroll/pay_totals.h"

#include <algorithm>

#include "platform/db/transaction.h"
#include "reports/payroll/plus_list.h"

namespace pelt::reports::payroll {
namespace {

namespace formula = framework::formula;

constexpr const char* kTermPrefix = "s";

// Formula cells, totals and addends, each listed once. totalPayReport compares and stores only
// these, so a change the last step makes to another field stays in memory.
std::vector<std::string> cellsOf(const PayArithmetic& arithmetic) {
    std::vector<std::string> cells;
    const auto add = [&](const std::string& cell) {
        if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    };
    for (const FormulaCells& f : arithmetic.formulas)
        for (const std::string& cell : f.cells) add(cell);
    for (const CategoryTotal& t : arithmetic.totals) {
        add(t.total);
        for (const std::string& cell : t.addends) add(cell);
    }
    return cells;
}

// One formula text serves several cells: it is bound once per cell, with the term prefix pointing
// at that same cell. For cells a and b the text s1+s2 fills a from the a of rows 1 and 2, and b
// from their b. A named row that is absent counts as zero.
formula::FormBinder binderOf(const PayArithmetic& arithmetic, db::Table& table, int passes) {
    formula::PartBinder part{.name = arithmetic.part, .table = &table};
    for (const FormulaCells& f : arithmetic.formulas) {
        for (const std::string& cell : f.cells) {
            part.columns.push_back({cell, cell});
            part.formulas.push_back({f.formulaField, cell, {{kTermPrefix, cell}}});
        }
    }
    return {.parts = {std::move(part)},
            .steps = {{.part = 0, .plan = {.cycles = 1, .passes = passes, .firstWritingPass = 1}}},
            .options = {.absentRowIsZero = true, .formulaRows = formula::FormulaRowStart::Stored}};
}

// A formula text put aside while the evaluator reads its rewritten form.
struct KeptText {
    // `row` is an index into the fetched rows, not the number in `nstr`.
    std::size_t row, field;
    db::Value text;
};

// Rewrites each formula text as the evaluator reads it; a text of another form is emptied, so that
// its row is left alone, and listed. Gives the texts to put back.
std::vector<KeptText> prepareTexts(const PayArithmetic& arithmetic, std::vector<db::Record>& rows,
                                   std::vector<formula::FormulaFailure>& failures) {
    std::vector<KeptText> kept;
    if (rows.empty()) return kept;
    const db::Layout& layout = rows.front().layout();
    const std::size_t nstr = layout.at("nstr");
    for (const FormulaCells& f : arithmetic.formulas) {
        const std::size_t field = layout.at(f.formulaField);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            db::Value& text = rows[r].at(field);
            // A blank text means a row without a formula: it is neither rewritten nor reported.
            if (text.text().find_first_not_of(" \t\r\n") == std::string_view::npos) continue;
            // The copy is taken first because `text` refers to the cell itself and is overwritten
            // in both branches below.
            kept.push_back({r, field, text});
            if (const auto named = plusListRows(text.text())) {
                text = plusListFormula(*named, kTermPrefix);
            } else {
                // The failure takes the user's text before the cell is emptied, so the message
                // shows what was typed.
                failures.push_back({arithmetic.part, rows[r].at(nstr).decimal().rescaled(0).mantissa(),
                                    std::string(text.text()), kNotPlusList});
                text = std::string();
            }
        }
    }
    return kept;
}

// A category total by the positions of its fields.
struct TotalAt {
    std::size_t total;
    std::vector<std::size_t> addends;
};

// Addends 5, crossed and 7 give 12. Totals are worked out in declared order on the same row, so a
// total may use an earlier one as its addend, but would see the old value of a later one.
void applyCategoryTotals(const std::vector<TotalAt>& totals, db::Record& row) {
    for (const TotalAt& t : totals) {
        if (row.at(t.total).decimal().isCross()) continue;
        db::Decimal sum;
        for (std::size_t cell : t.addends)
            if (const db::Decimal value = row.at(cell).decimal(); !value.isCross()) sum += value;
        row.at(t.total) = sum;
    }
}

}  // namespace

formula::RunResult computePayRows(const PayArithmetic& arithmetic, db::Table& table,
                                  std::vector<db::Record>& rows, int passes) {
    std::vector<formula::FormulaFailure> failures;
    const std::vector<KeptText> kept = prepareTexts(arithmetic, rows, failures);
    // The rows are moved into the evaluator's list of parts and moved out again after the run;
    // until then `rows` must not be used.
    std::vector<std::vector<db::Record>> parts{std::move(rows)};
    formula::RunResult result = formula::computeFormulas(binderOf(arithmetic, table, passes), parts);
    rows = std::move(parts.front());
    // Restored by position, so the caller gets back the formulas as stored and never sees the
    // rewritten texts.
    for (const KeptText& k : kept) rows[k.row].at(k.field) = k.text;
    if (!rows.empty()) {
        // Field positions are looked up once, from the first row, which relies on all rows sharing
        // one layout.
        const db::Layout& layout = rows.front().layout();
        std::vector<TotalAt> totals;
        for (const CategoryTotal& t : arithmetic.totals) {
            TotalAt at{layout.at(t.total), {}};
            for (const std::string& cell : t.addends) at.addends.push_back(layout.at(cell));
            totals.push_back(std::move(at));
        }
        for (db::Record& row : rows) applyCategoryTotals(totals, row);
    }
    // Texts that could not be read as a sum of rows are listed ahead of the evaluator's own
    // failures.
    failures.insert(failures.end(), result.failures.begin(), result.failures.end());
    result.failures = std::move(failures);
    return result;
}

formula::RunResult totalPayReport(db::Table& table, const framework::report::ReportCondition& condition,
                                  const PayArithmetic& arithmetic, int passes, const RowsStep& last) {
    std::vector<db::Record> rows = table.fetch(condition.toQuery(table.decl(), "nstr"));
    // Compared with `rows` index by index below, so `last` may change cells but must not add,
    // remove or reorder rows.
    const std::vector<db::Record> before = rows;
    formula::RunResult result = computePayRows(arithmetic, table, rows, passes);
    if (last) last(rows);
    const std::vector<std::string> cells = cellsOf(arithmetic);
    db::Transaction tx(table.container());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        db::FieldValues changed;
        for (const std::string& cell : cells)
            if (!(rows[r][cell] == before[r][cell])) changed.emplace_back(cell, rows[r][cell]);
        // A row whose cells all kept their values is not written at all.
        if (!changed.empty()) table.update(rows[r].recno(), changed);
    }
    tx.commit();
    return result;
}

}  // namespace pelt::reports::payroll
