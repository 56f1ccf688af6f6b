#pragma once
// What a treasury report window takes from its opening: the report's identity from the seven values
// the parameter dialog hands over, and the caption with the period code of the date test.
#include <optional>
#include <string>

#include "framework/report/report_form_decl.h"
#include "reports/treasury/treasury_form.h"
#include "shell/menu/menu_value.h"

namespace pelt::reports::treasury {

// Date (dd/mm/yyyy), KPK, report type, budget kind, period kind, recipients flag, material kind;
// nullopt when a value is missing or of the wrong kind. A missing material kind counts as 1.
std::optional<framework::report::ReportIdentity> openingIdentity(const shell::menu::FormValues& values);

struct WindowTitle {
    std::string caption;
    int n_is_in_interval = 2;
};

// The base caption of the form, the budget letter ("M" Latin for the local budget, else "Д") and
// the period.
WindowTitle windowTitle(const TreasuryLayout& form, std::int64_t dm, std::int64_t mk);

}  // namespace pelt::reports::treasury
