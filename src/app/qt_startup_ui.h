#pragma once
// The start-up steps that show something, carried out on the main window.
#include <filesystem>
#include <optional>

#include "shell/startup/startup_ui.h"

namespace pelt::app {

class MainWindow;
class CommandHandler;

class QtStartupUi : public shell::StartupUi {
public:
    QtStartupUi(MainWindow& window, CommandHandler& commands) : window_(window), commands_(commands) {}

    void showMainWindow() override;
    void bindHelp(const std::optional<std::filesystem::path>& file) override;
    void openWaitWindow() override;
    void buildScreen(const shell::ScreenDecoration& screen) override;
    void showToolBars() override;
    void runMenu(bool branchEdition) override;
    bool openLogin() override;
    void installShutdownHandler() override;

    // The help file bound at start-up, or nullopt when help is switched off.
    const std::optional<std::filesystem::path>& helpFile() const { return helpFile_; }

private:
    MainWindow& window_;
    CommandHandler& commands_;
    std::optional<std::filesystem::path> helpFile_;
};

}  // namespace pelt::app
