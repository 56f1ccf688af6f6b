#pragma once
// Which report window the parameter dialog opens for a form name and call kind, with which arguments,
// and whether the report date must fit the period.
#include <string>
#include <string_view>

#include "framework/params/report_period.h"
#include "shell/menu/menu_value.h"

namespace pelt::framework::params {

// The values chosen in the dialog.
struct ReportChoice {
    std::string date = {};  // D: the date box text, dd/mm/yyyy
    int kpk = 0;            // K
    int type = 0;           // T: the report type's uid
    int budgetKind = 0;
    PeriodKind period = PeriodKind::Month;
    bool recipients = false;
    int material = 1;
};

struct ReportOpening {
    std::string window = {};
    shell::menu::FormValues args = {};
    bool periodCheck = false;
};

ReportOpening reportOpening(std::string_view frmName, int callKind, const ReportChoice& choice);

// The window the dialog opens for a form name whatever the call kind: the form itself unless a rule
// names another (the menu entry is live once that window is registered).
std::string_view reportWindowOf(std::string_view frmName);

// The treasury forms whose report date must close the chosen period.
bool isPeriodCheckedForm(std::string_view frmName);

}  // namespace pelt::framework::params
