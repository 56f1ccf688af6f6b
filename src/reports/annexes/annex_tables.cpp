#include "reports/annexes/annex_tables.h"

#include "platform/db/table_decl.h"

namespace pelt::reports::annexes {

void addAnnexTables(schema::ReportSchema& schema) {
    using namespace db::fields;
    schema.addField("zachto", N("rad_dod20", 6, 0));
    schema.addField("dod_29", C("uorg", 10));
}

}  // namespace pelt::reports::annexes
