#pragma once
// The balance's totals by the row book's formulas, one pass over the rows in their order: every data,
// balance-expression and posting row lends its stored beg, end and endr to its row number; every "s"
// row is evaluated once per column, each s<row> reading that row's value at that moment (a later total
// still counts 0, a row the report lacks counts 0), and its results are stored and lent on. Values are
// taken as stored, the cross mark -1 included. A formula that does not evaluate, or whose result is
// wider than its field, leaves its row as it was and is listed.
#include <array>
#include <string_view>
#include <vector>

#include "framework/formula/run.h"
#include "platform/db/record.h"
#include "platform/db/table_decl.h"
#include "reports/balance/balance_books.h"

namespace pelt::reports::balance {

// The amount columns the totals, the merge, the all-KPK sum and the division keep in step.
inline constexpr std::array<std::string_view, 3> kAmountFields = {"beg", "end", "endr"};

// `rows` are balance rows of the table `decl` in ascending nord; their cells are updated in place.
framework::formula::RunResult balanceTotals(std::vector<db::Record>& rows, const BalanceBooks& books,
                                            const db::TableDecl& decl);

}  // namespace pelt::reports::balance
