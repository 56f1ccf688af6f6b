#pragma once
// Typing into a text box as a user does: the text set, the box marked changed and left.
#include <QLineEdit>
#include <QTest>

namespace pelt::test {

inline void typeIntoBox(QLineEdit* box, const char* text) {
    QVERIFY(box != nullptr);
    box->setFocus();
    box->setText(QString::fromUtf8(text));
    box->setModified(true);
    emit box->editingFinished();
}

}  // namespace pelt::test
