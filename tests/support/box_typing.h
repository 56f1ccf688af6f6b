#pragma once
// Typing into a text box as a user does: the text set, the box marked changed and left; or typed key
// by key over what the box holds.
#include <QLineEdit>
#include <QTest>

namespace pelt::test {

// `text` typed key by key into `widget`; a letter beyond ASCII (Cyrillic) comes as a key press with its
// text, as a keyboard of that layout sends it.
inline void typeKeys(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The box focused, its content selected and `keys` typed over it; a masked box takes only the keys its
// mask lets in (the digits of a date, not its separators).
inline void typeOver(QLineEdit* box, const QString& keys) {
    QVERIFY(box != nullptr);
    box->setFocus();
    box->selectAll();
    typeKeys(box, keys);
}

inline void typeIntoBox(QLineEdit* box, const char* text) {
    QVERIFY(box != nullptr);
    box->setFocus();
    box->setText(QString::fromUtf8(text));
    box->setModified(true);
    emit box->editingFinished();
}

}  // namespace pelt::test
