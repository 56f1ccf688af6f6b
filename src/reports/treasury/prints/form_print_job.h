#pragma once
// The print jobs of the form print and the KPK-group print: the record set "tmp" and the layout.
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "framework/report/report_form_decl.h"
#include "reports/treasury/kpk_group_totals.h"
#include "reports/treasury/prints/form_print_rows.h"
#include "reports/treasury/prints/print_columns.h"

namespace pelt::reports::treasury::prints {

// _2km_2010, _4_1km_2010; Form 2 in currency 2kd_v with digit grouping (MY_SEPARAT 1), else _2kd_v.
std::string formLayout(const TreasuryLayout& form, bool grouped);
// The KPK group print's: Form 7.1 with grouping 7kd_1 for an annual report (period kind 3), else 7km_1.
std::string groupLayout(const TreasuryLayout& form, bool grouped, std::int64_t mk);

// Tables: "tmp", the record set (every row, in order, with the report's keys and heading words),
// "title", the heading's one row (the KPK, its name and the heading words), "body" the rows with gr 0
// and "sn" those with gr 1, kept on one page with the signatures.
print::PrintJob formPrintJob(const TreasuryLayout& form, const std::vector<FormPrintRow>& rows,
                             const framework::report::ReportIdentity& id, AmountStyle style,
                             print::PrintRequisites requisites);

// The rows of a KPK-group print as form print rows (Form 2's record set also carries kpk_kod).
std::vector<FormPrintRow> groupPrintRows(const std::vector<KpkGroupRow>& rows);
print::PrintJob kpkGroupPrintJob(const TreasuryLayout& form, const std::vector<FormPrintRow>& rows,
                                 const framework::report::ReportIdentity& id, AmountStyle style,
                                 print::PrintRequisites requisites);

// The message of a cancelled group choice and its title.
inline constexpr std::string_view kNoGroupMessage = "Ви не обрали підсумковий КПК!";
inline constexpr std::string_view kNoGroupTitle = "Увага!";

}  // namespace pelt::reports::treasury::prints
