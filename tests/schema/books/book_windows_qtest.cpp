/*
 * Opens the reference book windows on a throwaway pair of databases and works them through their
 * buttons, boxes and grids. For each run init() builds the folder, points the app state at it,
 * writes a few rows and starts recording messages; cleanup() tears this down in the opposite
 * order. A test opens a window, drives it, then compares the model, the labels and the recorded
 * messages with what the rows of init() lead to. The expected numbers therefore depend on those
 * rows, and a change there must be carried into the tests.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "framework/base/ui/code_picker.h"
#include "platform/db/container.h"
#include "platform/db/field_decl.h"
#include "platform/db/schema_sync.h"
#include "schema/books/book_rows.h"
#include "schema/books/ui/corr_for_x_window.h"
#include "schema/books/ui/simple_book_window.h"
#include "schema/books/ui/spr_kekv_str_window.h"
#include "schema/books/ui/zam_kekr_window.h"
#include "schema/reference_books.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
using namespace pelt::schema::books::ui;

namespace {

// The button of `window` that reads `caption` clicked.
void press(QWidget* window, const QString& caption) {
    // With several buttons of one caption the last one found is clicked. QVERIFY2 returns from
    // this helper alone, so after a missing caption the calling test is marked failed but still
    // runs on.
    QPushButton* found = nullptr;
    for (auto* button : window->findChildren<QPushButton*>())
        if (button->text() == caption) found = button;
    QVERIFY2(found != nullptr, qPrintable(caption));
    QTest::mouseClick(found, Qt::LeftButton);
}

}  // namespace

// Qt Test runs init() and cleanup() around each test function, and around each data row of a
// data-driven one, so no rows or windows carry over.
class BookWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void programmeBookAddsRowsAndOpensItsReplacements();
    void reportTypeClassIsChosenFromTheSixClasses();
    void rowBookFiltersByReport();
    void intervalsAreAddedChangedAndDeleted();
    void refusedEntryIsSaidOnceInEveryBookGrid_data();
    void refusedEntryIsSaidOnceInEveryBookGrid();

private:
    // Both are made anew in init() and released in cleanup(); the windows must be gone before
    // either.
    std::unique_ptr<test::TempDir> dir_;
    std::unique_ptr<test::ScopedMessages> messages_;
};

// Writes both databases through containers local to this function, so they are closed again before
// a test opens its window.
void BookWindowsTest::init() {
    dir_ = std::make_unique<test::TempDir>();
    messages_ = std::make_unique<test::ScopedMessages>();
    // The window openers take no path, so the folders reach them through the app state, which has
    // to be set before the first one is called.
    shell::appState().DB_R_PATH = dir_->path();
    shell::appState().DB_SYS_PATH = dir_->path() / shell::kSystemFolder;
    std::filesystem::create_directories(dir_->path() / shell::kReportFolder);
    std::filesystem::create_directories(shell::appState().DB_SYS_PATH);
    db::Container report(shell::reportDatabaseOf(dir_->path()), db::OpenMode::Create);
    // A copy of the declaration, widened by two row-number columns. They come out as model columns
    // 4 and 5 in the row book, which the tests address by index.
    db::TableDecl rows = schema::zachto();
    rows.fields.push_back(db::fields::N("rad2k", 4, 0));
    rows.fields.push_back(db::fields::N("rad7k", 4, 0));
    for (const auto& decl : {rows, schema::kpk(), schema::zam_kekv()}) db::ensureTable(report, decl);
    db::Table zachto(report, rows);
    // The numbers decide the filter results: rad2k holds 20, 10 and nothing for codes 2210, 2110
    // and 2800, so a filter on it leaves two lines, with 2110 first.
    zachto.insert({{"kekv", 2210}, {"cname", "Предмети"}, {"rad2k", 20}});
    zachto.insert({{"kekv", 2110}, {"cname", "Оплата"}, {"rad2k", 10}, {"rad7k", 5}});
    zachto.insert({{"kekv", 2800}, {"cname", "Інші"}, {"rad7k", 7}});
    db::Container system(shell::appState().DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::Create);
    for (const auto& decl : {schema::vuz_info(), schema::corr_for_x()}) db::ensureTable(system, decl);
    // Just rad2k gets a catalogue row. The column rad7k stays without a report, hence without a
    // header text and without a choice in the filter box.
    db::Table(system, schema::vuz_info()).insert({{"c_name", "Форма 2"}, {"c_rad_name", "rad2k"}});
}

void BookWindowsTest::cleanup() {
    // The openers hand back raw pointers, and most tests leave their window open. Deleting the
    // windows first lets them go while the recorder and the database folder still exist.
    for (QWidget* widget : QApplication::topLevelWidgets()) delete widget;
    messages_.reset();
    dir_.reset();
}

void BookWindowsTest::reportTypeClassIsChosenFromTheSixClasses() {
    {
        // The inner block closes this container before the window opens the same database.
        db::Container report(shell::reportDatabaseOf(dir_->path()));
        db::ensureTable(report, schema::adi_tp());
        db::Table(report, schema::adi_tp()).insert({{"uid", 7}, {"cname", "Спецрахунок"}, {"tp", 2}});
    }
    // Held by a smart pointer, so the window is gone before cleanup() looks for top-level widgets.
    // The editor declared further down is destroyed first, ahead of the grid that is its parent.
    std::unique_ptr<framework::vqform> opened(openAdiTp());
    auto* window = dynamic_cast<SimpleBookWindow*>(opened.get());
    QVERIFY(window != nullptr);
    // Column 2 is tp, whose stored 2 must be shown as its class text and not as a number.
    const QModelIndex cell = window->model()->index(0, 2);
    auto* delegate = qobject_cast<framework::CodePickerDelegate*>(window->grid()->itemDelegateForColumn(2));
    QVERIFY(delegate != nullptr);
    QCOMPARE(delegate->displayText(cell.data(Qt::EditRole), {}), QStringLiteral("Спецсчет"));
    std::unique_ptr<QWidget> editor(delegate->createEditor(window->grid(), {}, cell));
    auto* picker = qobject_cast<framework::CodePicker*>(editor.get());
    QVERIFY(picker != nullptr);
    QCOMPARE(picker->count(), 6);
    delegate->setEditorData(picker, cell);
    QCOMPARE(picker->currentText(), QStringLiteral("Спецсчет"));
    // Writes the choice back through the delegate without any typing. Entry 4 of the six, counted
    // from zero, must arrive in the table as the code 4.
    picker->setCurrentIndex(4);
    delegate->setModelData(picker, window->model(), cell);
    QCOMPARE(schema::books::wholeNumber(window->table().fetch({}).front()["tp"]), std::int64_t{4});
}

void BookWindowsTest::programmeBookAddsRowsAndOpensItsReplacements() {
    auto* window = dynamic_cast<SimpleBookWindow*>(openKpkSpr());
    QVERIFY(window != nullptr);
    // With both boxes empty the click must give one message and add no row.
    window->addButton()->click();
    QCOMPARE((*messages_)->shown.size(), std::size_t{1});
    QCOMPARE(window->model()->rowCount(), 0);
    // The programme code -1 is accepted as a number, and the blanks around the name typed next are
    // cut off before it is stored.
    test::typeOver(window->box(0), QStringLiteral("-1"));
    test::typeOver(window->box(1), QStringLiteral(" Усі програми "));
    QTest::mouseClick(window->addButton(), Qt::LeftButton);
    QCOMPARE(window->model()->rowCount(), 1);
    QCOMPARE(window->model()->index(0, 1).data().toString(), QStringLiteral("Усі програми"));

    // Emitting the signal stands for a double click on the new row. The replacement window it
    // opens is not returned to the test, so it is looked up among the top-level widgets.
    emit window->grid()->doubleClicked(window->model()->index(0, 0));
    ZamKekrWindow* pairs = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<ZamKekrWindow*>(widget)) pairs = found;
    QVERIFY(pairs != nullptr);
    // The three codes from init() are offered in ascending order: entry 0 is 2110, entry 1 is 2210
    // and entry 2 is 2800. The pair chosen below therefore reads 2800 replaced by 2110.
    QCOMPARE(pairs->replacedBox()->count(), 3);
    pairs->replacedBox()->setCurrentIndex(2);
    pairs->replacingBox()->setCurrentIndex(0);
    pairs->addButton()->click();
    QCOMPARE(pairs->grid()->rowCount(), 1);
    QCOMPARE(pairs->grid()->item(0, 0)->text(), QStringLiteral("2800"));
    QCOMPARE(pairs->grid()->item(0, 1)->text(), QStringLiteral("2110"));
    pairs->deleteButton()->click();
    QCOMPARE(pairs->grid()->rowCount(), 0);
}

void BookWindowsTest::rowBookFiltersByReport() {
    auto* window = dynamic_cast<SprKekvStrWindow*>(openSprKekvStr());
    QVERIFY(window != nullptr);
    QCOMPARE(window->model()->rowCount(), 3);
    QCOMPARE(window->model()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Форма 2"));
    QCOMPARE(window->model()->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), QString());

    // No report is chosen yet, so the filter is refused with a message and all three lines stay in
    // view.
    window->do_filter();
    QCOMPARE((*messages_)->shown.back().text, std::string(pelt::schema::books::kNoFilterChosen));
    QCOMPARE(window->model()->rowCount(), 3);

    QCOMPARE(window->cboVuz()->count(), 1);
    window->cboVuz()->setCurrentIndex(0);
    window->do_filter();
    // The lines numbered 10 and 20 in rad2k remain, and the label follows the first of them, code
    // 2110.
    QCOMPARE(window->model()->rowCount(), 2);
    QCOMPARE(window->lblCode()->text(), QStringLiteral("2110"));
    // Under the filter the report's own column can be edited, while the other row-number column is
    // locked.
    QVERIFY(window->model()->flags(window->model()->index(0, 4)) & Qt::ItemIsEditable);
    QVERIFY(!(window->model()->flags(window->model()->index(0, 5)) & Qt::ItemIsEditable));

    // The largest number in view is 20, so the new line gets 30 and comes last, at index 2. Its
    // code is still zero, which the label shows as X.
    window->cmdNew()->click();
    QCOMPARE(window->model()->rowCount(), 3);
    QCOMPARE(window->lblCode()->text(), QStringLiteral("X"));
    QCOMPARE(window->model()->index(2, 4).data().toString().toInt(), 30);

    window->do_clear_filter();
    // Three lines from init() and the one just added.
    QCOMPARE(window->model()->rowCount(), 4);
}

void BookWindowsTest::intervalsAreAddedChangedAndDeleted() {
    auto* window = dynamic_cast<CorrForXWindow*>(openCorrForX());
    QVERIFY(window != nullptr);
    window->show();
    press(window, QStringLiteral("Добавить новую"));
    QCOMPARE(window->captionLine()->text(), QStringLiteral("Новая запись"));
    window->reportBox()->setCurrentIndex(0);
    test::typeOver(window->fieldBox(), QStringLiteral(" gr3 "));
    test::typeOver(window->firstBox(), QStringLiteral("10"));
    // Entry 2 of the period box is the quarter, as the text in column 4 of the list confirms
    // below.
    window->periodBox()->setCurrentIndex(2);
    press(window, QStringLiteral("Применить"));
    QCOMPARE(window->pages()->currentIndex(), 0);
    QCOMPARE(window->model()->rowCount(), 1);
    QCOMPARE(window->model()->index(0, 0).data().toString(), QStringLiteral("Форма 2"));
    QCOMPARE(window->model()->index(0, 4).data().toString(), QStringLiteral("Квартал"));

    // The last row number can be typed straight into the grid, whereas the field name in column 1
    // is read-only there. The edit page must then load the 90 from the stored row.
    QVERIFY(test::typeIntoCell(*window->grid(), window->model()->index(0, 3), QStringLiteral("90")));
    QVERIFY(!(window->model()->flags(window->model()->index(0, 1)) & Qt::ItemIsEditable));
    window->grid()->setCurrentIndex(window->model()->index(0, 0));
    press(window, QStringLiteral("Редактировать"));
    QCOMPARE(window->lastBox()->text(), QStringLiteral("90"));

    // Leaves the edit page without applying. The two answers queued next serve the two deletions
    // in turn: the first is declined and the row stays, the second is confirmed and the row goes.
    press(window, QStringLiteral("Отмена"));
    (*messages_)->answers = {false, true};
    press(window, QStringLiteral("Удалить"));
    QCOMPARE(window->model()->rowCount(), 1);
    window->grid()->setCurrentIndex(window->model()->index(0, 0));
    press(window, QStringLiteral("Удалить"));
    QCOMPARE(window->model()->rowCount(), 0);
}

// Qt Test pairs this slot with the test of the same name by its _data ending; each row supplies
// one value of `next`.
void BookWindowsTest::refusedEntryIsSaidOnceInEveryBookGrid_data() {
    test::afterEnterRows();
}

// Not a number, committed by Enter and again by Tab or a click, in the grid of each kind of book
// window: said once, after the commit, with the stored value back.
void BookWindowsTest::refusedEntryIsSaidOnceInEveryBookGrid() {
    QFETCH(test::AfterEnter, next);
    // Returns the result instead of checking it here, so that the QVERIFY at the call stops the
    // test itself when a window never appears.
    const auto shown = [](framework::vqform* window) {
        window->show();
        return QTest::qWaitForWindowExposed(window);
    };
    {
        auto* kpk = dynamic_cast<SimpleBookWindow*>(openKpkSpr());
        QVERIFY(kpk != nullptr && shown(kpk));
        test::typeOver(kpk->box(0), QStringLiteral("-1"));
        test::typeOver(kpk->box(1), QStringLiteral("Усі програми"));
        QTest::mouseClick(kpk->addButton(), Qt::LeftButton);
        // Takes the cell under test, the bad text, the stored text that must come back, and a
        // second cell of the same grid.
        test::checkRefusedTwice(next, *kpk->grid(), kpk->model()->index(0, 0), "abc", "-1",
                                kpk->model()->index(0, 1));
        // Each block deletes its window before the next opens; cleanup() removes one left behind
        // by a failed check.
        delete kpk;
    }
    {
        auto* rows = dynamic_cast<SprKekvStrWindow*>(openSprKekvStr());
        QVERIFY(rows != nullptr && shown(rows));
        // The filter comes first so that row 0 is code 2110 with 10 in column 4, the value
        // expected back.
        rows->cboVuz()->setCurrentIndex(0);
        rows->do_filter();
        QCOMPARE(rows->lblCode()->text(), QStringLiteral("2110"));
        auto& grid = *rows->findChild<QTableView*>();
        test::checkRefusedTwice(next, grid, rows->model()->index(0, 4), "abc", "10",
                                rows->model()->index(1, 4));
        delete rows;
    }
    {
        auto* intervals = dynamic_cast<CorrForXWindow*>(openCorrForX());
        QVERIFY(intervals != nullptr && shown(intervals));
        press(intervals, QStringLiteral("Добавить новую"));
        intervals->reportBox()->setCurrentIndex(0);
        test::typeOver(intervals->fieldBox(), QStringLiteral("gr3"));
        test::typeOver(intervals->firstBox(), QStringLiteral("10"));
        press(intervals, QStringLiteral("Применить"));
        // Back on the list page, so the interval was accepted, although no period was chosen and
        // the last row was left empty.
        QCOMPARE(intervals->pages()->currentIndex(), 0);
        test::checkRefusedTwice(next, *intervals->grid(), intervals->model()->index(0, 2), "abc", "10",
                                intervals->model()->index(0, 3));
        delete intervals;
    }
}

QTEST_MAIN(BookWindowsTest)
#include "book_windows_qtest.moc"
