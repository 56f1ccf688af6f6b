#pragma once
// The VAT declaration's tables: the heads nds_main, their lines nds_add and the section list nds_rozdil
// of the row book nds_spr.
#include "platform/db/table_decl.h"

namespace pelt::schema {
class ReportSchema;
}

namespace pelt::reports::tax {

db::TableDecl ndsMainTable();
db::TableDecl ndsAddTable();
db::TableDecl ndsRozdilTable();

void addNdsTables(schema::ReportSchema& schema);

}  // namespace pelt::reports::tax
