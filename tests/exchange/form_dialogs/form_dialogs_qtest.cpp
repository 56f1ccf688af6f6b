/*
 * Drives modal dialogs without a user. A test first queues its actions with whenShown and then
 * calls the dialog function, which blocks until those actions press a button or reject the dialog;
 * queued after the call, they would come too late. Widgets are found by object name, so those
 * names are part of what is tested, and the checks look at what the call returns or writes back.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "exchange/form_dialogs/ui/form_dialogs.h"

using namespace pelt::exchange::form_dialogs;

namespace {

// Runs `act` on the modal dialog once it shows.
void whenShown(std::function<void(QWidget*)> act) {
    // A zero timer fires once an event loop runs, and here that is the dialog's own, so the dialog
    // is already the active modal widget. `act` is moved into the lambda because whenShown has
    // returned by then.
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        act(dialog);
    });
}

// qFatal ends the program on a wrong name or type, so callers can use the pointer without a check.
template <class T>
T* child(QWidget* dialog, const char* name) {
    T* w = dialog->findChild<T*>(name);
    if (!w) qFatal("no widget %s", name);
    return w;
}

void click(QWidget* dialog, const char* name) { child<QPushButton>(dialog, name)->click(); }

}  // namespace

class FormDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Pressing ok with no edits must return the initial values as text, with the zeros of "000"
    // and "00" kept.
    void vorlenDefaultsComeBackUnchanged() {
        VorlenAccounts values;
        whenShown([](QWidget* d) { click(d, "ok"); });
        QVERIFY(ui::import_from_vorlen(nullptr, values));
        QCOMPARE(values.cBs, std::string("000"));
        QCOMPARE(values.cSs, std::string("00"));
        QVERIFY(values.cLotOfBs.empty() && values.cBsZat.empty() && values.cLotOfBsNdoch.empty());
    }

    void vorlenEditsAndCancel() {
        VorlenAccounts values;
        whenShown([](QWidget* d) {
            child<QLineEdit>(d, "cBs")->setText("363");
            // Inner spaces and the trailing comma must come back untouched.
            child<QLineEdit>(d, "cBsZat")->setText("801/  ,");
            click(d, "ok");
        });
        QVERIFY(ui::import_from_vorlen(nullptr, values));
        QCOMPARE(values.cBs, std::string("363"));
        QCOMPARE(values.cBsZat, std::string("801/  ,"));
        whenShown([](QWidget* d) {
            child<QLineEdit>(d, "cBs")->setText("999");
            click(d, "cancel");
        });
        // The second dialog starts from the values of the first, so after the cancel cBs is still
        // 363 and not 999.
        QVERIFY(!ui::import_from_vorlen(nullptr, values));
        QCOMPARE(values.cBs, std::string("363"));
    }

    void sourceNumber() {
        int nIst = 0;
        whenShown([](QWidget* d) {
            child<QSpinBox>(d, "nIst")->setValue(12);
            click(d, "ok");
        });
        QVERIFY(ui::import7_from_vorlen(nullptr, nIst));
        QCOMPARE(nIst, 12);
    }

    void folderTypedPickedAndCancelled() {
        // `typed` goes into the field first and browse is pressed after it, so a picked folder
        // replaces the typed one, while a cancelled picker leaves it, spaces included. Cancelling
        // the dialog gives an empty answer.
        struct Case {
            const char* typed;
            std::string picked;  // empty: the picker is cancelled
            bool ok;
            std::string expected;
        } cases[] = {
            {"D:\\OUT", "", true, "D:\\OUT"},
            {"D:\\OUT", "/tmp/out/", true, "/tmp/out/"},
            {" typed ", "", true, " typed "},
            {"D:\\OUT", "", false, ""},
        };
        for (const Case& c : cases) {
            bool round = true;
            whenShown([&](QWidget* d) {
                QVERIFY(child<QCheckBox>(d, "round")->isChecked());
                child<QCheckBox>(d, "round")->setChecked(false);
                child<QLineEdit>(d, "folder")->setText(c.typed);
                click(d, "browse");
                click(d, c.ok ? "ok" : "cancel");
            });
            const std::string answer = ui::path_send_to_k(nullptr, round, [&](QWidget*) { return c.picked; });
            QCOMPARE(answer, c.expected);
            QVERIFY(!round);  // the flag as left, whichever way the dialog closed
        }
        // A picked folder gets a closing slash.
        QCOMPARE(pickedFolder("/tmp/out"), std::string("/tmp/out/"));
    }

    // The answer is fund, budget, materials flag and year, each closed by "#". Without budgets
    // their table is hidden and the second part stays empty.
    void fundPicker() {
        const std::vector<FundRow> funds = {{"F1 ", "1", "Загальний"}, {"F2", "2", "Спеціальний"}};
        whenShown([](QWidget* d) {
            QVERIFY(!child<QTableWidget>(d, "budgets")->isVisibleTo(d));
            child<QTableWidget>(d, "funds")->setCurrentCell(1, 0);
            click(d, "ok");
        });
        const std::string year = std::to_string(QDate::currentDate().year());
        QCOMPARE(ui::cmbizkazna(nullptr, funds, {}, true), "F2##0#" + year + "#");

        whenShown([](QWidget* d) {
            child<QCheckBox>(d, "materials")->setChecked(true);
            child<QSpinBox>(d, "year")->setValue(3000);
            click(d, "ok");
        });
        // Nothing is selected here, so the first fund and budget are answered, "F1 " with its
        // space. The year 3000 is held at 2050 by the spin box.
        QCOMPARE(ui::cmbizkazna(nullptr, funds, {{"B1", "Державний"}}, false), std::string("F1 #B1#1#2050#"));

        // A selected row does not count once the dialog is rejected.
        whenShown([](QWidget* d) {
            child<QTableWidget>(d, "funds")->setCurrentCell(1, 0);
            qobject_cast<QDialog*>(d)->reject();
        });
        QCOMPARE(ui::cmbizkazna(nullptr, funds, {}, true), std::string());
    }
};

QTEST_MAIN(FormDialogsTest)
#include "form_dialogs_qtest.moc"
