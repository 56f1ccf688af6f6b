// The row-book editor: rows added from the boxes, listed by number, edited in place, marked and restored.
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "framework/rowbook/ui/row_book_window.h"
#include "platform/db/schema_sync.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
using framework::rowbook::RowBookWindow;

namespace {

db::TableDecl bookDecl() {
    using namespace db::fields;
    return {"d_14y_spr", {N("nstr", 3, 0), M("cname"), M("formula"), M("formula2")}, {}, {"nstr"}};
}

// Reads the text the model displays, which may differ from what the table stores; stored values
// are checked through db::Table instead.
QString cell(const QTableView& grid, int row, int column) {
    return grid.model()->index(row, column).data().toString();
}

}  // namespace

class RowBookWindowTest : public QObject {
    Q_OBJECT
private slots:
    // One continuous scenario: each step relies on the rows, box texts and message count left by
    // the steps before it.
    void addsListsEditsAndToggles() {
        test::TempDir dir;
        auto db = std::make_shared<db::Container>(dir.path() / "kazna.db", db::OpenMode::Create);
        db::ensureTable(*db, bookDecl());
        RowBookWindow window(db, bookDecl(), {"d_14y_spr", "Справочник - форма №5"});
        QCOMPARE(window.windowTitle(), QString("Справочник - форма №5"));
        // The widgets are found by object name. A renamed widget gives a null pointer here, and
        // the test would crash on its first use instead of failing a comparison.
        auto* number = window.findChild<QLineEdit*>("number");
        auto* name = window.findChild<QLineEdit*>("name");
        auto* grid = window.findChild<QTableView*>("grid");
        // The limit equals the declared width of nstr, N(3, 0).
        QCOMPARE(number->maxLength(), 3);

        // The delete button on an empty book does nothing.
        window.findChild<QToolButton*>("delete")->click();

        test::ScopedMessages messages;
        name->setText("Без номера");
        window.addRow();
        QCOMPARE(grid->model()->rowCount(), 0);
        QCOMPARE(messages->shown.size(), std::size_t{1});

        // 300 goes in before 100, so the grid showing 100 first proves sorting by number and not
        // by insertion.
        number->setText("300");
        name->setText("  Усього  ");
        window.addRow();
        number->setText("100");
        window.addRow();
        // Both boxes keep their text for the next row.
        QCOMPARE(number->text(), QString("100"));
        // Only the stored name is trimmed; the box keeps its spaces, and the row numbered 100 gets
        // the same name because the box was not cleared.
        QCOMPARE(name->text(), QString("  Усього  "));
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(cell(*grid, 0, 0), QString("100"));
        QCOMPARE(cell(*grid, 1, 0), QString("300"));
        QCOMPARE(cell(*grid, 1, 1), QString("Усього"));

        // A formula typed into the grid is stored as typed.
        window.show();
        // Grid columns follow the declaration: 0 is nstr, 1 cname, 2 formula, 3 formula2. Row 1 is
        // the row numbered 300, which is also at(1) in the fetch ordered by nstr below.
        QVERIFY(test::typeIntoCell(*grid, grid->model()->index(1, 3), "s100+s200-s300"));
        // A second table object on the same container reads what was stored, independently of the
        // grid's model.
        db::Table book(*db, bookDecl());
        QCOMPARE(QString::fromStdString(std::string(book.fetch({.order = "nstr"}).at(1)["formula2"].text())),
                 QString("s100+s200-s300"));

        grid->setCurrentIndex(grid->model()->index(0, 1));
        // The record number is taken before the toggle so that the same row can be checked
        // afterwards: marking must neither drop it from the grid nor move the current row away
        // from it.
        const auto first = window.currentRecno();
        window.toggleCurrentMark();
        QVERIFY(book.get(*first)->deleted());
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(window.currentRecno(), first);
        window.toggleCurrentMark();
        QVERIFY(!book.get(*first)->deleted());
        // Still the single message from the blank number: no later step showed another.
        QCOMPARE(messages->shown.size(), std::size_t{1});
    }

    // A refused row number committed by Enter and again by Tab or a click is said once, after the
    // commit, and the cell shows the stored number.
    void aRefusedValueIsSaidOnceAfterTheCommit() {
        test::TempDir dir;
        auto db = std::make_shared<db::Container>(dir.path() / "kazna.db", db::OpenMode::Create);
        db::ensureTable(*db, bookDecl());
        // The rows are inserted directly, so the test does not depend on the window's boxes.
        db::Table(*db, bookDecl()).insert({{"nstr", 100}, {"cname", "Рядок"}});
        db::Table(*db, bookDecl()).insert({{"nstr", 200}, {"cname", "Інший"}});
        RowBookWindow window(db, bookDecl(), {"d_14y_spr", "Справочник - форма №5"});
        window.show();
        // Typing and clicking in the grid need a window that is really on screen, so the test
        // waits for it to be exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* grid = window.findChild<QTableView*>("grid");
        // Both ways of leaving the cell run on the same window. "abc" is not a number, so the cell
        // must show the stored 100 again each time, which also leaves the second pass the same
        // starting state.
        for (const auto next : {test::AfterEnter::Tab, test::AfterEnter::Click})
            test::checkRefusedTwice(next, *grid, grid->model()->index(0, 0), "abc", "100",
                                    grid->model()->index(1, 1));
        QCOMPARE(QString::fromStdString(
                     db::Table(*db, bookDecl()).fetch({.order = "nstr"}).at(0)["nstr"].toString()),
                 QString("100"));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below for the test to link.
QTEST_MAIN(RowBookWindowTest)
#include "row_book_window_qtest.moc"
