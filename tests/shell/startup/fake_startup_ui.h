#pragma once
// Start-up's windows as a list of the steps they were asked for; the login chooses a scripted organisation.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/machine_order.h"
#include "shell/core/app_state.h"
#include "shell/startup/startup_ui.h"
#include "shell/startup/wait_window.h"

namespace pelt::test {

class FakeStartupUi : public shell::StartupUi {
public:
    ~FakeStartupUi() override { shell::installWaitWindow({}); }

    void showMainWindow() override { steps.push_back("main window"); }
    void bindHelp(const std::optional<std::filesystem::path>& file) override {
        help = file;
        steps.push_back(file ? "help" : "no help");
    }
    void openWaitWindow() override {
        steps.push_back("wait window");
        shell::installWaitWindow(
            [this](bool visible) { steps.push_back(visible ? "wait shown" : "wait hidden"); });
    }
    void buildScreen(const shell::ScreenDecoration& decoration) override {
        screen = decoration;
        steps.push_back("screen");
    }
    void showToolBars() override { steps.push_back("toolbars"); }
    void runMenu(bool branchEdition) override {
        steps.push_back(branchEdition ? "branch menu" : "main menu");
    }
    bool openLogin() override {
        steps.push_back("login");
        auto& state = shell::appState();
        atLogin.push_back({state.CURRENT_ORG, state.MENU_ACCES});
        if (choices.empty() || !choices.front()) return false;
        const std::string chosen = *choices.front();
        choices.pop_front();
        state.CURRENT_ORG = db::keyText(chosen.empty() ? state.THIS_ORG : chosen);
        state.MENU_ACCES = false;
        return true;
    }
    void installShutdownHandler() override { steps.push_back("shutdown handler"); }

    // The organisations the logins choose in turn ("" for the root); nullopt, or no choice left, cancels.
    std::deque<std::optional<std::string>> choices = {std::string()};
    struct LoginState {
        std::string currentOrg;
        bool menuLocked;
        friend bool operator==(const LoginState&, const LoginState&) = default;
    };
    // CURRENT_ORG and MENU_ACCES as each login found them.
    std::vector<LoginState> atLogin;
    std::vector<std::string> steps;
    std::optional<std::filesystem::path> help;
    shell::ScreenDecoration screen;
};

}  // namespace pelt::test
