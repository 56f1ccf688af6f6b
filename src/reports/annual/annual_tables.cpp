#include "reports/annual/annual_tables.h"

namespace pelt::reports::annual {

void addAnnualTables(schema::ReportSchema& schema) {
    using db::fields::C;
    using db::fields::N;
    for (const char* column : {"rad_dod22y", "rad_dod2y", "rad_dod14y1", "rad_dod14y2", "rad_dod15y1",
                               "rad_dod15y2", "d_26y_n", "rad_dod28y"})
        schema.addField("zachto", N(column, 6, 0));
    // Annex 23's rows taken from a subordinate name it; the parent's own rows leave it blank.
    schema.addField("form_dod4y", C("uorg", 10));
}

}  // namespace pelt::reports::annual
