#pragma once
// Writing a computed report into trud: the table holds one report at a time.
#include <string>
#include <vector>

#include "platform/db/decimal.h"

namespace pelt::db {
class Table;
}

namespace pelt::reports::payroll::labour {

// One row of trud as a computation writes it.
struct TrudRow {
    std::string rad;
    std::string what;
    int razdel = 0;
    db::Decimal sumMon = {}, summe = {};
    std::string monthi = {};
    // The quarterly report's columns.
    db::Decimal fot = {}, srKol = {}, chas = {}, kol = {}, sumall = {};
};

// Removes every row of trud for good and appends `rows` in order; the caller owns the transaction.
void replaceTrudRows(db::Table& trud, const std::vector<TrudRow>& rows);
// Appends `rows` in order after the rows trud holds; the caller owns the transaction.
void appendTrudRows(db::Table& trud, const std::vector<TrudRow>& rows);

}  // namespace pelt::reports::payroll::labour
