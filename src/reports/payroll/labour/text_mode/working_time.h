#pragma once
// The text-mode working-time statement (trud_3): the staff's working-time fund split by the time-sheet
// marks assigned to rows 305 to 316, the hiring and dismissal of staff, and the label rows on collective
// agreements, appended to trud; the marks are kept in section trud_3 of vuz.ini.
#include <array>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "framework/imports/source_files.h"
#include "platform/text/date.h"
#include "reports/payroll/labour/payroll_sets.h"
#include "reports/payroll/labour/trud_rows.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::payroll::labour {

// The rows that take a mark, in screen order: 305 to 310, then 312 to 316.
inline constexpr std::array<int, 11> kMarkedRows = {305, 306, 307, 308, 309, 310, 312, 313, 314, 315, 316};

struct WorkingTimeOptions {
    text::Date start;                         // S, the first day of a month
    int months = 3;                           // n
    int category = 0, source = 0, group = 0;  // 0: all
    int overtime = 0;                         // ekvi3 of TRUD: 1 counts clockis as worked
    std::array<std::string, 11> marks{};      // of kMarkedRows; a blank mark is not used
};

std::vector<TrudRow> computeWorkingTime(const PayrollSets& sets, const WorkingTimeOptions& options);

// Checks the date, reads the payroll tables (the first failure is the stop, nothing written), computes and
// in one transaction appends the rows to trud and sets monthi of the rows of sections 1 and 3.
std::variant<std::vector<TrudRow>, framework::imports::ImportStop> runWorkingTime(
    db::Container& reportDb, const std::filesystem::path& vuzIni, const WorkingTimeOptions& options);

// The marks of section trud_3 (znak_305 and so on; two blanks for a missing key), and their storing.
void loadWorkingTimeMarks(const std::filesystem::path& vuzIni, WorkingTimeOptions& options);
void storeWorkingTimeMarks(const std::filesystem::path& vuzIni, const WorkingTimeOptions& options);

// "1 квартал ", "пiврiччя ", "9 мiсяцiв " or "рiк ", the year of the start and " року".
std::string workingTimePeriod(text::Date start, int months);

}  // namespace pelt::reports::payroll::labour
