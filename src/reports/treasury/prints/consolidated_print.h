#pragma once
// The printed reports with total rows: across the direct subordinates and across the KPKs of the
// current organisation.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/print/consolidated_lines.h"
#include "framework/print/print_job.h"
#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "reports/treasury/prints/subordinate_reports.h"
#include "reports/treasury/treasury_form.h"

namespace pelt::reports::treasury::prints {

using print::ConsolidatedLine;
using print::dropEmptyLines;
using print::kEmptyLinesQuestion;
using print::kEmptyLinesTitle;

// The rows of every KPK of the report: date, type, kpk > 0, budget and period kind, the recipients flag
// when the type is 3 or less or the form says always, and the material kind where the report has one.
framework::report::ReportCondition allKpkRowsOf(const TreasuryLayout& form,
                                                const framework::report::ReportIdentity& id);

// The form's lines across subordinates and across KPKs (print::linesBySubordinate, print::linesByKpk).
std::vector<ConsolidatedLine> linesBySubordinate(const TreasuryLayout& form,
                                                 std::vector<SubordinateReport> subordinates, bool allKpk);
std::vector<ConsolidatedLine> linesByKpk(const TreasuryLayout& form, const std::vector<db::Record>& rows,
                                         const std::map<std::int64_t, std::string>& kpkNames);
// Layout a2kd (Form 4-1: a4_1kd) over "rescur", the lines; "val", the heading values (_kpk, _date,
// _adi_tp, _dm, _mk, MyDay, MyYear, MyMonth); "lines", the band: each row number's lines followed by
// its total line (crossed lines add nothing).
print::PrintJob consolidatedPrintJob(const TreasuryLayout& form, const std::vector<ConsolidatedLine>& lines,
                                     const framework::report::ReportIdentity& id, const std::string& typeName,
                                     print::PrintRequisites requisites);

}  // namespace pelt::reports::treasury::prints
