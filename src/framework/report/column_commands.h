#pragma once
// Whole-column commands of a report window: columns from the annual estimate, the column copy,
// the all-programmes total and the closing balance.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/report/report_condition.h"
#include "framework/report/report_form.h"
#include "platform/db/table.h"

namespace pelt::framework::report {

// do_koshto_1 .. do_koshto_4 (n = 1..4): fills the command's column from the estimate; nothing when
// the column is not named, the report has no rows or no estimate is open. Figures already typed there
// that the fill would change are listed in a question first; No writes nothing.
void do_koshto(ReportForm& form, int n);

// docopycolbuf: takes the grid column's data source into the buffer, or empties it for a read-only
// column, and updates the toolbars.
void docopycolbuf(ReportForm& form, std::string_view source, bool editable,
                  shell::menu::ToolbarSwitches& switches);
// docopycolto: copies the buffered column into `target` in every row of the report, cross marks
// included. A width mismatch is reported and copies nothing. True when copied.
bool docopycolto(ReportForm& form, std::string_view target);

// The single-programme rows an all-programmes report sums: the report's date, type, budget kind and
// period kind, a KPK above 0, the recipients flag for types up to 3 (always with `alwaysRecipients`)
// and the material kind with `byMaterial`.
struct AllKpkSourceRule {
    bool alwaysRecipients = false;
    bool byMaterial = false;
};
ReportCondition allKpkSources(const ReportIdentity& id, AllKpkSourceRule rule = {});

// Per row number, the sums of `columns` over `sources` (crossed cells add nothing) go into every
// uncrossed cell of the shown rows of that number, in one transaction. A shown row whose number no
// source has keeps its values, or becomes 0 with `missingAsZero`.
void sumByRowNumber(db::Table& table, const ReportCondition& shown, const std::vector<db::Record>& sources,
                    std::span<const std::string> columns, bool missingAsZero);

// Rebuilds the all-programmes rows of the report from the rows of allKpkSources.
void _do_sum_for_all_kpk(ReportForm& form, std::span<const std::string> columns);

// Closing balance of every row of `condition`: flag 43 ostkr = ostn + finans - rasx - pzal;
// flag 2 fRepl = f1 + f2 - f3 + f4; otherwise fRepl = f1 + f2 - f3. Rows with a crossed cell among
// those used are left alone.
void seterest(db::Table& table, const ReportCondition& condition, std::string_view f1, std::string_view f2,
              std::string_view f3, std::string_view fRepl, int flag, std::optional<std::string_view> f4 = {});

}  // namespace pelt::framework::report
