#pragma once
// The arguments a menu bar hands to the report parameter dialog, in their order.
#include <optional>
#include <string>

#include "shell/menu/menu_value.h"

namespace pelt::framework::params {

struct PreArgs {
    std::string frmName = {};             // report form to open, trimmed
    std::string caption = {};             // window title, trimmed
    int callKind = 0;                     // MM: 1 fixes the KPK at -1; 1 and 2 choose other argument lists
    bool sumForAllKpk = false;            // offer the all-KPK row
    std::optional<std::string> tp = {};   // type class digit or "all"; nullopt when not given as text
    std::optional<int> budgetKind = {};   // DM: 1 state, 2 local budget; shows the period options
    bool isNow = false;                   // perform OK once set up
    std::optional<int> fixedPeriod = {};  // period kind fixed by the caller (above 0 only)

    // A missing value counts as false; a value of another kind than expected is treated as missing.
    static PreArgs from(const shell::menu::FormValues& values);
};

}  // namespace pelt::framework::params
