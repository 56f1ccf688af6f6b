#pragma once
// The totalling of a staff-pay report: the row formulas (sums of named rows, each named row once,
// a crossed cell counting 0, a crossed result keeping its mark), then the category totals of every
// row, then the form's own last step; the changed cells are written in one transaction.
#include <functional>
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

struct PayArithmetic {
    std::string part;  // names the report in the failure message
    std::vector<FormulaCells> formulas;
    std::vector<CategoryTotal> totals;
};

// A step over the report's rows in memory after the totals.
using RowsStep = std::function<void(std::vector<db::Record>& rows)>;

// Why a formula of another form is left alone.
inline constexpr const char* kNotPlusList = "формула має бути сумою рядків, наприклад s1+s2+s3";

// The totalling in memory over rows of one report: `passes` passes of the formulas in ascending row
// number, each seeing the results of the rows before it and the stored cells of the rows after it.
// A formula of another form leaves its row as it was and is listed.
framework::formula::RunResult computePayRows(const PayArithmetic& arithmetic, db::Table& table,
                                             std::vector<db::Record>& rows, int passes);

// The same over the rows of `condition`, with `last` after the totals, written in one transaction.
framework::formula::RunResult totalPayReport(db::Table& table,
                                             const framework::report::ReportCondition& condition,
                                             const PayArithmetic& arithmetic, int passes,
                                             const RowsStep& last = {});

}  // namespace pelt::reports::payroll
