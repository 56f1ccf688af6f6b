#pragma once
// The organisation's small tables of the labour report window: the monthly headcounts by department
// group (spr_koef) and the numbered amounts of the quarterly report (spr_pred), with the rows the
// dialogs create.
#include <array>

#include "platform/db/decimal.h"

namespace pelt::db {
class Table;
}

namespace pelt::reports::payroll::labour {

// The month names of a new group's rows; January and April hold the Latin "i".
inline constexpr std::array<const char*, 12> kKoefMonths = {"Сiчень",   "Лютий",   "Березень", "Квiтень",
                                                            "Травень",  "Червень", "Липень",   "Серпень",
                                                            "Вересень", "Жовтень", "Листопад", "Грудень"};

// Inserts the group's twelve month rows in month order when it has none; one transaction.
void ensureKoefGroup(db::Table& sprKoef, int group);
// The same, and when the group has rows: the first row of the group whose name is January, in stored
// order, and the eleven rows of the group stored after it get the month numbers 1 to 12.
void ensureKoefGroupNumbered(db::Table& sprKoef, int group);

// The amount of each number 1 to 34 when spr_pred has no row of it.
db::Decimal defaultPredAmount(int num);
// Inserts the missing numbers 1 to 34 with their defaults; existing rows keep their amounts.
void ensurePredRows(db::Table& sprPred);

}  // namespace pelt::reports::payroll::labour
