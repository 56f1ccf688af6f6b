/*
 * Extends the schema it is given with the columns and register tables that the annexes work on.
 */
#include "reports/annexes/annex_tables.h"

#include "platform/db/table_decl.h"
#include "reports/annexes/form4_register.h"
#include "reports/annexes/kpk/registers_by_kpk.h"
#include "reports/annexes/registers.h"
#include "reports/annexes/registers_form7.h"
#include "reports/annexes/unused/unused_annexes.h"

namespace pelt::reports::annexes {

void addAnnexTables(schema::ReportSchema& schema) {
    using namespace db::fields;
    schema.addField("zachto", N("rad_dod20", 6, 0));
    schema.addField("zachto", N("rad_d_21_2004_1", 6, 0));
    schema.addField("zachto", N("rad_inval", 6, 0));
    schema.addField("zachto", N("rad_akb_2006", 6, 0));
    schema.addField("zachto", N("rad_dod30y", 6, 0));
    schema.addField("dod_29", C("uorg", 10));
    schema.addField("d_16", C("uorg", 10));
    schema.addField("dod_38", C("uorg", 10));
    // r_form41 is declared beside the code that builds and prints its lines, so a change to its
    // columns belongs there. The unused annexes add their tables through a function of their own.
    schema.add(r_form2());
    schema.add(r_form41());
    schema.add(r_form7());
    schema.add(r_form7_1());
    schema.add(kpk::r_form7_1k());
    unused::addUnusedAnnexTables(schema);
}

}  // namespace pelt::reports::annexes
