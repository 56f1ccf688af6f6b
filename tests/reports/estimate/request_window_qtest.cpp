// The request list and the request window on the demo installation: a request is created, filled,
// checked, closed, found again in the list, reopened with what was typed, and deleted.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <memory>

#include "app/tables/all_report_tables.h"
#include "reports/estimate/request_list.h"
#include "reports/estimate/ui/request_grid_model.h"
#include "reports/estimate/ui/request_list_window.h"
#include "reports/estimate/ui/request_window.h"
#include "support/demo_state.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"

using namespace pelt;
using reports::estimate::RequestBooks;
using reports::estimate::ui::RequestListWindow;
using reports::estimate::ui::RequestWindow;

namespace {

// Types as a user would: opens the cell's editor, replaces its text and commits with Return. Row
// and column are model indexes from 0. A failed QVERIFY leaves this helper only, so the calling
// test runs on although it is already marked as failed.
void typeInto(QTableView* grid, int row, int column, const char* text) {
    const QModelIndex cell = grid->model()->index(row, column);
    grid->setFocus();
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
    QVERIFY(editor != nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Events posted by the commit are handled here, before the caller looks at the grid or types
    // again.
    QCoreApplication::processEvents();
}

// Returns the text the grid displays, without padding, so amounts are compared in their shown
// form, such as "150.00".
QString cell(QTableView* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString().trimmed();
}

}  // namespace

// Each test opens its own demo installation in a temporary folder, so requests stored by one are
// not seen by the other.
class RequestWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test.
    void initTestCase() { app::registerAllReportTables(); }

