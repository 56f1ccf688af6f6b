#pragma once
// The prints of the technical-economic indicators: the period print (the report summed over the dates of
// a period, the formulas run again over the sums, last year's facts beside them) and the consolidated
// print (every direct subordinate's lines of the date with last year's facts of the same quarter), each
// written as tep1.dbf to tep3.dbf by section into the print folder. Each asks whether to print empty
// lines before writing; every subordinate is read before anything is written.
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/text/date.h"
#include "reports/branch/prints/print_period.h"
#include "reports/branch/prints/print_table.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

// The templates to run, in order: plat1_no, plat2_no, then plat3 or plat3_no. Throws dbf::DbfError.
std::vector<std::filesystem::path> printIndicatorsPeriod(db::Container& branch, text::Date date,
                                                         const PrintPeriod& period,
                                                         const BranchPrintContext& context);

// tep_svod.sab, or nullopt after "Нет данных" without subordinates. Throws ConsolidationError naming a
// subordinate that cannot be read (nothing written) or dbf::DbfError.
std::optional<std::filesystem::path> printIndicatorsSubordinates(db::Container& branch, text::Date date,
                                                                 const BranchPrintContext& context);

}  // namespace pelt::reports::branch
