/*
 * Operates the real login, card and list windows with simulated keys and mouse, on a database
 * built anew for each test. The windows find that database through the process state, so init
 * fills the state before a test creates one. Child widgets are looked up by object name, which
 * makes those names part of what the tests rely on. Results are read from the widgets, the process
 * state or, after a save, from a newly opened container.
 */
#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <fstream>
#include <functional>
#include <memory>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/menu/toolbar_controller.h"
#include "shell/org/ui/login_dialog.h"
#include "shell/org/ui/org_card_window.h"
#include "shell/org/ui/org_list_window.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;

class OrgWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and cleanup after it. The container here is
    // local, so it is closed before a window opens the same file. No numbers are given, so all
    // three organisations share the default one and the list order is R, A, B.
    void init() {
        dir = std::make_unique<test::TempDir>();
        schema::db_regeneration_sys(dir->path() / "data_sys");
        db::Container system(dir->path() / "data_sys" / "data_sys.db");
        db::Table org(system, schema::org());
        db::Table hierarchy(system, schema::hierarchy());
        for (const auto& [key, name, parent] :
             {std::tuple{"R", "Управління", ""}, {"A", "Школа", "R"}, {"B", "Ліцей", "R"}}) {
            org.insert(db::FieldValues{{"pkey", key}, {"napos", name}});
            hierarchy.insert(db::FieldValues{{"p_parent", parent}, {"p_child", key}});
        }
        db::Table(system, schema::settings())
            .insert(db::FieldValues{
                {"p_child", "B"}, {"c_name", "BOSS"}, {"c_val", "Петренко"}, {"c_desc", "Керівник"}});
        shell::appState() = shell::AppState{};
        shell::appState().DB_SYS_PATH = dir->path() / "data_sys";
        shell::appState().lcfileini = dir->path() / "vuz.ini";
        shell::appState().THIS_ORG = "R";
        messages = std::make_unique<test::ScopedMessages>();
    }
    void cleanup() {
        // The message recorder was installed last and is taken down first.
        messages.reset();
        dir.reset();
    }

    void loginListsTheTreeAndEnterChoosesTheSelectedRow() {
        shell::LoginDialog dialog(shell::LoginMode::StartUp, {});
        // open() returns at once, where exec() would block until the dialog closes and no key
        // could be sent.
        dialog.open();
        auto* list = dialog.findChild<QListView*>("lst");
        QVERIFY(list);
        QCOMPARE(list->model()->rowCount(), 3);
        QCOMPARE(list->model()->index(1, 0).data().toString(), QString(8, ' ') + "Школа");
        QCOMPARE(list->currentIndex().row(), 0);
        // From row 0, two steps down lead to row 2, which is B.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(shell::appState().CURRENT_ORG), QString("B"));
    }

    void f3ContinuesTheLastSearch() {
        shell::appState().gcfindstr = "ліц";  // Cyrillic і stands for the Latin i: nothing matches
        shell::appState().glfind = false;
        shell::LoginDialog dialog(shell::LoginMode::StartUp, {});
        dialog.open();
        // The window has to be active before the key is sent.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* list = dialog.findChild<QListView*>("lst");
        QTest::keyClick(list, Qt::Key_F3);
        // A miss leaves the selection on the first row and shows one message.
        QCOMPARE(list->currentIndex().row(), 0);
        QCOMPARE((*messages)->shown.size(), std::size_t(1));
        // A part of "Ліцей" without the letter і, so the spelling no longer matters and row 2 is
        // found.
        shell::appState().gcfindstr = "цей";
        QTest::keyClick(list, Qt::Key_F3);
        QCOMPARE(list->currentIndex().row(), 2);
    }

    // In a list longer than its window, the search scrolls to the row it finds, and Enter or a
    // double-click chooses the organisation of the row the keys or the mouse reached.
    void aLongListChoosesTheRowReachedByKeysSearchOrMouse() {
        addClassesOfA();
        // A double-click as the window system delivers it: a click, then the second press.
        const auto doubleClick = [](QListView* list, int row) {
            // visualRect is in viewport coordinates, so the mouse events go to the viewport and
            // not to the list itself. The row must be scrolled into view, or the point lies
            // outside.
            const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        };
        // B is the last of the 43 rows. Finding it is not enough: the row must also be visible,
        // and the double-clicks that follow rely on that.
        const auto findLyceum = [](QListView* list) {
            QTest::keyClick(list, Qt::Key_F3);
            QCOMPARE(list->currentIndex().row(), 42);
            QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
        };
        // Each entry pairs a way of choosing with the key it must give. The second one searches to
        // row 42 but double-clicks row 41, so the mouse must win over the search: row 41 is C140,
        // as C101 is row 2. End and Up reach the same row by keys, and End, Home, Down end on row
        // 1, which is A.
        const std::vector<std::pair<std::function<void(QListView*)>, QString>> cases = {
            {[&](QListView* list) {
                 findLyceum(list);
                 doubleClick(list, 42);
             },
             "B"},
            {[&](QListView* list) {
                 findLyceum(list);
                 doubleClick(list, 41);
             },
             "C140"},
            {[](QListView* list) {
                 QTest::keyClick(list, Qt::Key_End);
                 QTest::keyClick(list, Qt::Key_Up);
                 QTest::keyClick(list, Qt::Key_Return);
             },
             "C140"},
            {[](QListView* list) {
                 QTest::keyClick(list, Qt::Key_End);
                 QTest::keyClick(list, Qt::Key_Home);
                 QTest::keyClick(list, Qt::Key_Down);
                 QTest::keyClick(list, Qt::Key_Return);
             },
             "A"},
        };
        for (const auto& [choose, key] : cases) {
            // The state outlives a dialog, so it is put back for each case. Without glfind = false
            // the search would continue the previous run instead of starting a new one.
            shell::appState().CURRENT_ORG.clear();
            shell::appState().gcfindstr = "цей";
            shell::appState().glfind = false;
            shell::LoginDialog dialog(shell::LoginMode::StartUp, {});
            dialog.open();
            // Positions of rows can be relied on only once the window is laid out and shown.
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            auto* list = dialog.findChild<QListView*>("lst");
            QCOMPARE(list->model()->rowCount(), 43);
            choose(list);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(QString::fromStdString(shell::appState().CURRENT_ORG), key);
        }
    }

    void escAsksAndReturnsFalse() {
        shell::LoginDialog dialog(shell::LoginMode::StartUp, {});
        dialog.open();
        auto* list = dialog.findChild<QListView*>("lst");
        (*messages)->answers = {false, true};
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(QString::fromStdString((*messages)->shown.back().text), QString("Выйти?"));
        // Leaving the login this way must not set an organisation.
        QVERIFY(shell::appState().CURRENT_ORG.empty());
    }

    void cardWritesItsEdits() {
        // QPointer becomes null when the window is destroyed, which is how the test learns below
        // that the card has closed.
        QPointer<QWidget> card = shell::createOrgCardWindow("B", nullptr, nullptr);
        QVERIFY(card);
        QCOMPARE(card->windowTitle(), QString("Справочник организаций (Организация: Ліцей)"));
        auto* grid = card->findChild<QTableView*>("grd");
        // Watches the model for as long as the test runs and fails it if the model breaks the
        // rules of Qt item models, for example during the cell edit.
        QAbstractItemModelTester tester(grid->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        card->show();
        QVERIFY(QTest::qWaitForWindowActive(card));
        auto* pages = card->findChild<QTabWidget*>("pgf");
        pages->setCurrentIndex(1);
        // BOSS is the one setting B has, so its value is in row 0, column 1.
        QVERIFY(test::typeIntoCell(*grid, grid->model()->index(0, 1), QStringLiteral("Іваненко")));
        // Leaves the settings page after the edit: one apply must save the changes of both pages,
        // whichever is in front.
        pages->setCurrentIndex(0);
        test::typeOver(card->findChild<QLineEdit*>("napos"), QStringLiteral("Ліцей №1"));
        // A box takes no more than its field holds: the short name 50 of its 120, the INN 10 of its 15.
        QCOMPARE(card->findChild<QLineEdit*>("naposk")->maxLength(), 50);
        QCOMPARE(card->findChild<QLineEdit*>("inn")->maxLength(), 10);
        QCOMPARE(card->findChild<QLineEdit*>("napos")->maxLength(), 120);
        QTest::mouseClick(card->findChild<QPushButton*>("cmdApply"), Qt::LeftButton);
        // The card goes away through the event loop, so the check is retried until the pointer is
        // null.
        QTRY_VERIFY(!card);

        db::Container system(dir->path() / "data_sys" / "data_sys.db");
        QCOMPARE(db::Table(system, schema::org()).fetch({.where = "pkey = 'B'"}).front()["napos"].text(),
                 "Ліцей №1");
        QCOMPARE(
            db::Table(system, schema::settings()).fetch({.where = "p_child = 'B'"}).front()["c_val"].text(),
            "Іваненко");
    }

    // A folder named like one of the parent's database folders, typed into the settings grid, is refused by
    // the card's apply: it stays open and the stored folder stays.
    void cardRefusesAFolderNamedLikeTheParentsDatabaseFolders() {
        {
            db::Container system(dir->path() / "data_sys" / "data_sys.db");
            // B needs a stored folder, so that the test can see it survive. The block closes the
            // container before a card is opened.
            db::Table(system, schema::settings())
                .insert(db::FieldValues{
                    {"p_child", "B"}, {"c_name", "U_ORG_DIR"}, {"c_val", "b"}, {"c_desc", "Каталог"}});
        }
        // The spelling "Data_Sys" shows that letter case makes no difference.
        for (const QString typed : {"my", "Data_Sys", "data_otr"}) {
            QPointer<QWidget> card = shell::createOrgCardWindow("B", nullptr, nullptr);
            card->show();
            QVERIFY(QTest::qWaitForWindowActive(card));
            card->findChild<QTabWidget*>("pgf")->setCurrentIndex(1);
            auto* grid = card->findChild<QTableView*>("grd");
            // The grid now has two settings, so the row is found by its description and not by a
            // fixed number.
            QModelIndex cell;
            for (int row = 0; row < grid->model()->rowCount(); ++row)
                if (grid->model()->index(row, 0).data().toString() == "Каталог")
                    cell = grid->model()->index(row, 1);
            QVERIFY(cell.isValid());
            QVERIFY(test::typeIntoCell(*grid, cell, typed));
            // Makes sure that the text did arrive in the cell; otherwise the refusal below could
            // come from something else. The blanks around it are ignored.
            QCOMPARE(cell.data().toString().trimmed(), typed);
            (*messages)->shown.clear();
            QTest::mouseClick(card->findChild<QPushButton*>("cmdApply"), Qt::LeftButton);
            QVERIFY(card);
            QCOMPARE((*messages)->shown.size(), std::size_t(1));
            QVERIFY2((*messages)->shown[0].text.find("Введено: «" + typed.toStdString() + "»") !=
                         std::string::npos,
                     (*messages)->shown[0].text.c_str());
            db::Container system(dir->path() / "data_sys" / "data_sys.db");
            QCOMPARE(db::Table(system, schema::settings())
                         .fetch({.where = "p_child = 'B' AND c_name = 'U_ORG_DIR'"})
                         .front()["c_val"]
                         .text(),
                     "b");
            // A refused card stays open and has no parent to delete it, so each pass does so
            // itself.
            delete card;
        }
    }

    void cardDrivesTheSearchButtonsOnItsSettingsPageOnly() {
        using shell::menu::ToolbarButton;
        // Declared before the card, whose third argument points to it; the card is deleted while
        // the controller still exists.
        shell::menu::ToolbarController toolbars;
        auto* card = shell::createOrgCardWindow("B", nullptr, &toolbars);
        card->show();
        QVERIFY(QTest::qWaitForWindowActive(card));
        // The card opens on its first page, where there is nothing to search.
        QVERIFY(!toolbars.switches().isEnabled(ToolbarButton::cmdSearch));
        auto* pages = card->findChild<QTabWidget*>("pgf");
        pages->setCurrentIndex(1);
        QTRY_VERIFY(toolbars.switches().isEnabled(ToolbarButton::cmdSearch));
        QVERIFY(toolbars.switches().isEnabled(ToolbarButton::cmdFindBeg));
        pages->setCurrentIndex(0);
        QVERIFY(!toolbars.switches().isEnabled(ToolbarButton::cmdFindBeg));
        // Back to the settings page, so that the card is destroyed while the buttons are on. The
        // controller must then forget the window and switch them off by itself.
        pages->setCurrentIndex(1);
        delete card;
        QVERIFY(toolbars.activeWindow() == nullptr);
        QVERIFY(!toolbars.switches().isEnabled(ToolbarButton::cmdSearch));
    }

    void listOpensTheCardAndReReadsWhenItCloses() {
        shell::appState().CURRENT_ORG = "A";
        QWidget* card = nullptr;
        std::unique_ptr<QWidget> list(shell::createOrgListWindow(
            nullptr, [&](QWidget* w) { card = w; }, nullptr));
        auto* lst = list->findChild<QListView*>("lst");
        // The list opens on CURRENT_ORG, here A in row 1.
        QCOMPARE(lst->currentIndex().row(), 1);
        QTest::mouseClick(list->findChild<QPushButton*>("cmdShow"), Qt::LeftButton);
        QVERIFY(card);
        QCOMPARE(card->windowTitle(), QString("Справочник организаций (Организация: Школа)"));
        card->findChild<QLineEdit*>("napos")->setText("Гімназія");
        QTest::mouseClick(card->findChild<QPushButton*>("cmdApply"), Qt::LeftButton);
        // The list reads its rows again when the card closes, which happens through the event
        // loop, hence the retry. The card is gone by then, so `card` must not be used after this.
        QTRY_COMPARE(lst->model()->index(1, 0).data().toString(), QString(8, ' ') + "Гімназія");
        QCOMPARE(lst->currentIndex().row(), 1);
    }

    // Listed by number, a card that gives its organisation a lower number moves it up the list; the
    // selection moves with it, and the next card opened is that organisation's.
    void listKeepsTheSelectionOnItsOrganisationWhenItsRowMoves() {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the window reads it.
        std::ofstream(dir->path() / "vuz.ini") << "[call]\r\norder=1\r\n";
        shell::appState().CURRENT_ORG = "B";
        QWidget* card = nullptr;
        std::unique_ptr<QWidget> list(shell::createOrgListWindow(
            nullptr, [&](QWidget* w) { card = w; }, nullptr));
        auto* lst = list->findChild<QListView*>("lst");
        QAbstractItemModelTester tester(lst->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // With equal numbers A stays before B, so B starts in row 2.
        QCOMPARE(lst->currentIndex().row(), 2);
        QTest::mouseClick(list->findChild<QPushButton*>("cmdShow"), Qt::LeftButton);
        QVERIFY(card);
        auto* number = card->findChild<QLineEdit*>("iord");
        // Selects the old number so that the typed "1" replaces it; otherwise the digit would join
        // the 999999 already there.
        number->selectAll();
        QTest::keyClicks(number, "1");
        QTest::mouseClick(card->findChild<QPushButton*>("cmdApply"), Qt::LeftButton);
        // The parent's group now holds B with 1 and A with 999999, so the two change places. The
        // texts show no numbers, as this is the book and not the login list.
        QTRY_COMPARE(lst->model()->index(1, 0).data().toString(), QString(8, ' ') + "Ліцей");
        QCOMPARE(lst->model()->index(2, 0).data().toString(), QString(8, ' ') + "Школа");
        QCOMPARE(lst->currentIndex().row(), 1);
        // The row data under UserRole is the key. It shows that the selection followed the
        // organisation: row 1 belonged to A before.
        QCOMPARE(lst->currentIndex().data(Qt::UserRole).toString(), QString("B"));
        // No second row may stay selected where B used to be.
        QCOMPARE(lst->selectionModel()->selectedRows(), QModelIndexList{lst->currentIndex()});
        // Cleared so that the next check proves a new card was created and does not pass on the
        // old pointer.
        card = nullptr;
        QTest::mouseClick(list->findChild<QPushButton*>("cmdShow"), Qt::LeftButton);
        QVERIFY(card);
        QCOMPARE(card->windowTitle(), QString("Справочник организаций (Организация: Ліцей)"));
        // This card was not applied, so nothing has closed it.
        delete card;
    }

private:
    // Forty classes under A, so that the list is longer than its window: it then holds R, A, the
    // classes C101..C140 (rows 2 to 41) and B (row 42).
    void addClassesOfA() {
        // Has to run before the dialog is created. The container closes on return.
        db::Container system(dir->path() / "data_sys" / "data_sys.db");
        db::Table org(system, schema::org());
        db::Table hierarchy(system, schema::hierarchy());
        for (int i = 1; i <= 40; ++i) {
            const std::string key = "C" + std::to_string(100 + i);
            org.insert(db::FieldValues{{"pkey", key}, {"napos", "Клас " + std::to_string(i)}});
            // These rows are stored after B, but the login tree lists children under their parent,
            // so they come before B and leave it last.
            hierarchy.insert(db::FieldValues{{"p_parent", "A"}, {"p_child", key}});
        }
    }

    std::unique_ptr<test::TempDir> dir;
    std::unique_ptr<test::ScopedMessages> messages;
};

// Supplies main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in a source file; without it the class would have no
// meta-object code and would not link.
QTEST_MAIN(OrgWindowsTest)
#include "org_windows_qtest.moc"
