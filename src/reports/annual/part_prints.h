#pragma once
// The prints of one part of an open annual report (the table of a one-table form is its only part).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/annex/annex_form.h"
#include "framework/consolidation/org_links.h"
#include "framework/report/report_host.h"
#include "framework/two_part/part_form.h"
#include "reports/annual/annual_prints.h"

namespace pelt::reports::annual {

// The programme names of the KPK book beside the report table; empty without the book.
std::map<std::int64_t, std::string> kpkNamesBeside(const db::Table& report);

// The report print over the open report's rows of the part.
print::PrintJob partReportPrint(const framework::two_part::PartForm& part, const PartPrintDecl& print,
                                int signatureRows, print::PrintRequisites requisites);

// The subordinates' lines of the part under the open report's filter; nullopt without direct
// subordinates. A subordinate that cannot be read throws db::DbError.
std::optional<std::vector<SheetLine>> partSheetLines(const framework::two_part::PartForm& part,
                                                     const framework::consolidation::OrgTree& tree);

print::PrintJob partSheetPrint(const framework::two_part::PartForm& part, const PartPrintDecl& print,
                               const std::vector<SheetLine>& lines, print::PrintRequisites requisites);

// The print of an annex's grid: its layout, grid columns and amounts.
AnnexPrintDecl gridPrint(const framework::annex::AnnexDeclaration& annex);

// "Звіт" of an annual annex over its open report, the last `signatureRows` on the signatures page.
print::PrintJob annexReportPrint(framework::annex::AnnexForm& form, const framework::report::ReportHost& host,
                                 const AnnexPrintDecl& print, int signatureRows);

}  // namespace pelt::reports::annual
