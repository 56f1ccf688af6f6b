#pragma once
// Making the organisation chosen in the login window current, or refusing it and keeping the previous one.
#include <functional>

namespace pelt::shell {

enum class OrgChange {
    Cancelled,  // the login chose nothing
    Refused,    // the chosen organisation cannot be worked with; the user was told why
    Changed,
};

// Runs `login` (the login window; true when it made an organisation current) and then, behind the wait
// window, set_org_conf. When set_org_conf fails (the organisation's folder name is unsafe, its settings
// cannot be read), CURRENT_ORG, P_CHILD_NUM and MENU_ACCES go back to their values from before the
// login and the reason is shown.
OrgChange enterChosenOrg(const std::function<bool()>& login);

}  // namespace pelt::shell
