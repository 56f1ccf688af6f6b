/*
 * Decides for a grid cell whether it is open, whether it marks the report saved and whether its
 * value is stored, from a set of rules given per report. treasuryCellRule wraps the rules into a
 * callback that runs evaluate, which sends the row code column to rowCodeCell and works out the
 * amount columns itself.
 */
#include "reports/treasury/cell_rules.h"

#include <algorithm>
#include <array>
#include <memory>

namespace pelt::reports::treasury {
namespace {

// The size must match the number of codes: a larger one would fill up with zeros, and code 0 would
// then count as listed.
constexpr std::array<std::int64_t, 26> kListA = {2120, 2210, 2220, 2230, 2240, 2250, 2260, 2410, 2420,
                                                 2610, 2620, 2630, 2710, 2720, 2730, 2800, 3110, 3150,
                                                 3160, 3210, 3220, 3230, 3240, 4210, 5000, 9000};
constexpr std::array<std::int64_t, 19> kListB = {1120, 1140, 1150, 1200, 1310, 1320, 1350, 2110, 2200, 2300,
                                                 2410, 2420, 2430, 2440, 2450, 3000, 4210, 4220, 5000};
constexpr std::array<std::int64_t, 21> kListC = {2120, 2250, 2260, 2400, 2410, 2420, 2450,
                                                 2610, 2620, 2630, 3110, 3150, 3160, 3210,
                                                 3220, 3230, 3240, 4210, 4220, 5000, 9000};

// A code not ending in 0 passes without a list: 2111 is open everywhere, while 2110 is open in
// list B alone.
template <std::size_t N>
bool onesOrListed(const std::array<std::int64_t, N>& list, std::int64_t code) {
    return code % 10 != 0 || std::ranges::find(list, code) != list.end();
}

CellVerdict rowCodeCell(const TreasuryCellRules& rules, std::int64_t code, bool crossed, CellEvent event) {
    if (event == CellEvent::Leave && !rules.rowCodeOnLeave) return {.totals = rules.totalsOnRowCodeLeave};
    return {.open = rules.rowCodeOpen(code) && !(rules.crossClosesRowCode && crossed)};
}

CellVerdict evaluate(const TreasuryCellRules& rules, std::string_view field, const GridRowKeys& row,
                     bool crossed, CellEvent event) {
    if (field == "cname" || field == "kekv") return {};
    // Rows shown as X are judged as code 0, which none of the three lists opens.
    const std::int64_t code = rules.kekvShownAsX(row.kekv) ? 0 : row.kekv;
    if (field == "nstr") return rowCodeCell(rules, code, crossed, event);
    const bool everyRow = std::ranges::find(rules.everyRowColumns, field) != rules.everyRowColumns.end();
    const bool byRow = rules.rowOpen && rules.rowOpen(row.nstr) &&
                       std::ranges::find(rules.rowOpenColumns, field) != rules.rowOpenColumns.end();
    const bool open = !crossed && (everyRow || byRow || rules.amountOpen(code, row.nstr));
    // A crossed cell in an every-row column is closed and stores nothing, yet still marks saved.
    return {.open = open, .marksSaved = open || everyRow, .stores = open && event == CellEvent::Leave};
}

}  // namespace

bool openInListA(std::int64_t code) { return onesOrListed(kListA, code); }
bool openInListB(std::int64_t code) { return onesOrListed(kListB, code); }
bool openInListC(std::int64_t code) { return onesOrListed(kListC, code); }

framework::report::CellRule treasuryCellRule(TreasuryCellRules rules) {
    // The callback shares ownership of the rules, so they outlive this call; the fields below read
    // `shared` because `rules` has been moved from.
    auto shared = std::make_shared<const TreasuryCellRules>(std::move(rules));
    return {.evaluate = [shared](std::string_view field, const GridRowKeys& row, bool crossed,
                                 CellEvent event) { return evaluate(*shared, field, row, crossed, event); },
            .crossTestOnEnter = shared->crossTestOnEnter,
            .crossTestNowColumns = shared->crossTestNowColumns,
            .kekvShownAsX = shared->kekvShownAsX};
}

}  // namespace pelt::reports::treasury
