/*
 * Builds a frameless window around one label and ties it to the hook that begin_wait and end_wait
 * call. openPleaseWait creates, installs and shows it; later calls arrive through the lambda set
 * by install. That lambda holds a bare this, so the destructor empties the hook before the object
 * goes.
 */
#include "shell/startup/ui/please_wait.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/startup/wait_window.h"

namespace pelt::shell {

PleaseWait::PleaseWait(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      label_(new QLabel(QStringLiteral("Пожалуйста подождите..."), this)) {
    setObjectName(QStringLiteral("frmPleaseWait"));
    label_->setObjectName(QStringLiteral("lblWait"));
    label_->setAlignment(Qt::AlignCenter);
    QFont font = label_->font();
    font.setPointSize(14);
    font.setBold(true);
    label_->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 20, 32, 20);
    layout->addWidget(label_);
    setStyleSheet(QStringLiteral("#frmPleaseWait { background: white; border: 1px solid gray; }"));
    // A QWidget subclass paints no style sheet background or border of its own without this
    // attribute.
    setAttribute(Qt::WA_StyledBackground);
}

PleaseWait::~PleaseWait() { installWaitWindow({}); }

void PleaseWait::install() {
    installWaitWindow([this](bool visible) {
        if (visible) {
            showCentred();
        } else {
            hide();
        }
    });
}

void PleaseWait::showCentred() {
    // Sizing comes before the move, because the centring works from rect().
    adjustSize();
    if (const QScreen* screen = this->screen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    // Brings it above its siblings if it was already shown.
    raise();
    // The operation that follows holds the event loop; let the window paint first.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

PleaseWait* openPleaseWait(QWidget* parent) {
    auto* window = new PleaseWait(parent);
    window->install();
    window->showCentred();
    return window;
}

}  // namespace pelt::shell
