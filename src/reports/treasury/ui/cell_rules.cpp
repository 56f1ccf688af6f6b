/*
 * Decides, for a grid cell and an event on it, whether typing is open, whether the report counts
 * as changed and whether the value is stored. The row's code is first read the way the grid shows
 * it; the row number column then follows its own rule, while amounts depend on the code, the row
 * number and the cross mark. No state is kept, and the grid delegate gets the rules as callbacks
 * bound to one form.
 */
#include "reports/treasury/ui/cell_rules.h"

#include <algorithm>
#include <array>

namespace pelt::reports::treasury {
namespace {

// The codes ending in 0 that stay open in a column.
constexpr std::array<std::int64_t, 26> kListA = {2120, 2210, 2220, 2230, 2240, 2250, 2260, 2410, 2420,
                                                 2610, 2620, 2630, 2710, 2720, 2730, 2800, 3110, 3150,
                                                 3160, 3210, 3220, 3230, 3240, 4210, 5000, 9000};
// Serves both the amounts and the row number column of Form 2 in currency, but only the row number
// column of Form 2, so an edit here reaches two forms.
constexpr std::array<std::int64_t, 19> kListB = {1120, 1140, 1150, 1200, 1310, 1320, 1350, 2110, 2200, 2300,
                                                 2410, 2420, 2430, 2440, 2450, 3000, 4210, 4220, 5000};
// Used for Form 4-1's row number column only; its amounts are tested against kListA.
constexpr std::array<std::int64_t, 21> kListC = {2120, 2250, 2260, 2400, 2410, 2420, 2450,
                                                 2610, 2620, 2630, 3110, 3150, 3160, 3210,
                                                 3220, 3230, 3240, 4210, 4220, 5000, 9000};

// Form 4-1's columns that are open in every row and mark the report changed at every event.
constexpr std::array<std::string_view, 4> kForm41OpenColumns = {"ostn", "pzal", "zal", "ostkr"};

template <std::size_t N>
bool listed(const std::array<std::int64_t, N>& list, std::int64_t code) {
    return std::ranges::find(list, code) != list.end();
}

// Code 2111 passes by its last digit, while 2110 passes only if listed. Code 0, which "X" reads
// as, is in none of the lists and so fails.
bool onesOrListed(std::int64_t code, bool inList) { return code % 10 != 0 || inList; }

bool rowCodeRule(TreasuryKind kind, std::int64_t code) {
    return onesOrListed(code, kind == TreasuryKind::Form41 ? listed(kListC, code) : listed(kListB, code));
}

bool amountRowTest(TreasuryKind kind, std::int64_t code, std::int64_t nstr) {
    switch (kind) {
        case TreasuryKind::Form2:
            return onesOrListed(code, listed(kListA, code));
        case TreasuryKind::Form2V:
            return onesOrListed(code, listed(kListB, code));
        case TreasuryKind::Form41:
            // Rows 20 to 60 are open whatever their code is.
            return onesOrListed(code, listed(kListA, code)) || (nstr >= 20 && nstr <= 60);
    }
    return false;
}

CellVerdict rowCodeCell(TreasuryKind kind, std::int64_t code, bool crossed, CellEvent event) {
    // Form 2 and Form 2 in currency evaluate the row code only on click and key press.
    if (event == CellEvent::Leave && kind != TreasuryKind::Form41)
        return {.totals = kind == TreasuryKind::Form2V};
    // A cross mark closes this column in Form 2 in currency only; the other forms ignore it here.
    const bool open = rowCodeRule(kind, code) && !(kind == TreasuryKind::Form2V && crossed);
    return {.open = open};
}

}  // namespace

bool kekvShownAsX(TreasuryKind kind, std::int64_t kekv) {
    switch (kind) {
        case TreasuryKind::Form2:
            return kekv == 0;
        case TreasuryKind::Form41:
            return kekv <= 11;
        case TreasuryKind::Form2V:
            return false;
    }
    return false;
}

std::int64_t kekvAsRead(TreasuryKind kind, std::int64_t kekv) { return kekvShownAsX(kind, kekv) ? 0 : kekv; }

std::string kekvText(TreasuryKind kind, std::int64_t kekv) {
    return kekvShownAsX(kind, kekv) ? std::string(" X  ") : std::to_string(kekv);
}

bool crossTestOnEnter(TreasuryKind kind) { return kind != TreasuryKind::Form2V; }

CellVerdict evaluateCell(TreasuryKind kind, std::string_view field, const GridRowKeys& row, bool crossed,
                         CellEvent event) {
    if (field == "cname" || field == "kekv") return {};
    // Form 4-1's code 11 becomes 0 here. Left as 11 it would pass the last-digit test and open
    // amounts in a row shown as "X".
    const std::int64_t code = kekvAsRead(kind, row.kekv);
    if (field == "nstr") return rowCodeCell(kind, code, crossed, event);
    const bool everyRow = kind == TreasuryKind::Form41 &&
                          std::ranges::find(kForm41OpenColumns, field) != kForm41OpenColumns.end();
    const bool open = !crossed && (everyRow || amountRowTest(kind, code, row.nstr));
    // The four open columns of Form 4-1 mark the report changed even when a cross closes the cell.
    // Storing needs both an open cell and the Leave event.
    return {.open = open, .marksSaved = open || everyRow, .stores = open && event == CellEvent::Leave};
}

framework::report::CellRule cellRule(TreasuryKind kind) {
    // The kind is captured by value, so the callbacks may outlive this call.
    return {.evaluate = [kind](std::string_view field, const GridRowKeys& row, bool crossed,
                               CellEvent event) { return evaluateCell(kind, field, row, crossed, event); },
            .crossTestOnEnter = crossTestOnEnter(kind),
            .kekvShownAsX = [kind](std::int64_t kekv) { return kekvShownAsX(kind, kekv); }};
}

}  // namespace pelt::reports::treasury
