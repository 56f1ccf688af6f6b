#pragma once
// The nineteen tables of the branch database data_otr/data_otr.db in the order the builder takes them:
// the books and the value tables of the cost, indicator, labour, brand, production-plan and planned
// full cost reports, the pull rules and the factor links.
#include <vector>

#include "platform/db/table_decl.h"

namespace pelt::schema {

std::vector<db::TableDecl> branchTables();

}  // namespace pelt::schema
