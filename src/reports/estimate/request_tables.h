#pragma once
// The tables of the cash-withdrawal requests: the request heads vuz_head and the row tables vuz1
// (section II and the head of the request), vuz2 (section I), vuz3 (section III) and vuz4 (expense lines).
#include "platform/db/table_decl.h"
#include "schema/report_schema.h"

namespace pelt::reports::estimate {

db::TableDecl vuz_head();
db::TableDecl vuz1();
db::TableDecl vuz2();
db::TableDecl vuz3();
db::TableDecl vuz4();

void addRequestTables(schema::ReportSchema& schema);

}  // namespace pelt::reports::estimate
