#pragma once
// The report tables of the treasury forms and their row-number columns of the row book.
#include <string_view>

#include "platform/db/table_decl.h"
#include "schema/report_schema.h"

namespace pelt::reports::treasury {

inline constexpr std::string_view kForm2 = "form2";
inline constexpr std::string_view kForm2V = "form2_v";
inline constexpr std::string_view kForm41 = "form41";
inline constexpr std::string_view kForm7kd = "form7kd";
inline constexpr std::string_view kForm42 = "form42";
inline constexpr std::string_view kForm7km1 = "form7km_1";
inline constexpr std::string_view kForm7km = "form7km";
inline constexpr std::string_view kForm44 = "form44";
inline constexpr std::string_view kForm45 = "form45";
inline constexpr std::string_view kForm43 = "form43";
inline constexpr std::string_view kForm431 = "form431";

db::TableDecl form2();
db::TableDecl form2_v();
db::TableDecl form41();
db::TableDecl form7kd();    // declared with the schema's own tables
db::TableDecl form42();     // likewise
db::TableDecl form7km_1();  // likewise
db::TableDecl form7km();    // likewise
db::TableDecl form44();     // likewise
db::TableDecl form45();     // likewise
db::TableDecl form43();     // likewise
db::TableDecl form431();    // likewise

// Declares the tables and their zachto row-number columns.
void addTreasuryTables(schema::ReportSchema& schema);

}  // namespace pelt::reports::treasury
