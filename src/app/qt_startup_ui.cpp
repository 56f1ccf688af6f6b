/*
 * Carries out the start-up steps by passing them to the main window, the command handler and the
 * shell functions. The callbacks installed here use this object and its references later, so all
 * of them must outlive the menu and the caption hook.
 */
#include "app/qt_startup_ui.h"

#include <QScreen>
#include <QToolBar>

#include "app/command_handler.h"
#include "app/main_window.h"
#include "shell/org/ui/login_dialog.h"
#include "shell/startup/org_conf.h"
#include "shell/startup/quit_app.h"
#include "shell/startup/ui/please_wait.h"
#include "shell/startup/ui/screen_decoration.h"

namespace pelt::app {

void QtStartupUi::showMainWindow() {
    // Without a window manager "maximised" does not resize, so the window takes the screen itself.
    if (const QScreen* screen = window_.screen()) window_.setGeometry(screen->availableGeometry());
    window_.showMaximized();
}

void QtStartupUi::bindHelp(const std::optional<std::filesystem::path>& file) { helpFile_ = file; }

void QtStartupUi::openWaitWindow() { shell::openPleaseWait(&window_); }

void QtStartupUi::buildScreen(const shell::ScreenDecoration& screen) {
    window_.setWindowTitle(QString::fromStdString(screen.caption));
    shell::decorateScreen(window_, *window_.mdiArea(), screen);
    shell::installCaptionHook(
        [this](const std::string& caption) { window_.setWindowTitle(QString::fromStdString(caption)); });
}

void QtStartupUi::showToolBars() {
    // findChildren searches nested children too, so toolbars deeper in the window are shown as
    // well.
    for (auto* bar : window_.findChildren<QToolBar*>()) bar->show();
}

// The edition flag is ignored here.
void QtStartupUi::runMenu(bool) {
    window_.installMenu([this](std::string_view name) { return commands_.isAvailable(name); },
                        [this](const shell::menu::MenuCommand& command) { commands_.run(command); });
}

bool QtStartupUi::openLogin() {
    // Sub-windows are closed through the callback, at the moment the login chooses. The menu is
    // then refreshed whether or not an organisation was chosen.
    const bool chosen = shell::runLogin(0, &window_, [this] { window_.closeSubWindows(); });
    window_.refreshMenu();
    return chosen;
}

void QtStartupUi::installShutdownHandler() {
    window_.setQuitQuestion([] { return shell::QuitApp(); });
}

}  // namespace pelt::app
