#pragma once
// Administrator items that check or mend databases without reloading reference books.
#include <functional>
#include <string>

#include "schema/imports/import_context.h"

namespace pelt::schema::imports {

// Asks, then compares the current organisation's report and system databases with the program's
// declarations and says the check is over, listing the differences; it changes nothing. The caller
// releases every other window first when `closeWindows` (called after Yes) is given. False when the user
// said No.
bool do_validate_database(const ImportContext& ctx, const std::function<void()>& closeWindows = {});

// Gives one fresh key to every character field of org, hierarchy and settings that holds exactly "?"
// (blanks around it allowed). Gives the key, or "" when the item ended early.
std::string _rest_sys_db(const ImportContext& ctx);

}  // namespace pelt::schema::imports
