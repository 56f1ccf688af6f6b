#pragma once
// The record page of a list/record window: page 2 of its page frame, entered at its first entry control.
class QTabWidget;
class QWidget;

namespace pelt::framework {

// The first control of page 2 of `frame`, in the page's tab order, that is a text box, combo box, check
// box, container or edit box and is enabled; null when the frame has no second page or no such control.
QWidget* firstRecordControl(const QTabWidget& frame);

// Refreshes `window` and puts the focus on the first record control of its page frame's page 2.
void ActiPage(QWidget& window);
// Switches the page frame of `window` from page 1 to page 2 first; then as ActiPage.
void ActiPage2(QWidget& window);

}  // namespace pelt::framework
