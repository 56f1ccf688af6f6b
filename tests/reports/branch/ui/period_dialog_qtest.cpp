// The period dialog of the branch prints: both dates typed, then its OK button, which the opening size
// shows whole.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "reports/branch/ui/period_dialog.h"

using namespace pelt::reports::branch::ui;

class PeriodDialogTest : public QObject {
    Q_OBJECT
private slots:
    void okTakesTheTypedPeriod() {
        PeriodDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdOk"));
        QVERIFY(ok != nullptr && ok->isVisible());
        QVERIFY(dialog.rect().contains(QRect(ok->mapTo(&dialog, QPoint(0, 0)), ok->size())));
        // Boxes are told apart by position, start date first, so the exact count matters: another
        // line edit would shift them.
        const auto boxes = dialog.findChildren<QLineEdit*>();
        QCOMPARE(boxes.size(), 2);
        boxes[0]->setFocus();
        QTest::keyClicks(boxes[0], QStringLiteral("01012026"));
        QTest::mouseClick(boxes[1], Qt::LeftButton);
        // The click leaves the cursor wherever it landed, so it is moved to the start before
        // typing.
        boxes[1]->setCursorPosition(0);
        QTest::keyClicks(boxes[1], QStringLiteral("31032026"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The result is both dates run together with no separator, ten characters each; the
        // slashes were not typed.
        QCOMPARE(dialog.period(), std::string("01/01/202631/03/2026"));
    }
};

QTEST_MAIN(PeriodDialogTest)
#include "period_dialog_qtest.moc"
