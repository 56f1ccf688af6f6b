#pragma once
// The table of the working-time use report: one record per report date and department group, Section I
// (man-hours and persons since 1 January) and Section II (collective agreements) as nsum<row>_<column>.
#include <string>
#include <vector>

#include "platform/db/table_decl.h"

namespace pelt::schema {
class ReportSchema;
}

namespace pelt::reports::payroll::working_time {

// The rows of Section I with a cell in column 1, and those with one in column 2.
const std::vector<int>& sectionOneRows();
const std::vector<int>& sectionOnePersonRows();
// The cell of a row and column: nsum3010_1.
std::string cellField(int row, int column);

db::TableDecl workTimeTable();

void addWorkingTimeTables(schema::ReportSchema& schema);

}  // namespace pelt::reports::payroll::working_time
