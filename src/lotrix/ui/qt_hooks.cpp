/*
 * Connects the engine's message and progress hooks to Qt windows placed over the active window, or
 * clears them with null pointers when there is no QApplication.
 */
#include "lotrix/ui/qt_hooks.h"

#include <QApplication>
#include <QMessageBox>

#include "lotrix/engine/core/host_hooks.h"
#include "lotrix/ui/progress_dialog.h"
#include "lotrix/ui/qt_text.h"

namespace lotrix::ui {
namespace {

void showMessageBox(std::string_view caption, std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, toQString(caption), toQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

std::unique_ptr<ProgressWindow> openProgressDialog() { return std::make_unique<ProgressDialog>(); }

}  // namespace

bool installQtHooks() {
    // A QCoreApplication alone is not enough, since widgets need a QApplication; the cast gives
    // null for both cases.
    const bool gui = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    installMessageHook(gui ? showMessageBox : nullptr);
    installProgressHook(gui ? openProgressDialog : nullptr);
    return gui;
}

}  // namespace lotrix::ui
