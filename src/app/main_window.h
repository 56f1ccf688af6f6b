#pragma once
// The main screen: the menu bar built from the menu declarations, the two shared toolbars and an
// area of sub-windows. Closing it asks the shutdown question.
#include <QMainWindow>
#include <functional>

#include "shell/menu/menu_command.h"
#include "shell/menu/toolbar_controller.h"

class QMdiArea;

namespace pelt::shell::menu {
class MenuBarBinding;
}

namespace pelt::app {

class StateMenuContext;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    QMdiArea* mdiArea() const { return mdi_; }
    shell::menu::ToolbarController& toolbars() { return toolbars_; }

    // Builds the edition's menu; `available` tells which forms have windows, `handler` carries out bars.
    void installMenu(std::function<bool(std::string_view)> available,
                     std::function<void(const shell::menu::MenuCommand&)> handler);
    // Re-evaluates which pads and bars are enabled (after login, for example).
    void refreshMenu();
    // Puts a window into the sub-window area and shows it whole inside the area. A dialog opens centred,
    // without a maximise button, and its frame closes with it.
    enum class Size { Readable, Designed };
    // Readable: at least a size a grid can be read in; Designed: the window's own size.
    void addSubWindow(QWidget* window, Size size = Size::Readable);
    // Shows a window of its own (outside the area) centred over the main window, inside the screen.
    void showCentred(QWidget* window);
    // Tells which windows a release leaves open besides the caller's.
    using KeepWindow = std::function<bool(const QWidget& window)>;
    // Releases every sub-window (before a change of organisation or an exclusive operation) but the one
    // that holds `caller` and those `keep` names. The toolbars and the wait window are no sub-windows.
    // The windows closed run their closing steps but open no check after them.
    void closeSubWindows(const QWidget* caller = nullptr, const KeepWindow& keep = {});
    // The hook handed to a window whose operation first releases the others; the window passes itself.
    std::function<void(QWidget* caller)> closeOthersHook(KeepWindow keep = {});
    // Asked when the window is closed; true lets it close. Without one the window closes.
    void setQuitQuestion(std::function<bool()> question) { quitQuestion_ = std::move(question); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiArea* mdi_;
    shell::menu::ToolbarController toolbars_;
    std::unique_ptr<StateMenuContext> context_;
    shell::menu::MenuBarBinding* binding_ = nullptr;
    std::function<bool()> quitQuestion_;
};

}  // namespace pelt::app
