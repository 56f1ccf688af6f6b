#pragma once
// Which cells of a treasury report grid accept typing, what a cell event stores and when the report
// counts as changed; the KEKV code as the grid shows it.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/report/cell_rule.h"
#include "reports/treasury/treasury_form.h"

namespace pelt::reports::treasury {

using framework::report::CellEvent;
using framework::report::CellVerdict;
using framework::report::GridRowKeys;

// True when the grid shows the code as "X": code 0 in Form 2, codes up to 11 in Form 4-1; Form 2
// in currency shows every code as a number.
bool kekvShownAsX(TreasuryKind kind, std::int64_t kekv);
// The code as the rules read it from the grid: "X" reads as 0.
std::int64_t kekvAsRead(TreasuryKind kind, std::int64_t kekv);
// The KEKV column's text: the code, or "X" centred in four characters.
std::string kekvText(TreasuryKind kind, std::int64_t kekv);

// Forms 2 and 4-1 test the cross mark on the value the cell had when it got the focus; Form 2 in
// currency on the value it holds at the event.
bool crossTestOnEnter(TreasuryKind kind);

// The rule of the cell of `field` in `row` at `event`; `crossed` tells that the value the cross-mark
// test reads (see crossTestOnEnter) is -1.
CellVerdict evaluateCell(TreasuryKind kind, std::string_view field, const GridRowKeys& row, bool crossed,
                         CellEvent event);
// The form's rule as its grid delegate takes it.
framework::report::CellRule cellRule(TreasuryKind kind);

}  // namespace pelt::reports::treasury
