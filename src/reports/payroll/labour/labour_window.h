#pragma once
// The rules of the labour report window that do not need a window: preparing the organisation's tables
// when it opens, the grid layout that fits trud, the start date box and the list of missing employees.
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "platform/text/date.h"

namespace pelt::db {
class Container;
class Table;
}  // namespace pelt::db

namespace pelt::reports::payroll::labour {

struct MissingEmployee;

// Makes sure of trud, spr_koef and spr_pred; gives group 0 its twelve months (numbered from January) and
// spr_pred its numbers 1 to 34.
void prepareLabourTables(db::Container& reportDb);

// True when trud holds a row of section 4: the nine-column layout of No. 62.
bool holdsQuarterlyReport(const db::Table& trud);

// The box's text on leaving: the first day of its month and year when the day is not 1; the text itself
// when it is 1 or is no date.
std::string normalisedStartDate(const std::string& text);
// The first day of the working date's month, day/month/year.
std::string startDateOf(text::Date workingDate);

// The job of layout trud1_mes_list over the list (cname, kdo, tbn).
print::PrintJob missingEmployeesJob(const std::vector<MissingEmployee>& missing);

}  // namespace pelt::reports::payroll::labour
