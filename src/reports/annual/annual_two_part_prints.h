#pragma once
// The prints of an open two-part annual report, part by part.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "reports/annual/annual_prints.h"
#include "reports/annual/annual_two_part.h"

namespace pelt::reports::annual {

// The programme names of the KPK book beside the report table; empty without the book.
std::map<std::int64_t, std::string> kpkNamesBeside(const db::Table& report);

// The report print of part `index` over the open report's rows of that part.
print::PrintJob partReportPrint(const AnnualTwoPartDecl& decl,
                                const framework::two_part::TwoPartReport& report, std::size_t index,
                                int signatureRows, print::PrintRequisites requisites);

// The subordinates' lines of part `index` under the open report's filter; nullopt without direct
// subordinates. A subordinate that cannot be read throws db::DbError.
std::optional<std::vector<SheetLine>> partSheetLines(const framework::two_part::TwoPartReport& report,
                                                     std::size_t index,
                                                     const framework::consolidation::OrgTree& tree);

print::PrintJob partSheetPrint(const AnnualTwoPartDecl& decl,
                               const framework::two_part::TwoPartReport& report, std::size_t index,
                               const std::vector<SheetLine>& lines, print::PrintRequisites requisites);

}  // namespace pelt::reports::annual
