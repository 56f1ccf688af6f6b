#pragma once
// The prints of the cost report: the period print (the costs of the period summed by section, group and
// cost kind, each section's first line printed as its heading, the shares computed from the sums) into
// zatr_cur.dbf with Foot.dbf, and the consolidated print (every direct subordinate's stored lines of the
// date) into Rep.dbf. Each asks whether to print empty lines before writing; every subordinate is read
// before anything is written.
#include <filesystem>
#include <optional>

#include "platform/text/date.h"
#include "reports/branch/prints/print_period.h"
#include "reports/branch/prints/print_table.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

inline constexpr std::string_view kNoCosts = "Немає даних!";

// zatr.sab or zatr_no.sab, or nullopt after "Немає даних!" for a period without costs. Throws
// dbf::DbfError.
std::optional<std::filesystem::path> printCostPeriod(db::Container& branch, const PrintPeriod& period,
                                                     const BranchPrintContext& context);

// zatr_svod.sab, or nullopt after "Нет данных" without subordinates. Throws ConsolidationError naming a
// subordinate that cannot be read (nothing written) or dbf::DbfError.
std::optional<std::filesystem::path> printCostSubordinates(db::Container& branch, text::Date date,
                                                           const BranchPrintContext& context);

}  // namespace pelt::reports::branch
