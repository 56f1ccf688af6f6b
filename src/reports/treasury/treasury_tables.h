#pragma once
// The report tables of Forms 2, 2 in currency and 4-1 and their row-number columns of the row book.
#include <string_view>

#include "platform/db/table_decl.h"
#include "schema/report_schema.h"

namespace pelt::reports::treasury {

inline constexpr std::string_view kForm2 = "form2";
inline constexpr std::string_view kForm2V = "form2_v";
inline constexpr std::string_view kForm41 = "form41";

db::TableDecl form2();
db::TableDecl form2_v();
db::TableDecl form41();

// Declares the three tables and the zachto columns rad2k, rad2k_v and rad41k.
void addTreasuryTables(schema::ReportSchema& schema);

}  // namespace pelt::reports::treasury
