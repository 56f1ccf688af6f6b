#pragma once
// The printed reports with total rows: across the direct subordinates and across the KPKs of the
// current organisation.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/print/print_job.h"
#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "reports/treasury/prints/subordinate_reports.h"
#include "reports/treasury/treasury_form.h"

namespace pelt::reports::treasury::prints {

inline constexpr std::string_view kEmptyLinesQuestion = "Печатать пустыe строки?";  // Latin "e"
inline constexpr std::string_view kEmptyLinesTitle = "Question...";

struct ConsolidatedLine {
    std::int64_t nstr = 0;
    std::string cname = {};  // the subordinate's name, or the KPK's digits and name
    std::int64_t kekv = 0;
    std::map<std::string, db::Decimal> amounts = {};  // -1 is the cross mark
    std::string rad = {};                             // the row's name
    std::int64_t kpk = 0;
    std::int64_t iord = 0;
};

// The amount fields of the print's lines, in order.
const std::vector<std::string>& consolidatedFields(TreasuryKind kind);

// The rows of every KPK of the report: date, type, kpk > 0, budget and period kind, the recipients flag
// when the type is 3 or less (Form 4-1: always, and the material kind).
framework::report::ReportCondition allKpkRowsOf(TreasuryKind kind,
                                                const framework::report::ReportIdentity& id);

// Lines across subordinates (taken in ascending iord). In the all-KPK window each subordinate's rows
// add up per row number; otherwise every row is a line of its own. Sorted by row number.
std::vector<ConsolidatedLine> linesBySubordinate(TreasuryKind kind,
                                                 std::vector<SubordinateReport> subordinates, bool allKpk);
// Lines across the KPKs of `rows` (the organisation's rows of allKpkRowsOf): one per row number and
// KPK the book names, sorted by row number, then KPK.
std::vector<ConsolidatedLine> linesByKpk(TreasuryKind kind, const std::vector<db::Record>& rows,
                                         const std::map<std::int64_t, std::string>& kpkNames);
// The answer No to the empty-lines question: drops the lines without an amount above zero.
void dropEmptyLines(std::vector<ConsolidatedLine>& lines);

// Layout a2kd (Form 4-1: a4_1kd) over "rescur", the lines; "val", the heading values (_kpk, _date,
// _adi_tp, _dm, _mk, MyDay, MyYear, MyMonth); "lines", the band: each row number's lines followed by
// its total line (crossed lines add nothing).
print::PrintJob consolidatedPrintJob(TreasuryKind kind, const std::vector<ConsolidatedLine>& lines,
                                     const framework::report::ReportIdentity& id, const std::string& typeName,
                                     print::PrintRequisites requisites);

}  // namespace pelt::reports::treasury::prints
