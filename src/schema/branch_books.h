#pragma once
// The books of the branch database: the row books of the branch reports, the coal brands, the
// factories, the pull rules with their form and column catalogues, and the factor links.
#include "platform/db/table_decl.h"

namespace pelt::schema {

db::TableDecl zatr_gr_spr();
db::TableDecl zatr_spr();
db::TableDecl tep_spr();
db::TableDecl work_spr();
db::TableDecl marka_spr();
db::TableDecl vid_marka_spr();
db::TableDecl fact_spr();
db::TableDecl zatr_plan();
db::TableDecl marka_plan();
db::TableDecl is_connect();
db::TableDecl c1();
db::TableDecl c2();
db::TableDecl factory();

}  // namespace pelt::schema
