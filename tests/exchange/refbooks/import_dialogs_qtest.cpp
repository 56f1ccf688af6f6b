/*
 * Drives two modal import dialogs as a user would and checks what each call returns. The calls
 * block until their dialog closes, so a test first queues its clicks through `onDialog` and then
 * opens the dialog. The queued code finds widgets by object name, and its last click lets the call
 * return.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "exchange/refbooks/ui/import_dialogs.h"
#include "support/recording_messages.h"

using namespace pelt;
using namespace pelt::exchange::refbooks;

class ImportDialogsTest : public QObject {
    Q_OBJECT

    // Runs `act` on the modal dialog as soon as it shows.
    template <class Act>
    static void onDialog(Act act) {
        // A zero timer fires once an event loop runs, here the dialog's own, so it must be queued
        // before the blocking call. `act` has to end in a click that closes the dialog, or the
        // call under test does not return.
        QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
    }

private slots:
    void modeOpensOnThePresetAndGivesTheChosenOne() {
        onDialog([](QWidget* d) {
            QVERIFY(d->findChild<QRadioButton*>("mode2")->isChecked());
            d->findChild<QRadioButton*>("mode3")->setChecked(true);
            d->findChild<QPushButton*>("ok")->click();
        });
        QCOMPARE(ui::import_data(nullptr, ImportMode::AddNew), std::optional(ImportMode::AddAndUpdate));
        onDialog([](QWidget* d) { d->findChild<QPushButton*>("cancel")->click(); });
        QCOMPARE(ui::import_data(nullptr, ImportMode::AddNew), std::nullopt);
    }

    void estimateNeedsAReportTypeAndTakesOneDigit() {
        test::ScopedMessages messages;
        const std::vector<ReportType> types = {{3, "Загальний фонд"}, {5, "Спеціальний фонд"}};
        onDialog([&messages](QWidget* d) {
            auto* list = d->findChild<QComboBox*>("types");
            QCOMPARE(list->itemText(1), QStringLiteral("5 | Спеціальний фонд"));
            QCOMPARE(list->currentIndex(), -1);
            // No type is selected yet (index -1), so OK must warn and leave the dialog open for
            // the second try.
            d->findChild<QPushButton*>("ok")->click();
            QCOMPARE(QString::fromStdString(messages->shown.back().text),
                     QStringLiteral("Вы ввели не все данные!"));
            QVERIFY(d->isVisible());
            auto* fund = d->findChild<QLineEdit*>("fund");
            // Typing replaces the selected text. The letter is rejected and the digit kept, so
            // "x7" leaves "7".
            fund->selectAll();
            QTest::keyClicks(fund, "x7");
            QCOMPARE(fund->text(), QStringLiteral("7"));
            list->setCurrentIndex(1);
            d->findChild<QPushButton*>("ok")->click();
        });
        const auto target = ui::eq_adi_tp_and_vqfond(nullptr, types);
        QVERIFY(target.has_value());
        QCOMPARE(target->reportType, 5);
        QCOMPARE(target->fund, 7);
    }
};

QTEST_MAIN(ImportDialogsTest)
#include "import_dialogs_qtest.moc"
