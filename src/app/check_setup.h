#pragma once
// The check window's settings for the current organisation: its budget kind, spending unit, current
// date and the rule database.
#include "framework/rules/ui/check_reports_window.h"

namespace pelt::db {
class Container;
}

namespace pelt::app {

framework::rules::CheckWindowSetup currentCheckSetup(db::Container* reports);

}  // namespace pelt::app
