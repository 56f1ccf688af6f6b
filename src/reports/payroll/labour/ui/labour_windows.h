#pragma once
// The labour report window set trud_mes: the main window over trud (its grid, codes, start date,
// report-kind buttons and print) and the monthly dialog OPn67 with its settings, its month grid of
// spr_koef and the start of the monthly report. trud is held exclusively while the set is open.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/text/date.h"
#include "reports/payroll/labour/labour_print.h"

class QWidget;

namespace pelt::db {
class Container;
}

namespace pelt::reports::payroll::labour::ui {

struct LabourWindowHooks {
    std::filesystem::path vuzIni;
    std::filesystem::path repFolder;
    text::Date workingDate;         // CUR_DATE
    LabourPrintValues printValues;  // the organisation's; the window adds its two codes
    std::function<void(const std::string& html)> preview;  // modal: returns when it is closed
};

// The main window, or null (with a message) when trud is held by another window set.
QWidget* openTrudMes(std::shared_ptr<db::Container> reports, LabourWindowHooks hooks);

}  // namespace pelt::reports::payroll::labour::ui
