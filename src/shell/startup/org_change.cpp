/*
 * Runs the login and then loads the settings of the organisation it made current. The login
 * changes the shared AppState directly, so three of its fields are saved beforehand and put back
 * when the guard refuses or a later step throws.
 */
#include "shell/startup/org_change.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "shell/core/app_state.h"
#include "shell/core/messages.h"
#include "shell/core/org_tree.h"
#include "shell/startup/org_conf.h"
#include "shell/startup/wait_window.h"

namespace pelt::shell {

namespace {

OrgOpenGuard& orgOpenGuard() {
    static OrgOpenGuard guard;
    return guard;
}

}  // namespace

OrgOpenGuard installOrgOpenGuard(OrgOpenGuard guard) { return std::exchange(orgOpenGuard(), std::move(guard)); }

OrgChange enterChosenOrg(const std::function<bool()>& login) {
    auto& state = appState();
    const std::string currentOrg = state.CURRENT_ORG;
    const int childNum = state.P_CHILD_NUM;
    const bool menuAccess = state.MENU_ACCES;
    if (!login()) return OrgChange::Cancelled;
    try {
        // Ends with the try block, on a throw too, and so before the message below is shown.
        WaitScope wait;
        // Asked ahead of set_org_conf, so nothing of a refused organisation is loaded; the throw
        // sends a refusal down the same path as a failure.
        if (orgOpenGuard())
            if (const auto refused = orgOpenGuard()(get_db_path(state.CURRENT_ORG)))
                throw std::runtime_error(*refused);
        set_org_conf();
        return OrgChange::Changed;
    } catch (const std::exception& error) {
        state.CURRENT_ORG = currentOrg;
        state.P_CHILD_NUM = childNum;
        state.MENU_ACCES = menuAccess;
        messages().show(MessageIcon::Stop, "Вход в программу", error.what());
        return OrgChange::Refused;
    }
}

}  // namespace pelt::shell
