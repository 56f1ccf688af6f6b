#pragma once
// What one staff-pay report form is: its table and row book, its cells, its arithmetic, the rows it
// adds beside the book's and how the subordinates' rows are merged.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/payroll/pay_totals.h"

namespace pelt::reports::payroll {

// A row the form adds after the book's rows when the report lacks its number.
struct FixedRow {
    std::int64_t nstr = 0;
    std::string cname;
    std::string formula = {};
    bool bold = false;
    db::FieldValues extra = {};
};

// First form: every subordinate row is merged into every own row of its number, the formulas being
// evaluated first. Second form: an empty report is filled from the book first, and each own row takes
// only the first subordinate row of its number.
enum class MergeOrder { EveryOwnRow, FirstMatch };

// One grid column of the window.
struct PayColumn {
    std::string field, header;
    bool editable = true;
};

struct PayDeclaration {
    std::string formName;  // also the report table's name
    std::string book;
    std::string caption;  // the window's
    std::vector<PayColumn> columns;
    std::vector<std::string> cells;
    PayArithmetic arithmetic;
    // Book field, report field: what a row from the book copies.
    std::vector<std::pair<std::string, std::string>> bookCopies;
    MergeOrder merge = MergeOrder::EveryOwnRow;
    // The rows after the book's, for a report of that date.
    std::function<std::vector<FixedRow>(const text::Date& date)> fixedRows;
    // The cells of a row from the book, by its number; unset: every cell 0.
    std::function<db::FieldValues(std::int64_t nstr)> startCells = {};
    // After the totals: a step reading the report's other tables (the container holds them).
    std::function<RowsStep(db::Table& report, const framework::report::ReportCondition& condition)> lastStep =
        {};
};

// The forms: "d_5", "d_5_1", "d_6", "dr_5_1", "dr_6"; std::out_of_range for another name.
const PayDeclaration& payDeclaration(std::string_view formName);
std::vector<std::string> payFormNames();

}  // namespace pelt::reports::payroll
