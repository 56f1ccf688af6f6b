#include "reports/annexes/annex_tables.h"

#include "platform/db/table_decl.h"
#include "reports/annexes/form4_register.h"
#include "reports/annexes/registers.h"

namespace pelt::reports::annexes {

void addAnnexTables(schema::ReportSchema& schema) {
    using namespace db::fields;
    schema.addField("zachto", N("rad_dod20", 6, 0));
    schema.addField("zachto", N("rad_d_21_2004_1", 6, 0));
    schema.addField("zachto", N("rad_inval", 6, 0));
    schema.addField("zachto", N("rad_akb_2006", 6, 0));
    schema.addField("dod_29", C("uorg", 10));
    schema.addField("d_16", C("uorg", 10));
    schema.addField("dod_38", C("uorg", 10));
    schema.add(r_form2());
    schema.add(r_form41());
}

}  // namespace pelt::reports::annexes
