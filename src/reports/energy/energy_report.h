#pragma once
// One energy report (a date and a KPK of one layout's table) over the organisation's row book: seeding
// its rows from the book, the work cursor (the report joined with the book), computing the formulas,
// deleting, and the thousands, rounding and zeroing of the cursor's rows.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/formula/parsed_formulas.h"
#include "framework/formula/run.h"
#include "platform/db/record.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/energy/energy_layout.h"

namespace pelt::reports::energy {

struct ReportId {
    text::Date date;
    std::int64_t kpk = 0;  // -1: the all-KPK report
};

// The report's tables: its layout's table and the row book, of one report database.
struct ReportTables {
    const EnergyLayout& layout;
    db::Table& report;
    db::Table& book;
};

db::Value dateValue(const text::Date& date);
// The report's own unmarked rows, in key order.
db::Query reportQuery(const ReportId& id);

// Inserts a row for every unmarked book row (in stored order) the report has no unmarked row of;
// gives how many. One transaction.
int seedRows(const ReportTables& t, const ReportId& id);

// nstr, kod, cname, the value fields in form-column order, the book's formula fields, pkey and is_sum,
// one record per report row whose book row exists unmarked, with that row's record number, ordered by nstr.
std::vector<db::Record> workCursor(const ReportTables& t, const ReportId& id);

// The fields of the work cursor as the report table and the book declare them.
db::TableDecl workCursorDecl(const ReportTables& t);
// Whether the cursor row's formula for `field` is blank: the cell is typed by the user.
bool typedCell(const db::Record& cursorRow, const std::string& field);
// The value columns whose formula is non-blank on every row of a non-empty cursor.
std::vector<std::string> computedColumns(const EnergyLayout& layout, const std::vector<db::Record>& cursor);

// Computes the formulas over the work cursor and stores the results; the texts are parsed and bound in
// `parsed`, else in the store the layout keeps between computations.
framework::formula::RunResult computeReport(const ReportTables& t, const ReportId& id,
                                            framework::formula::ParsedFormulas* parsed = nullptr);

// Writes one value typed into a cell of the cursor's row `pkey`: a number field takes `text` read as a
// number (blank is 0), n35 the text. False when the row is gone or the text is not a number.
bool storeCell(const ReportTables& t, const std::string& pkey, const std::string& field,
               const std::string& text);
// The same for a value already read for the field; false when the row is gone.
bool storeValue(const ReportTables& t, const std::string& pkey, const std::string& field,
                const db::Value& value);

// Marks the row `pkey`, and every row of the report, deleted.
void deleteRow(db::Table& report, const std::string& pkey);
void deleteReport(db::Table& report, const ReportId& id);

// Over the work cursor's rows, in one transaction each: the layout's divided fields / 1000, its
// rounded fields to `digits` (halves away from zero, -1 kept), its zeroed fields to 0.
void divideByThousand(const ReportTables& t, const ReportId& id);
void roundReport(const ReportTables& t, const ReportId& id, int digits);
void zeroReport(const ReportTables& t, const ReportId& id);

}  // namespace pelt::reports::energy
