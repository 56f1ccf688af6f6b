#pragma once
// Choosing the current organisation in the login window, and the row check that the login window
// and the reference book of organisations share.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/org/org_list.h"

namespace pelt::db {
class Container;
}

namespace pelt::shell {

inline constexpr std::string_view kNoOrgSelected = "Вы не выбрали организацию.";
inline constexpr std::string_view kLoginTitle = "Вход в программу";

enum class LoginMode { StartUp = 0, Change = 1 };

// The login window's list read from the system database: the org table gets its iord field when it
// lacks one, the order follows the configuration file, and the root (start-up) or the current
// organisation (change) is selected.
OrgList openLoginList(db::Container& system, LoginMode mode);

// Makes `key` the current organisation: CURRENT_ORG (trimmed, upper-case), P_CHILD_NUM (hierarchy rows
// with that parent, marked ones included) and MENU_ACCES false.
void choose_org(db::Container& system, std::string_view key);

// The selected key; without a selection the warning "Вы не выбрали организацию." under `title`.
std::optional<std::string> selectedOrgOrWarn(const OrgList& list, std::string_view title);

enum class LoginResult { StayOpen, Declined, Chosen };

// OK of the login window. Without a selection: the warning, and the window stays open. In change
// mode the user is asked to let every other window close; on Yes `closeOthers` runs before the
// choice, while the previous organisation is still current; on No nothing changes.
LoginResult login_ok(db::Container& system, LoginMode mode, const OrgList& list,
                     const std::function<void()>& closeOthers);
// Cancel of the login window: true when the user confirms leaving.
bool login_cancel();

}  // namespace pelt::shell
