/*
 * Shows messages and yes/no questions as modal boxes that block until answered. Both methods first
 * create a focus guard and a wait window guard, whose destructors run after the box has closed.
 */
#include "app/qt_message_sink.h"

#include <QApplication>
#include <QMessageBox>

#include "framework/base/ui/focus_back.h"
#include "shell/startup/wait_window.h"

namespace pelt::app {
namespace {

QMessageBox::Icon qtIcon(shell::MessageIcon icon) {
    switch (icon) {
        case shell::MessageIcon::None:
            return QMessageBox::NoIcon;
        case shell::MessageIcon::Information:
            return QMessageBox::Information;
        case shell::MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case shell::MessageIcon::Stop:
            return QMessageBox::Critical;
        case shell::MessageIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The length is passed explicitly because a string_view need not end in a zero byte. The bytes are
// read as UTF-8.
QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The wait window steps aside while a message box is up, and comes back for the rest of the operation.
class WaitWindowAside {
public:
    WaitWindowAside() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Only a visible wait window counts; otherwise the destructor would start a wait that
            // was not running before.
            if (w->objectName() == QLatin1String("frmPleaseWait") && w->isVisible()) shown_ = true;
        }
        if (shown_) shell::end_wait();
    }
    ~WaitWindowAside() {
        if (shown_) shell::begin_wait();
    }
    WaitWindowAside(const WaitWindowAside&) = delete;
    WaitWindowAside& operator=(const WaitWindowAside&) = delete;

private:
    bool shown_ = false;
};

}  // namespace

void QtMessageSink::show(shell::MessageIcon icon, std::string_view title, std::string_view text) {
    const framework::FocusBack focus;
    // Locals are destroyed in reverse order: the box first, then this guard, then the focus guard.
    // Keep the declarations in this order.
    const WaitWindowAside aside;
    QMessageBox box(qtIcon(icon), qt(title), qt(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool QtMessageSink::ask(std::string_view title, std::string_view text) {
    const framework::FocusBack focus;
    const WaitWindowAside aside;
    QMessageBox box(QMessageBox::Question, qt(title), qt(text), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the box counts as No, so the result is false.
    return box.exec() == QMessageBox::Yes;
}

}  // namespace pelt::app
