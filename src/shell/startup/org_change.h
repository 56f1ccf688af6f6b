#pragma once
// Making the organisation chosen in the login window current, or refusing it and keeping the previous one.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pelt::shell {

enum class OrgChange {
    Cancelled,  // the login chose nothing
    Refused,    // the chosen organisation cannot be worked with; the user was told why
    Changed,
};

// Why the organisation of data folder `folder` may not be opened now (an operation on its folder is
// unfinished); nullopt when it may.
using OrgOpenGuard = std::function<std::optional<std::string>(const std::filesystem::path& folder)>;
// Installs the guard enterChosenOrg asks; gives the one it replaces.
OrgOpenGuard installOrgOpenGuard(OrgOpenGuard guard);

// Runs `login` (the login window; true when it made an organisation current) and then, behind the wait
// window, set_org_conf. When set_org_conf fails (the organisation's folder name is unsafe, its settings
// cannot be read), CURRENT_ORG, P_CHILD_NUM and MENU_ACCES go back to their values from before the
// login and the reason is shown; so they do when the guard refuses the organisation's folder.
OrgChange enterChosenOrg(const std::function<bool()>& login);

}  // namespace pelt::shell
