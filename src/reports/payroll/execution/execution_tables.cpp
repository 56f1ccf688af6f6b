/*
 * Builds the declaration of table inf_kekv and hands it to the report schema.
 */
#include "reports/payroll/execution/execution_tables.h"

#include <string>

#include "schema/report_schema.h"

namespace pelt::reports::payroll::execution {

using namespace db::fields;

db::TableDecl infKekvTable() {
    std::vector<db::FieldDecl> fields = {C("id", 10),     D("datvz"),     D("datve"),    N("nstr", 4, 0),
                                         C("cname", 100), N("kpk", 8, 0), N("kdo", 6, 0)};
    // The names n1 to n22 are built from the index, as the totals and the import build them, so
    // their loops depend on this count.
    for (int i = 1; i <= 22; ++i) fields.push_back(N("n" + std::to_string(i), 15, 2));
    return {.name = "inf_kekv",
            .fields = std::move(fields),
            .primaryTag = db::TagDecl("id"),
            .tags = {"nstr"},
            .generatedKey = "id"};
}

void addExecutionTables(schema::ReportSchema& schema) { schema.add(infKekvTable()); }

}  // namespace pelt::reports::payroll::execution
