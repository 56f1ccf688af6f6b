#pragma once
// Reading the cells of report rows: whole numbers, amounts and the cross mark.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "platform/db/table_decl.h"
#include "platform/db/value.h"

namespace pelt::framework::report {

// A cell as a whole number, the fraction dropped (row numbers and codes): a text cell gives its leading
// number; an empty cell or a text without a leading number gives 0.
std::int64_t wholeOf(const db::Value& value);
// A cell as an exact amount: decimals as they stand, a floating cell to six decimals, a text cell parsed;
// an empty cell or an unreadable text gives 0.
db::Decimal amountOf(const db::Value& value);
// The amount a sum takes: a crossed cell counts as 0.
db::Decimal summedAmountOf(const db::Value& value);
// A code cell as text: its whole number without blanks ("2210", "-1").
std::string codeOf(const db::Value& value);
// -1 in a numeric cell or "X" in a text cell.
bool isCrossCell(const db::Value& value);
// The cross mark as field `field` holds it.
db::Value crossFor(const db::FieldDecl& field);

// The year of a date cell; 0 for an empty date.
int yearOf(const db::Value& date);

// Amount cells: numeric fields at least 16 characters wide.
bool isAmountField(const db::FieldDecl& field);
std::vector<std::string> amountFields(const db::TableDecl& decl);

// Rows sorted by nstr, ascending, equal numbers in their order.
void sortByRowNumber(std::vector<db::Record>& rows);

}  // namespace pelt::framework::report
