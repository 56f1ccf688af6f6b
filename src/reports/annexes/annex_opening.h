#pragma once
// The report an annex opens on, from the values the parameter dialog hands over: report date
// (dd/mm/yyyy), KPK, report type, then budget kind and period kind; an absent trailing value, or false,
// counts as 0.
#include <optional>

#include "framework/report/report_form_decl.h"
#include "shell/menu/menu_value.h"

namespace pelt::reports::annexes {

// nullopt when the date, KPK or type is missing or unreadable.
std::optional<framework::report::ReportIdentity> annexOpening(const shell::menu::FormValues& values);

}  // namespace pelt::reports::annexes