    void requestIsCreatedFilledCheckedAndReopened() {
        test::TempDir dir;
        test::openDemoInstallation(dir.path());
        test::ScopedMessages messages;
        // Declared before the list, whose callback refers to it, so it is destroyed after the
        // list. The windows are held by pointer: references such as w stay valid when a second
        // window makes the vector grow.
        std::vector<std::unique_ptr<RequestWindow>> opened;
        std::vector<bool> newFlags;
        RequestListWindow list(RequestBooks::openCurrent(), [&](bool newrec, const std::string& key,
                                                                text::Date date) {
            newFlags.push_back(newrec);
            opened.push_back(std::make_unique<RequestWindow>(RequestBooks::openCurrent(), newrec, key, date));
        });
        list.show();
        QCOMPARE(list.list()->count(), 0);

        // Nothing chosen: edit and delete do nothing and ask nothing.
        list.button(QStringLiteral("cmdEdit"))->click();
        list.button(QStringLiteral("cmdDelete"))->click();
        QVERIFY(opened.empty());
        QVERIFY(messages->shown.empty());

        // Day, month, year: 5 March 2012. The new window splits this date into its three head
        // boxes, checked below.
        list.dateBox()->setText(QStringLiteral("05/03/2012"));
        list.button(QStringLiteral("cmdCreate"))->click();
        QCOMPARE(opened.size(), std::size_t{1});
        QCOMPARE(newFlags.back(), true);
        QCOMPARE(list.list()->count(), 0);  // listed at the next filling only

        RequestWindow& w = *opened.back();
        w.show();
        QCOMPARE(w.box("p1:den")->text(), QStringLiteral("05"));
        QCOMPARE(w.box("p1:mesaz")->text(), QStringLiteral("березня"));
        QCOMPARE(w.box("p1:god")->text(), QStringLiteral("2012"));
        QTest::keyClicks(w.box("p1:udk"), QStringLiteral("UDKSU"));
        QTest::keyClicks(w.box("p1:passport_n"), QStringLiteral("123456"));
        // Emptied first, so that the length limit is tested on the typed digits alone: 2011 goes
        // in and the fifth digit, 9, is dropped.
        w.box("p1:zaborg_g")->clear();
        QTest::keyClicks(w.box("p1:zaborg_g"), QStringLiteral("20119"));  // a year keeps four digits
        QCOMPARE(w.box("p1:zaborg_g")->text(), QStringLiteral("2011"));

        w.pages()->setCurrentIndex(1);
        QCOMPARE(w.sectionOneGrid()->model()->rowCount(), 11);
        QCOMPARE(w.sectionTwoGrid()->model()->rowCount(), 2);
        // A grid column is one less than the column number on the form, so index 2 is column 3 and
        // index 11 is column 12.
        typeInto(w.sectionOneGrid(), 0, 2, "1000");  // column 3
        typeInto(w.sectionOneGrid(), 0, 4, "150");   // column 5
        typeInto(w.sectionOneGrid(), 0, 11, "850");  // column 12
        // The refusal shows after reopening, where this cell reads "1" again.
        typeInto(w.sectionOneGrid(), 0, 0, "99");    // the number column is not kept
        w.button(QStringLiteral("cmdCheck1"))->click();
        // No message is due: column 4 is filled with 150, and 1000 - 150 = 850 equals column 12.
        QCOMPARE(messages->shown.size(), std::size_t{0});
        QCOMPARE(cell(w.sectionOneGrid(), 0, 3), QStringLiteral("150.00"));   // column 4 from 5 to 11
        QCOMPARE(cell(w.sectionOneGrid(), 4, 2), QStringLiteral("1000.00"));  // row 5 from rows 1 to 4

        w.pages()->setCurrentIndex(2);
        QCOMPARE(w.sectionThreeGrid()->model()->rowCount(), 3);
        QCOMPARE(w.expenseGrid()->model()->rowCount(), 0);
        // Only row 1 gets a value, so row 3 holds 0 where 10 - 0 = 10 is expected, and the check
        // names column 3.
        typeInto(w.sectionThreeGrid(), 0, 2, "10");
        w.button(QStringLiteral("cmdCheck3"))->click();
        QCOMPARE(messages->shown.size(), std::size_t{1});
        QCOMPARE(messages->shown.back().text,
                 std::string("Стр 3 кол 3 не дорівнює стр 1 кол 3 - стр 2 кол 3"));
        w.button(QStringLiteral("cmdAddLine"))->click();
        QCOMPARE(w.expenseGrid()->model()->rowCount(), 1);
        typeInto(w.expenseGrid(), 0, 1, "Salary");
        QTest::keyClicks(w.box("p3:z_g"), QStringLiteral("2012"));
        // Nothing is saved explicitly before this; the values read from the second window below
        // depend on closing the first.
        w.close();  // the close box keeps what was typed

        // The list is not told about the new request, so it has to be filled again before the
        // request can be chosen.
        list.button(QStringLiteral("cmdRefresh"))->click();
        QCOMPARE(list.list()->count(), 1);
        QCOMPARE(list.list()->item(0)->text(), QStringLiteral("05/03/12"));
        list.list()->setCurrentRow(0);
        list.button(QStringLiteral("cmdEdit"))->click();
        QCOMPARE(opened.size(), std::size_t{2});
        QCOMPARE(newFlags.back(), false);
        RequestWindow& again = *opened.back();
        QCOMPARE(again.box("p1:udk")->text(), QStringLiteral("UDKSU"));
        QCOMPARE(again.box("p1:passport_n")->text(), QStringLiteral("123456"));
        QCOMPARE(again.box("p1:zaborg_g")->text(), QStringLiteral("2011"));
        QCOMPARE(again.box("p3:z_g")->text(), QStringLiteral("2012"));
        QCOMPARE(cell(again.sectionOneGrid(), 0, 0), QStringLiteral("1"));
        QCOMPARE(cell(again.sectionOneGrid(), 0, 3), QStringLiteral("150.00"));
        // This cell was never typed: the check put it there, as the column total 850 less the
        // empty row 10. Reading it here shows that calculated cells are stored too.
        QCOMPARE(cell(again.sectionOneGrid(), 10, 11), QStringLiteral("850.00"));
        QCOMPARE(cell(again.sectionThreeGrid(), 0, 2), QStringLiteral("10.00"));
        QCOMPARE(cell(again.expenseGrid(), 0, 1), QStringLiteral("Salary"));
        typeInto(again.sectionOneGrid(), 0, 2, "12a");  // not an amount: refused with a message
        // The message may come after typeInto has returned, so the comparison is retried until it
        // is the last one shown.
        QTRY_COMPARE(messages->shown.back().text, std::string("Невірне значення «12a»"));
        QCOMPARE(cell(again.sectionOneGrid(), 0, 2), QStringLiteral("1000.00"));
        again.close();

        // The filter keeps one date; a click into the date box lists everything again.
        list.dateBox()->setText(QStringLiteral("06/03/2012"));
        list.button(QStringLiteral("cmdFilter"))->click();
        QCOMPARE(list.list()->count(), 0);
        list.button(QStringLiteral("cmdClearFilter"))->click();
        QCOMPARE(list.list()->count(), 1);
        // With the filter cleared there is no date to create a request for, so the list asks for
        // one and the count of opened windows stays at 2.
        list.button(QStringLiteral("cmdCreate"))->click();
        QCOMPARE(messages->shown.back().text, std::string("Оберіть дату звіта!"));
        QCOMPARE(opened.size(), std::size_t{2});

        // The answer has to be in place before the click, because the deletion question takes it
        // while the click is being handled.
        messages->answers = {true};
        list.list()->setCurrentRow(0);
        list.button(QStringLiteral("cmdDelete"))->click();
        QCOMPARE(messages->shown.back().text, std::string("Вы действительно хотите удалить отчет?"));
        QCOMPARE(list.list()->count(), 0);
        // Counted through newly opened books, so the test sees the stored rows rather than what
        // the list displays.
        QCOMPARE(RequestBooks::openCurrent()->vuz2->count(), std::int64_t{0});
    }
    // Not an amount, committed by Enter and again by Tab or a click: said once, after the commit, with
    // the typed amount before it back in the cell.
    void refusedAmountIsSaidOnce_data() {
        // Qt Test calls the test below once for each row added here, and QFETCH picks that row's
        // value.
        test::afterEnterRows();
    }
    void refusedAmountIsSaidOnce() {
        QFETCH(test::AfterEnter, next);
        test::TempDir dir;
        test::openDemoInstallation(dir.path());
        const auto books = RequestBooks::openCurrent();
        // The request is created without the list window; its key and date are what the window
        // needs to find it.
        const auto entry = reports::estimate::RequestList(*books).create(text::Date{2012, 3, 5});
        QVERIFY(entry.has_value());
        RequestWindow w(RequestBooks::openCurrent(), true, entry->key, entry->date);
        w.show();
        // The window must really be on screen before keys and clicks are sent to it.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.pages()->setCurrentIndex(1);
        QTableView& grid = *w.sectionOneGrid();
        {
            // This recorder serves the valid entry alone and is gone before the refusal is tested.
            test::ScopedMessages quiet;
            typeInto(&grid, 0, 2, "1000");
        }
        std::string said;
        // The 1000 typed above is the value that must come back, shown as "1000.00", once "12a" is
        // refused. The helper hands the message text back through said.
        test::checkRefusedTwice(next, grid, grid.model()->index(0, 2), "12a", "1000.00",
                                grid.model()->index(1, 4), &said);
        QCOMPARE(said, std::string("Невірне значення «12a»"));
    }
};

QTEST_MAIN(RequestWindowTest)
#include "request_window_qtest.moc"
