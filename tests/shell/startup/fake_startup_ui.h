#pragma once
// Start-up's windows as a list of the steps they were asked for; the login chooses a scripted organisation.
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
        if (!chooses) return false;
        auto& state = shell::appState();
        state.CURRENT_ORG = db::keyText(chooses->empty() ? state.THIS_ORG : *chooses);
        state.MENU_ACCES = false;
        return true;
    }
    void installShutdownHandler() override { steps.push_back("shutdown handler"); }

    // The organisation the login chooses ("" for the root); nullopt cancels the login.
    std::optional<std::string> chooses = std::string();
    std::vector<std::string> steps;
    std::optional<std::filesystem::path> help;
    shell::ScreenDecoration screen;
};

}  // namespace pelt::test
