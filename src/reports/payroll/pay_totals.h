#pragma once
// The totalling of a staff-pay report: the row formulas (sums of named rows, each named row once,
// a crossed cell counting 0, a crossed result keeping its mark), then the category totals of every
// row, then the form's own last step; the changed cells are written in one transaction.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/formula/run.h"
#include "framework/report/report_condition.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::reports::payroll {

// The formula text in `formulaField` fills each of `cells` from the same cells of the rows it names.
struct FormulaCells {
    std::string formulaField;
    std::vector<std::string> cells;
};

// `total` becomes the sum of `addends` (a crossed addend counts 0); a crossed total keeps its mark.
struct CategoryTotal {
    std::string total;
    std::vector<std::string> addends;
};

// How formula texts are read: sums of named rows (each once, the letter not examined), or the
// evaluator's own arithmetic over terms "s<row>".
enum class FormulaGrammar { PlusList, Arithmetic };

struct PayArithmetic {
    std::string part;  // names the report in the failure message
    std::vector<FormulaCells> formulas;
    std::vector<CategoryTotal> totals;
    FormulaGrammar grammar = FormulaGrammar::PlusList;
};

// One totalling: `passes` passes, each seeing the results of the rows before it and, of the rows after
// it, the stored cells (or 0 for formula rows with `fromZero`) in the first pass and the last pass's
// results later. With `bookFormulas` a row's formula is the book's of its number (none: a value row).
struct PayRun {
    int passes = 1;
    bool fromZero = false;
    const std::map<std::int64_t, std::string>* bookFormulas = nullptr;
};

// A step over the report's rows in memory after the totals.
using RowsStep = std::function<void(std::vector<db::Record>& rows)>;

// Why a formula of another form is left alone.
inline constexpr const char* kNotPlusList = "формула має бути сумою рядків, наприклад s1+s2+s3";

// The totalling in memory over rows of one report, in ascending row number. A formula of another form
// leaves its row as it was and is listed.
framework::formula::RunResult computePayRows(const PayArithmetic& arithmetic, db::Table& table,
                                             std::vector<db::Record>& rows, const PayRun& run);

// The same over the rows of `condition`, with `last` after the totals, written in one transaction.
framework::formula::RunResult totalPayReport(db::Table& table,
                                             const framework::report::ReportCondition& condition,
                                             const PayArithmetic& arithmetic, const PayRun& run,
                                             const RowsStep& last = {});

}  // namespace pelt::reports::payroll
