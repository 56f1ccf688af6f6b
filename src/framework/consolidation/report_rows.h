#pragma once
// The rows one organisation contributes to a consolidated report: the rows of the report's
// condition, re-keyed by its replacement pairs of the report's KPK when its ZAM_K switch is on.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "framework/report/report_condition.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::framework::consolidation {

struct RowSelection {
    report::ReportCondition condition;
    // The rows read from the other organisations' copies; unset: those of `condition`.
    std::optional<report::ReportCondition> theirs = {};
    bool withPairs = false;  // the form has its own row condition: ZAM_K applies
    std::int64_t nkpk = 0;
};

// The replacement pairs of KPK nkpk that move the organisation's rows to other codes: a pair
// chto_kekv -> nachto_kekv moves a row to the new code and to the row number the table holds for it (0
// when it holds none). `zamKekv` may be null when `zamK` is off.
class PairMoves {
public:
    PairMoves(const db::Table& report, const db::Table* zamKekv, bool zamK, const RowSelection& selection);
    bool empty() const { return pairs_.empty(); }
    // The code and row number a row of code `kekv` moves to; none when no pair moves it.
    std::optional<std::pair<std::int64_t, std::int64_t>> moved(std::int64_t kekv);

private:
    const db::Table& report_;
    std::map<std::int64_t, std::int64_t> pairs_;
    std::map<std::int64_t, std::int64_t> numbers_;  // the row number of each new code
};

// Hands each row of `rows` (the selection's condition over `report`) to `take` as it is read, one at a
// time, moved by the pairs. When no pair applies, `takeAll`, if given, takes the whole select instead.
void forEachContributedRow(const db::Table& report, const db::Query& rows, const db::Table* zamKekv,
                           bool zamK, const RowSelection& selection,
                           const std::function<void(const db::Record&)>& take,
                           const std::function<void(db::Cursor&)>& takeAll = {});

}  // namespace pelt::framework::consolidation
