#pragma once
// The working-time report's window set: the list by date and group, Section I with the sum button, the
// import and the two code boxes the print reads, Section II, and the print of layout work_time.
#include <functional>
#include <memory>

#include "framework/record_set/ui/record_set_windows.h"
#include "reports/payroll/working_time/work_time.h"

namespace pelt::reports::payroll::working_time::ui {

// The organisation's values of the print, for the two codes typed in Section I.
using PrintValues = std::function<WorkTimePrintValues(std::int64_t kopfg, std::int64_t kodu)>;

// `hooks` carries the folders, the preview and the placing; the set adds its own creating, list lines,
// import and print tables. db::DbError when the report table cannot be opened.
framework::record_set::RecordSetWindows* openWorkTime(std::shared_ptr<db::Container> reports,
                                                      framework::record_set::RecordSetHooks hooks,
                                                      PrintValues values);

}  // namespace pelt::reports::payroll::working_time::ui
