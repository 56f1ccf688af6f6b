#include "app/main_window.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "app/state_menu_context.h"
#include "app/title_fit.h"
#include "app/window_fit.h"
#include "framework/base/ui/vq_form.h"
#include "framework/base/window_placement.h"
#include "framework/report/ui/report_window_shell.h"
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
    // One maximised window does not stretch every window that becomes active after it.
    mdi_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // Ctrl+Tab and Ctrl+Shift+Tab go round every open window, whichever control has the focus.
    const auto cycle = [this](QKeySequence keys, void (QMdiArea::*step)()) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, mdi_, step);
    };
    cycle(QKeySequence(Qt::CTRL | Qt::Key_Tab), &QMdiArea::activateNextSubWindow);
    cycle(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), &QMdiArea::activatePreviousSubWindow);
    cycle(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), &QMdiArea::activatePreviousSubWindow);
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

namespace {

framework::Size sizeOf(const QSize& size) { return {size.width(), size.height()}; }
framework::Rect rectOf(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

constexpr Qt::WindowFlags kDialogFrame = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

void MainWindow::addSubWindow(QWidget* window, Size size) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    const QMdiSubWindow* active = mdi_->activeSubWindow();
    auto* dialog = qobject_cast<QDialog*>(window);
    QMdiSubWindow* frame = mdi_->addSubWindow(window, dialog ? kDialogFrame : Qt::WindowFlags());
    // Esc or the dialog's own buttons end it; its frame goes with it.
    if (dialog) connect(dialog, &QDialog::finished, frame, &QMdiSubWindow::close);
    // A window opens at its designed size, and at least at a size its grid can be read in, within the area.
    constexpr framework::Size kReadable{720, 460};
    const QSize wanted = window->size().expandedTo(window->sizeHint()).expandedTo(window->minimumSize());
    frame->show();
    const QSize decoration = frame->size() - window->size();
    const QRect area = mdi_->viewport()->rect();
    // ... and wide enough for its whole title.
    const framework::Size least = size == Size::Readable ? kReadable : framework::Size{};
    const auto opening =
        openingSize(sizeOf(wanted + decoration), {std::max(least.width, titleWidth(*window)), least.height},
                    sizeOf(area.size()));
    frame->resize(opening.width, opening.height);
    // A window that does not centre itself opens below and to the right of the active one; where it
    // cannot, it is centred, never left in the area's corner over the menu.
    const auto* form = qobject_cast<const framework::vqform*>(window);
    const bool centred = dialog != nullptr || (form != nullptr && !form->cascades());
    std::optional<framework::Point> activeCorner;
    if (active != nullptr && active->isVisible() && !active->isMaximized())
        activeCorner = framework::Point{active->x(), active->y()};
    const auto place = framework::cascadePosition(activeCorner, opening, sizeOf(area.size()), centred)
                           .value_or(centredOver(rectOf(area), opening, rectOf(area)));
    frame->move(place.x, place.y);
}

void MainWindow::showCentred(QWidget* window) {
    // A window given a size keeps it; any other opens at the size its layout asks for.
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : geometry();
    const auto place =
        centredOver(rectOf(frameGeometry()), sizeOf(window->frameGeometry().size()), rectOf(screen));
    window->move(place.x, place.y);
    window->show();
}

void MainWindow::closeSubWindows(const QWidget* caller, const KeepWindow& keep) {
    const framework::report::ui::ClosingFollowUpsHeld held;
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
