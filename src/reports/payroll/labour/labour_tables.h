#pragma once
// The organisation's tables of the labour reports (trud, spr_koef, spr_pred) and the payroll tables
// each computation reads, in the order they are opened.
#include <array>
#include <string_view>

#include "platform/db/table_decl.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::payroll::labour {

db::TableDecl trudTable();
// trud with `summe` and `fot` given `decimals` decimals.
db::TableDecl trudTable(int decimals);
// trud as the report database holds it: `summe` and `fot` with the decimals the last quarterly report
// gave them (the declared ones when the table is missing).
db::TableDecl trudTable(const db::Container& reportDb);
// trud for the monthly report: `summe` with the decimals of `sum_mon`, whatever a quarterly report chose.
db::TableDecl monthlyTrudTable();
db::TableDecl sprKoefTable();
db::TableDecl sprPredTable();

// The selections' connector.
inline constexpr std::array<std::string_view, 14> kConnectorTables = {
    "balans", "snu",     "promzar", "stabn", "sotd", "nak",    "bacnak",
    "backup", "ostatok", "oper",    "tabel", "graf", "atabel", "holiday"};
// The monthly report and the monthly full-time equivalents (">>").
inline constexpr std::array<std::string_view, 13> kMonthlyTables = {
    "balans", "snu",     "promzar", "stabn", "sotd", "nak",   "bacnak",
    "backup", "ostatok", "oper",    "tabel", "graf", "atabel"};
// The quarterly report.
inline constexpr std::array<std::string_view, 15> kQuarterlyTables = {
    "balans", "spnu",   "snu",     "promzar", "stabn", "sotd", "nak",   "holiday",
    "bacnak", "backup", "ostatok", "oper",    "tabel", "graf", "atabel"};

}  // namespace pelt::reports::payroll::labour
