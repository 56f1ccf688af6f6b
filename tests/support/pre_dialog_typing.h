#pragma once
// The report parameter dialog answered as a user answers it: the date's digits typed over its box and
// OK clicked.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/box_typing.h"

namespace pelt::test {

inline void typeDateAndOk(QWidget& pre, const QString& digits) {
    auto* date = pre.findChild<QLineEdit*>(QStringLiteral("txtDate"));
    typeOver(date, digits);
    QCOMPARE(date->text().remove(QLatin1Char('/')), digits);
    auto* ok = pre.findChild<QPushButton*>(QStringLiteral("cmdOk"));
    QVERIFY(ok != nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
}

}  // namespace pelt::test
