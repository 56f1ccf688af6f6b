#pragma once
// Rows of a staff-pay report made or changed as a whole: the rows from the book, an empty row and a
// value written into every row of the report.
#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"
#include "reports/payroll/pay_declaration.h"

namespace pelt::reports::payroll {

// Adds, in one transaction, a row for every unmarked book row (in stored order) whose number the
// report lacks, then the form's fixed rows it lacks; rows present are never changed. Gives the count.
int addBookRows(db::Table& report, const db::Table& book, const PayDeclaration& decl,
                const framework::report::ReportIdentity& id);

// A row with only the report's date, type and KPK (number 0, cells 0).
void addEmptyRow(db::Table& report, const framework::report::ReportIdentity& id);

// Writes `value` into `field` of every row of the report, in one transaction.
void storeInReport(db::Table& report, const framework::report::ReportCondition& condition,
                   const std::string& field, const db::Value& value);

// The report's rows as the identity picks them.
framework::report::ReportCondition reportRows(const framework::report::ReportIdentity& id);

}  // namespace pelt::reports::payroll
