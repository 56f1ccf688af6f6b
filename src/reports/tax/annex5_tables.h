#pragma once
// Annex 5's tables: the heads nal5_main and the rows of its two sections, nal5_1 (buyers) and nal5_2
// (suppliers), each owned by its head through `main`.
#include "platform/db/table_decl.h"

namespace pelt::schema {
class ReportSchema;
}

namespace pelt::reports::tax {

db::TableDecl nal5MainTable();
db::TableDecl nal5SectionTable(int section);  // 1: nal5_1, 2: nal5_2

void addAnnex5Tables(schema::ReportSchema& schema);

}  // namespace pelt::reports::tax
