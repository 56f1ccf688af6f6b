#include "reports/payroll/working_time/work_time_tables.h"

#include "schema/report_schema.h"

namespace pelt::reports::payroll::working_time {

using namespace db::fields;

const std::vector<int>& sectionOneRows() {
    static const std::vector<int> rows = {3010, 3020, 3030, 3040, 3050, 3060, 3070,
                                          3080, 3090, 3100, 3120, 3130, 3140, 3150};
    return rows;
}

const std::vector<int>& sectionOnePersonRows() {
    static const std::vector<int> rows = {3010, 3050, 3060, 3080, 3100, 3120, 3140};
    return rows;
}

std::string cellField(int row, int column) {
    return "nsum" + std::to_string(row) + "_" + std::to_string(column);
}

db::TableDecl workTimeTable() {
    std::vector<db::FieldDecl> fields = {C("pkey", 10), D("ddate"), D("ddate2"), N("gr", 4, 0)};
    for (int row : sectionOneRows()) fields.push_back(N(cellField(row, 1), 15, 2));
    for (int row : sectionOnePersonRows()) fields.push_back(N(cellField(row, 2), 15, 2));
    for (int row = 6010; row <= 6090; row += 10) fields.push_back(N(cellField(row, 1), 15, 2));
    for (int row : {6070, 6080, 6090}) fields.push_back(N(cellField(row, 2), 15, 2));
    return {.name = "work_time",
            .fields = std::move(fields),
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"ddate"},
            .generatedKey = "pkey"};
}

void addWorkingTimeTables(schema::ReportSchema& schema) { schema.add(workTimeTable()); }

}  // namespace pelt::reports::payroll::working_time
