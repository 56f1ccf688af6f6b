#include "reports/balance/balance_tables.h"

#include "platform/db/field_decl.h"

namespace pelt::reports::balance {

void addBalanceTables(schema::ReportSchema& schema) {
    for (const char* column : {"bal_raz1", "bal_raz2"})
        schema.addField("zachto", db::fields::N(column, 3, 0));
    schema.addField("zachto", db::fields::N("dod32y", 3, 0));
    schema.addField("zachto", db::fields::N("rad_dod21", 4, 0));
    schema.addField("zachto", db::fields::N("groshiy", 3, 0));
    // The recipients flag of the report key, which the all-programme build of annex 30 matches on.
    schema.addField("form_dod30", db::fields::L("oderg"));
}

}  // namespace pelt::reports::balance
