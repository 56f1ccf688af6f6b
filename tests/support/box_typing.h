#pragma once
// Typing into a text box as a user does: key by key over what the box holds, and Enter when done.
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

// The box focused, its content selected and `keys` typed over it, or deleted when there are none; a
// masked box takes only the keys its mask lets in (the digits of a date, not its separators).
inline void typeOver(QLineEdit* box, const QString& keys) {
    QVERIFY(box != nullptr);
    box->setFocus();
    box->selectAll();
    if (keys.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
    typeKeys(box, keys);
}

// `text` typed over the box and Enter pressed.
inline void typeIntoBox(QLineEdit* box, const char* text) {
    QVERIFY(box != nullptr);
    typeOver(box, QString::fromUtf8(text));
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace pelt::test
