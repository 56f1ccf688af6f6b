#pragma once
// The prints of a staff-pay report: the report through its layout (the form's name when the
// organisation groups digits, otherwise with a leading "_") and the consolidated list of the direct
// subordinates' figures through the form's name followed by "_svod".
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "framework/print/print_job.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/record.h"
#include "reports/payroll/pay_declaration.h"

namespace pelt::reports::payroll {

inline constexpr const char* kNoSubordinateData = "Нет данных";

// The layout of the report print; `separated` is MY_SEPARAT = 1.
std::string reportLayout(const PayDeclaration& decl, bool separated);

// The months covered up to the report's quarter: "січень-березень" ... "січень-грудень".
std::string monthsOfQuarter(int month);
// The month count: "1 місяць", "3 місяця", "5 місяців".
std::string monthCount(int month);

// Table "tmp": every field of the report's rows (ascending nstr; gr 1 on the last `signatureRows`)
// with MyDay, MyYear, MyDayN, MyYearN, MyMonthN, MyMonth, MyQuarter, MyDate, mon and gr; table "val"
// with the same date values (Annex 5: and its explanation texts); the band "tmp" over the form's grid
// columns.
print::PrintJob reportPrintJob(const PayDeclaration& decl, const db::TableDecl& table,
                               const std::vector<db::Record>& rows,
                               const framework::report::ReportIdentity& id, bool separated, int signatureRows,
                               print::PrintRequisites requisites);

// One subordinate's rows of the report.
struct SubordinateRows {
    std::string name;  // napos, trimmed
    std::vector<db::Record> rows;
};

// The direct subordinates of the current organisation in ascending iord, each with its rows of the
// report (ascending nstr) read from its own report database; a ConsolidationError naming the one that
// cannot be read.
std::vector<SubordinateRows> subordinateRows(const framework::consolidation::OrgTree& tree,
                                             const std::string& table,
                                             const framework::report::ReportCondition& condition);

// Table "rescur": one line per subordinate and row (nstr, cname = the organisation, the cells, rad =
// the row's caption; Annex 5 also kod and type_id), by row number (Annex 5: by section, then row
// number), lines of one row in the subordinates' order; table "val" with _kpk, kpk, _date, MyDate,
// _adi_tp, _dm, _mk, MyQuarter, MyMonthN, mon (Annex 5: sum_1 ... sum_4, vid1 ... vid3 empty).
print::PrintJob consolidatedPrintJob(const PayDeclaration& decl,
                                     const std::vector<SubordinateRows>& subordinates,
                                     const framework::report::ReportIdentity& id, const std::string& typeName,
                                     print::PrintRequisites requisites);

}  // namespace pelt::reports::payroll
