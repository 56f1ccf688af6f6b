#include "app/main_window.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>

#include "app/state_menu_context.h"
#include "platform/fs/program_folder.h"
#include "shell/menu/editions.h"
#include "shell/menu/ui/menu_bar_binding.h"
#include "shell/menu/ui/shared_toolbars.h"

namespace pelt::app {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      mdi_(new QMdiArea(this)),
      context_(std::make_unique<StateMenuContext>(shell::appState())) {
    setObjectName(QStringLiteral("frmMain"));
    setCentralWidget(mdi_);
    mdi_->setBackground(Qt::white);
    shell::menu::installSharedToolBars(*this, toolbars_,
                                       QString::fromStdString((fs::programFolder() / "res").string()));
    resize(1024, 700);
}

MainWindow::~MainWindow() = default;

void MainWindow::installMenu(std::function<bool(std::string_view)> available,
                             std::function<void(const shell::menu::MenuCommand&)> handler) {
    binding_ = shell::menu::MenuBarBinding::install(*menuBar(), shell::menu::editionMenu(*context_),
                                                    *context_, std::move(available), std::move(handler));
}

void MainWindow::refreshMenu() {
    if (binding_ != nullptr) binding_->refresh();
}

void MainWindow::addSubWindow(QWidget* window, Size size) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* frame = mdi_->addSubWindow(window);
    // A window opens at its designed size, and at least at a size its grid can be read in, within the area.
    constexpr QSize kReadable(720, 460);
    QSize wanted = window->size().expandedTo(window->sizeHint()).expandedTo(window->minimumSize());
    if (size == Size::Readable) wanted = wanted.expandedTo(kReadable);
    frame->show();
    frame->resize((wanted + (frame->size() - window->size())).boundedTo(mdi_->viewport()->size()));
}

void MainWindow::closeSubWindows(const QWidget* caller, const KeepWindow& keep) {
    for (const QPointer<QMdiSubWindow> sub : mdi_->subWindowList()) {
        if (sub.isNull() || (caller != nullptr && (sub == caller || sub->isAncestorOf(caller)))) continue;
        if (keep && sub->widget() != nullptr && keep(*sub->widget())) continue;
        sub->close();
    }
}

std::function<void(QWidget*)> MainWindow::closeOthersHook(KeepWindow keep) {
    return [this, keep = std::move(keep)](QWidget* caller) { closeSubWindows(caller, keep); };
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (quitQuestion_ && !quitQuestion_()) {
        event->ignore();
        return;
    }
    closeSubWindows();
    event->accept();
}

}  // namespace pelt::app
