#pragma once
// The standard KEKV roll-up: parent cells filled level by level through the code digits, with the
// rules of the report whose table is rolled up.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/report/report_condition.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::framework::report {

struct SumRules {
    // Name of the report table (form2, form43, ...), compared exactly.
    std::string report = {};
    // The setting FORM2_SUM_PLAN_REPL: 0 keeps the hand-entered plan cells of form2.
    int planRepl = 1;
};

// Whether the roll-up may write the cell of `column` in the row of `code`.
bool CheckSpecific(const SumRules& rules, std::string_view column, std::int64_t code);
// Whether the cell of `column` in the row of `code` is added into its parent.
bool CheckSpecific_NOTSUM(std::string_view report, std::string_view column, std::int64_t code);

// Fills the parent cells of `rows` (one report, ascending row numbers) for the rows of `kpk`;
// cells holding -1 are neither summed nor written. `digits` is the code length (4).
void DoStdSum(int digits, std::vector<db::Record>& rows, std::span<const std::string> columns,
              std::int64_t kpk, const SumRules& rules);

// Rolls up the rows of `table` that satisfy `condition` and writes the changed cells back in one
// transaction. The rules are those of the table itself.
void rollUpTable(db::Table& table, const ReportCondition& condition, std::span<const std::string> columns,
                 std::int64_t kpk, int planRepl);

}  // namespace pelt::framework::report
