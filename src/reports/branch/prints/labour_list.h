#pragma once
// The labour report's list by subordinate ("СводСтр"): for the report date, every direct subordinate's
// own plan and report values row by row, ordered by row code, printed through the layout a_work_zvit
// with the date in _date and the day after it, which the heading names, in _next.
#include <filesystem>
#include <optional>
#include <vector>

#include "framework/print/print_job.h"
#include "reports/branch/labour_consolidation.h"

namespace pelt::reports::branch {

inline constexpr std::string_view kNoSubordinateData = "Немає даних";

// nullopt without a subordinate. `subordinates` in the order of their iord; the list takes them from the
// last. Throws ConsolidationError for a subordinate that cannot be read.
std::optional<print::PrintJob> labourListJob(const std::vector<LabourSubordinate>& subordinates,
                                             text::Date date, const std::filesystem::path& ownFile);

}  // namespace pelt::reports::branch
