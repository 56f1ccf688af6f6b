#pragma once
// The prints of one part of an open annual report (the table of a one-table form is its only part).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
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

}  // namespace pelt::reports::annual
