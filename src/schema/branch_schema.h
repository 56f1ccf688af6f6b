#pragma once
// The report tables of the branch database data_otr/data_otr.db: cost, planned full cost, brand analysis,
// production plan, technical-economic indicators and labour values.
#include <vector>

#include "platform/db/table_decl.h"

namespace pelt::schema {

std::vector<db::TableDecl> branchTables();

}  // namespace pelt::schema
