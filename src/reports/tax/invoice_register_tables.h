#pragma once
// The tables of the register of issued and received tax invoices: nal2_1 (section I, issued invoices),
// nal2_2 (the lines of an invoice typed on the paper form), nal1_main (the register head, one record
// shared by both sections) and nal1_1 (section II, received invoices).
#include "platform/db/table_decl.h"

namespace pelt::schema {
class ReportSchema;
}

namespace pelt::reports::tax {

// `posting` of nal2_1 and nal1_1: the posting an imported invoice came from (its date, number and
// counterparty key as the postings gave them), kTypedRow on a row typed in the register, empty on a row
// stored before the field was kept.
inline constexpr const char* kTypedRow = "-";

db::TableDecl nal2_1Table();
db::TableDecl nal2_2Table();
db::TableDecl nal1_mainTable();
db::TableDecl nal1_1Table();

void addInvoiceRegisterTables(schema::ReportSchema& schema);

}  // namespace pelt::reports::tax
