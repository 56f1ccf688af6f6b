/*
 * Shows a modal, frameless message box with a face picture and blocks the caller until a key press
 * or a click ends it. ProcWait() builds the window on the stack, centres it and runs its event
 * loop. The constructor fixes the window's size from the font and the message, so the size is
 * already known when the window is moved.
 */
#include "framework/base/ui/proc_wait.h"

#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "framework/base/ui/qt_text.h"

namespace pelt::framework {

std::string_view procWaitPicture(int pictureKind) {
    switch (pictureKind) {
        case 2:
            return "face2.bmp";
        case 3:
            return "face3.bmp";
        default:
            return "face1.bmp";
    }
}

ProcWaitWindow::ProcWaitWindow(int pictureKind, const QString& message, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("ProcWait"));
    setModal(true);
    QFont font(QStringLiteral("Times New Roman"), 12, QFont::Bold);
    setFont(font);
    const QFontMetrics metrics(font);
    // Four text lines high, the message and eight characters wide.
    setFixedSize(metrics.horizontalAdvance(message) + 8 * metrics.averageCharWidth(), 4 * metrics.height());
    const QString background = QStringLiteral("res/waitfon.jpg");
    // The #ProcWait selector matches the object name set above, which keeps the border and
    // background off the two labels.
    setStyleSheet(
        QFile::exists(background)
            ? QStringLiteral("#ProcWait { border: 2px solid gray; border-image: url(%1); }").arg(background)
            : QStringLiteral("#ProcWait { border: 2px solid gray; background: white; }"));
    setAttribute(Qt::WA_StyledBackground);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(metrics.averageCharWidth(), 0, 0, 0);
    auto* face = new QLabel(this);
    face->setObjectName(QStringLiteral("face"));
    const QPixmap picture(QStringLiteral("res/") + qText(procWaitPicture(pictureKind)));
    // A picture that cannot be loaded leaves the label empty; a loaded one is scaled to two text
    // lines, half the window's height.
    if (!picture.isNull()) face->setPixmap(picture.scaledToHeight(2 * metrics.height()));
    auto* text = new QLabel(message, this);
    text->setObjectName(QStringLiteral("message"));
    grid->addWidget(face, 1, 1, 2, 1);
    grid->addWidget(text, 2, 2);
    grid->setColumnMinimumWidth(0, metrics.averageCharWidth());
    grid->setColumnStretch(2, 1);
}

// The base handler is not called, so Escape too ends exec() through accept() instead of rejecting
// the dialog.
void ProcWaitWindow::keyPressEvent(QKeyEvent*) { accept(); }
void ProcWaitWindow::mousePressEvent(QMouseEvent*) { accept(); }

void ProcWait(int pictureKind, std::string_view message, QWidget* parent) {
    ProcWaitWindow window(pictureKind, qText(message), parent);
    if (const QScreen* screen = parent ? parent->screen() : window.screen()) {
        // On an area of 1920 by 1080 at (0, 0) the centre is (959, 539), so a 300 by 80 window
        // moves to (809, 499).
        const QRect area = screen->availableGeometry();
        window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
    }
    window.exec();
}

}  // namespace pelt::framework
