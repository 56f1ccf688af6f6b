#pragma once
// The windows that start-up drives; the Qt main window implements them, tests use fakes.
#include <filesystem>
#include <optional>

#include "shell/startup/build_screen.h"

namespace pelt::shell {

class StartupUi {
public:
    virtual ~StartupUi() = default;

    // Maximises the main window and shows it.
    virtual void showMainWindow() = 0;
    // Binds F1 to the help file; nullopt switches help off.
    virtual void bindHelp(const std::optional<std::filesystem::path>& file) = 0;
    // Opens the wait window, shown at once, and installs it for begin_wait and end_wait.
    virtual void openWaitWindow() = 0;
    // Decorates the main window (caption, background, title, version label).
    virtual void buildScreen(const ScreenDecoration& screen) = 0;
    // Docks the search and report-form toolbars at the top edge.
    virtual void showToolBars() = 0;
    // Installs the edition's menu; its protected pads stay disabled while MENU_ACCES is true.
    virtual void runMenu(bool branchEdition) = 0;
    // The login window in start-up mode, modal; true when an organisation was chosen.
    virtual bool openLogin() = 0;
    // From now on closing the main window asks QuitApp first.
    virtual void installShutdownHandler() = 0;
};

}  // namespace pelt::shell
