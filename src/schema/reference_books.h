#pragma once
// Reference books of every organisation's report database.
#include "platform/db/table_decl.h"

namespace pelt::schema {

db::TableDecl zachto();
db::TableDecl kpk();
db::TableDecl adi_tp();
db::TableDecl zam_kekv();
db::TableDecl nal();
db::TableDecl pred_tp();

}  // namespace pelt::schema
