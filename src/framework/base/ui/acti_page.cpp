/*
 * Moves the focus to the first usable entry control on the second page of a window's page frame.
 * ActiPage2 turns the page if needed and then relies on ActiPage, which finds the frame, asks
 * firstRecordControl for the control and enters it. A window without a frame is only refreshed.
 */
#include "framework/base/ui/acti_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

#include "framework/base/ui/styled_controls.h"

namespace pelt::framework {

namespace {

bool isRecordControl(const QWidget& w) {
    return qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QComboBox*>(&w) ||
           qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QGroupBox*>(&w) ||
           qobject_cast<const QTextEdit*>(&w) || qobject_cast<const QPlainTextEdit*>(&w);
}

// A container takes the focus through its first control that accepts it.
void focusInto(QWidget& control) {
    if (!qobject_cast<QGroupBox*>(&control) || control.focusPolicy() != Qt::NoFocus) {
        control.setFocus(Qt::OtherFocusReason);
        return;
    }
    // The focus chain is a ring over the whole window, so the walk stops at the first widget
    // outside the container. If nothing inside accepts the focus, it stays where it was.
    for (QWidget* w = control.nextInFocusChain(); w != &control && control.isAncestorOf(w);
         w = w->nextInFocusChain()) {
        if (w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

QTabWidget* pageFrameOf(QWidget& window) { return window.findChild<vqpageframe*>(); }

}  // namespace

QWidget* firstRecordControl(const QTabWidget& frame) {
    // Pages count from 0, so 1 is the second page; widget() gives null when it does not exist.
    QWidget* page = frame.widget(1);
    if (page == nullptr) return nullptr;
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w)) continue;
        if (isRecordControl(*w) && w->isEnabled()) return w;
    }
    return nullptr;
}

void ActiPage(QWidget& window) {
    window.update();
    if (QTabWidget* frame = pageFrameOf(window)) {
        if (QWidget* control = firstRecordControl(*frame)) focusInto(*control);
    }
}

void ActiPage2(QWidget& window) {
    // Only a frame on its first page is switched; on a later page it stays there.
    if (QTabWidget* frame = pageFrameOf(window); frame != nullptr && frame->currentIndex() == 0) {
        frame->setCurrentIndex(1);
        window.activateWindow();
    }
    ActiPage(window);
}

}  // namespace pelt::framework
