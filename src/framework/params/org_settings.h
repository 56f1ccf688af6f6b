#pragma once
// The current organisation's settings that the parameter dialog and the pickers read.
#include <cstdint>
#include <string>

#include "platform/text/date.h"

namespace pelt::framework::params {

struct OrgSettings {
    pelt::text::Date curDate = {};  // CUR_DATE, the working date
    int gOrMBud = 0;                // G_OR_M_BUD: 0 state budget, 1 local budget
    std::int64_t codeSet = 0;       // CODE_SET, the spending-unit code
    std::string f4Mat = {};         // F4_MAT: "1" money and materials, "2" currency as well

    // The settings as appState() holds them; a setting stored as text or as a number reads the same.
    static OrgSettings fromAppState();
};

}  // namespace pelt::framework::params
