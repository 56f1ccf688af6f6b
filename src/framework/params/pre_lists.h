#pragma once
// The programme and report-type lists of the report parameter dialog.
#include <optional>
#include <string>

#include "framework/params/list_entry.h"
#include "framework/params/org_settings.h"

namespace pelt::db {
class Table;
}

namespace pelt::framework::params {

struct TypeList {
    ListEntries entries = {};      // values are the types' uid
    std::string preselected = {};  // empty: nothing chosen
};

// Types ordered by name. `tp` given as text keeps one class ("all" keeps every type), shows each type's
// uid and preselects the first; otherwise every type shows its class and nothing is preselected.
TypeList preTypeList(const db::Table& adiTp, const std::optional<std::string>& tp);

// Programmes ordered by code, shown as code, " | " and 60 characters of the name. A state-budget
// organisation sees only its spending unit's codes; `sumForAllKpk` adds the row -1, shown by its name.
ListEntries preKpkList(const db::Table& kpk, const OrgSettings& settings, bool sumForAllKpk);

}  // namespace pelt::framework::params
