#pragma once
// The prints of the planned full cost report: the period print (the report's lines summed per row code
// over the dates of a period, renumbered, values moved into the columns of their number format) into
// Rep.dbf with Foot.dbf, and the consolidated sheet (every direct subordinate's rows of the date, its
// sequence number beside them) into Rep.dbf. Each asks whether to print empty rows before writing;
// every subordinate is read before anything is written.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/text/date.h"
#include "reports/branch/prints/print_period.h"
#include "reports/branch/prints/print_table.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

// A row of the period print as Rep.dbf holds it.
struct PlannedPrintRow {
    int nstr = 0;
    std::string num, cname, heading, edizm;  // heading: _cname
    std::array<db::Decimal, 3> n{};          // n1 to n3
    std::array<db::Decimal, 3> tenths{};     // _n1 to _n3, one decimal
    std::array<db::Decimal, 3> whole{};      // _nn1 to _nn3, no decimals
    bool isSum = false, bold = false;
    std::string pkey, factoryId;
    std::array<std::string, 3> formulas{};
};

// The counter numbering, the values moved by printed number and by unit, the headings' names moved;
// rows in code order.
void renumberPlannedRows(std::vector<PlannedPrintRow>& rows);

// zatr_plan.sab or zatr_plan_no.sab. Throws dbf::DbfError.
std::filesystem::path printPlannedCostPeriod(db::Container& branch, const PrintPeriod& period,
                                             const BranchPrintContext& context);

// zatr_plan_svod.sab, or nullopt after "Нет данных" without subordinates. Throws ConsolidationError
// naming a subordinate that cannot be read (nothing written) or dbf::DbfError.
std::optional<std::filesystem::path> printPlannedCostSubordinates(db::Container& branch, text::Date date,
                                                                  const BranchPrintContext& context);

}  // namespace pelt::reports::branch
