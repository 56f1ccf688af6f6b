#pragma once
// The report tables of the social-insurance fund reports, one record per quarterly report: strax
// (accident insurance), straxx (unemployment insurance), strrax (temporary disability) with its
// payment-document rows ppk15.
#include "platform/db/table_decl.h"

namespace pelt::schema {
class ReportSchema;
}

namespace pelt::reports::payroll::funds {

db::TableDecl straxTable();
db::TableDecl straxxTable();
db::TableDecl strraxTable();
db::TableDecl ppk15Table();

// Declares the fund tables in the report schema.
void addFundTables(schema::ReportSchema& schema);

}  // namespace pelt::reports::payroll::funds
