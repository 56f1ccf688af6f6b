/*
 * Declares both row-number columns on the table zachto in one loop, each three digits wide without
 * decimals.
 */
#include "reports/self_supporting/self_supporting_tables.h"

#include "platform/db/field_decl.h"

namespace pelt::reports::self_supporting {

void addSelfSupportingTables(schema::ReportSchema& schema) {
    for (const char* column : {kAnnexSixBookColumn, kResearchBookColumn})
        schema.addField("zachto", db::fields::N(column, 3, 0));
}

}  // namespace pelt::reports::self_supporting
