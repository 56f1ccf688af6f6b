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
    bool persons = false;  // a count of persons, printed whole
};

struct PayDeclaration {
    std::string formName;
    std::string table;  // the report table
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
    // Evaluations the sum button runs; formula rows start them from 0 (otherwise from their cells).
    int sumPasses = 2;
    bool formulaRowsFromZero = false;
    // The formulas are read from the book by row number at every evaluation, not from the report.
    bool formulasFromBook = false;
    // A report is one KPK's; otherwise the rows of the type and date whatever their KPK.
    bool byKpk = true;
    // Print layouts: with digit groups (MY_SEPARAT 1), without, and the subordinates' list.
    std::string layout = {}, plainLayout = {}, svodLayout = {};
    // The row's codes the subordinates' list carries after nstr ("type_id" sorts it by section first).
    std::vector<std::string> svodCodes = {};
    // The row current after "Додати списком": the one of this number, or else the one at this index
    // (none when the report is shorter).
    std::int64_t currentNumberAfterList = 0;
    int currentIndexAfterList = 0;
    // The sum button leaves the last row current (otherwise the first).
    bool lastRowAfterSum = false;
    // The code label shows the row's kod; otherwise it stays empty. The KPK label always shows the
    // form's KPK as a number.
    bool codeLabel = true;
    // The report generator's template of the word-processor document in the SAB folder; empty: none.
    std::string documentTemplate = {};
    // MyQuarter names the quarter ("перший квартал" ...) instead of its months.
    bool quarterWords = false;
    // After the totals: a step reading the report's other tables (the container holds them).
    std::function<RowsStep(db::Table& report, const framework::report::ReportCondition& condition)> lastStep =
        {};
};

// The forms: "d_5", "d_5_1", "d_6", "dr_5_1", "dr_6"; std::out_of_range for another name.
const PayDeclaration& payDeclaration(std::string_view formName);
std::vector<std::string> payFormNames();

}  // namespace pelt::reports::payroll
