#pragma once
// Whole-column commands of a report window: columns from the annual estimate, the column copy,
// the all-programmes total and the closing balance.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/report/report_condition.h"
#include "framework/report/report_form.h"
#include "platform/db/table.h"

namespace pelt::framework::report {

// do_koshto_1 .. do_koshto_4 (n = 1..4): fills the command's column from the estimate; nothing when
// the column is not named, the report has no rows or no estimate is open.
void do_koshto(ReportForm& form, int n);

// docopycolbuf: takes the grid column's data source into the buffer, or empties it for a read-only
// column, and updates the toolbars.
void docopycolbuf(ReportForm& form, std::string_view source, bool editable,
                  shell::menu::ToolbarSwitches& switches);
// docopycolto: copies the buffered column into `target` in every row of the report, cross marks
// included. A width mismatch is reported and copies nothing. True when copied.
bool docopycolto(ReportForm& form, std::string_view target);

// Rebuilds the all-programmes rows of the report from the single-programme rows of the same date,
// type, budget kind, period kind and (for types up to 3) recipients flag.
void _do_sum_for_all_kpk(ReportForm& form, std::span<const std::string> columns);

// Closing balance of every row of `condition`: flag 43 ostkr = ostn + finans - rasx - pzal;
// flag 2 fRepl = f1 + f2 - f3 + f4; otherwise fRepl = f1 + f2 - f3. Rows with a crossed cell among
// those used are left alone.
void seterest(db::Table& table, const ReportCondition& condition, std::string_view f1, std::string_view f2,
              std::string_view f3, std::string_view fRepl, int flag, std::optional<std::string_view> f4 = {});

}  // namespace pelt::framework::report
