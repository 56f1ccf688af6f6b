#pragma once
// The temporary-disability window set: the shared dated-document set over strrax with three pages, plus
// and minus, the section II rounding, the payment documents of the report in a grid on the second page,
// the withheld block's 0,25 % row shown by UTOG, and ppk15 held exclusively while the set is open.
#include <filesystem>
#include <memory>

#include "framework/record_set/ui/record_set_windows.h"

class QWidget;

namespace pelt::reports::payroll::funds::ui {

// Opens the set on the report database; `hooks` brings the folders, the preview and the placing of the
// windows, `utog` the organisation's setting. Null, with a message, when ppk15 is held by another window.
QWidget* openStrrax(std::shared_ptr<db::Container> reports, framework::record_set::RecordSetHooks hooks,
                    const db::Decimal& utog);

}  // namespace pelt::reports::payroll::funds::ui
