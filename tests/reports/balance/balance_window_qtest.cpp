// The balance Form 1 driven like a user over an organisation's databases on disk: opened through the
// launcher, its rows taken from the row book, a value typed, totalled, closed with the reminder.
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "balance_fixture.h"
#include "framework/consolidation/tree_fixture.h"
#include "reports/balance/financial_statement.h"
#include "reports/balance/ui/balance_launcher_window.h"
#include "reports/balance/ui/balance_type_select.h"
#include "reports/balance/ui/balance_window.h"
#include "reports/balance/ui/statement_window.h"
#include "shell/core/app_state.h"
#include "shell/menu/toolbar_controller.h"
#include "support/grid_typing.h"
#include "support/open_edit_commands.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
namespace balance = pelt::reports::balance;

namespace {

// Makes A the current organisation and fills its row book with rows 10 and 20 under an assets
// group and the group row 5 under an equity one. Row 20 has the formula s10, so it takes the
// amount of row 10 only when the report is totalled. That lets the tests tell from row 20 whether
// totalling ran.
struct CurrentOrg : test::OrgTreeFixture {
    CurrentOrg() {
        makeCurrent("A");
        db::Container a(reportDb("A"));
        test::BalanceTablesAt books(a);
        const std::string assets = books.group(0, "Необоротні активи");
        const std::string equity = books.group(1, "Власний капітал");
        books.book.insert(
            {{"nstr", 10}, {"cname", "Основні засоби"}, {"p_adi_tp", 1}, {"p_bal_type", assets}});
        books.book.insert(
            {{"nstr", 20}, {"cname", "БАЛАНС"}, {"p_adi_tp", 1}, {"p_bal_type", assets}, {"formula", "s10"}});
        books.book.insert({{"nstr", 5},
                           {"cname", "Розділ I"},
                           {"p_adi_tp", 1},
                           {"p_bal_type", equity},
                           {"is_group", true}});
    }
};

// A budget balance of 31/12/2026 over all programmes, on the databases of the current organisation.
std::unique_ptr<balance::ui::BalanceWindow> balanceWindow(balance::ui::BalanceActions actions) {
    // The environment and the places come from the application state at this moment, so a
    // CurrentOrg must exist before the call.
    const shell::AppState& state = shell::appState();
    return std::make_unique<balance::ui::BalanceWindow>(
        std::make_unique<balance::BalanceReport>(balance::BalanceOpening{text::Date{2026, 12, 31}, "", 1},
                                                 framework::report::currentEnv(state),
                                                 framework::report::currentPlaces(state)),
        std::move(actions));
}

// The grid row of the book row numbered `nstr`; -1 for none.
int rowOf(balance::ui::BalanceWindow& window, const char* nstr) {
    // Compares the number as column 3 shows it and returns the first match, so the tests need not
    // rely on the sorting, which puts row 5 ahead of row 10.
    for (int r = 0; r < window.model().rowCount(); ++r)
        if (window.model().data(window.model().index(r, 3)).toString() == QString(nstr)) return r;
    return -1;
}

}  // namespace

class BalanceWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Follows the user's path: the launcher passes mode, date, programme and kind to the callback,
    // the callback builds the window, rows are listed, an amount is typed, and closing offers the
    // totalling, whose result is then read from the database.
    void launcherOpensTheBalanceThatIsListedTypedTotalledAndRemindsOnClosing() {
        CurrentOrg org;
        test::ScopedMessages messages;
        // Lives outside the callback that assigns it and stays null until the launcher accepts the
        // date, which both clicks on OK rely on.
        std::unique_ptr<balance::ui::BalanceWindow> window;
        int printed = 0;
        balance::ui::BalanceLauncherWindow launcher(
            {.mode = "balance2",
             .caption = "Форма №1 - Баланс (new)",
             .kind = 1,
             .date = "31/12/2026",
             .kpkShown = false,
             .kpks = {}},
            [&](const std::string& mode, text::Date date, const std::string& kpk, std::int64_t kind) {
                // A mismatch here leaves only the callback; the window then stays null and the
                // QVERIFY after the click ends the test.
                QCOMPARE(mode, std::string("balance2"));
                const shell::AppState& state = shell::appState();
                window = std::make_unique<balance::ui::BalanceWindow>(
                    std::make_unique<balance::BalanceReport>(balance::BalanceOpening{date, kpk, kind},
                                                             framework::report::currentEnv(state),
                                                             framework::report::currentPlaces(state)),
                    balance::ui::BalanceActions{.print = [&printed](balance::BalanceReport&) { ++printed; }});
            });
        // The date dialog is as small as its few controls.
        QVERIFY(launcher.height() < 200);
        QVERIFY(launcher.budget().isChecked());
        QVERIFY(!launcher.selfSupporting().isEnabled());

        // An empty date must not reach the callback: no window appears and the request to fill the
        // fields is shown instead.
        launcher.dateBox().setText(QString());
        launcher.okButton().click();
        QVERIFY(!window);
        QCOMPARE(messages->shown.back().text, std::string(balance::kFillFields));
        launcher.dateBox().setText(QStringLiteral("31/12/2026"));
        launcher.okButton().click();
        QVERIFY(window);
        window->show();
        QCOMPARE(window->kpkLabel().text(), QStringLiteral("По всем"));
        QCOMPARE(window->model().rowCount(), 0);
        // An empty report has nothing to print, so the button stays off until rows are listed.
        QVERIFY(!window->cmdGetRep->isEnabled());
        // No column header is clipped.
        const QHeaderView& header = *window->grid().horizontalHeader();
        for (int c = 0; c < window->model().columnCount(); ++c)
            QVERIFY2(window->grid().columnWidth(c) >= header.sectionSizeHint(c),
                     qPrintable(QString::number(c)));

        // The answer is set before the click because the question comes up while the command is
        // running.
        messages->answers = {true};
        window->cmdAddList->click();
        // All three book rows are listed, the group row 5 included.
        QCOMPARE(window->model().rowCount(), 3);
        // A budget balance with rows prints from its button too; its amounts stand to the right.
        QVERIFY(window->cmdGetRep->isEnabled());
        window->cmdGetRep->click();
        QCOMPARE(printed, 1);
        QCOMPARE(window->model().data(window->model().index(1, 4), Qt::TextAlignmentRole).toInt(),
                 static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
        // Row 5 sorts to the top although it was inserted last, so grid row 0 is the group row and
        // grid row 1 is book row 10 in the checks below.
        QCOMPARE(window->model().data(window->model().index(0, 3)).toString(), QStringLiteral("5"));
        QCOMPARE(window->model().data(window->model().index(0, 0)).toString(), QStringLiteral("Пассив"));
        // In the group row column 4 cannot be edited while column 5 can, so editability depends on
        // the cell and not on the row alone.
        QVERIFY(!(window->model().flags(window->model().index(0, 4)) & Qt::ItemIsEditable));
        QVERIFY(window->model().flags(window->model().index(0, 5)) & Qt::ItemIsEditable);
        QVERIFY(test::typeIntoCell(window->grid(), window->model().index(1, 4), QStringLiteral("120.50")));
        // The labels follow the current cell: side, group and row name joined by " :: ", and the
        // row number beside them.
        window->grid().setCurrentIndex(window->model().index(1, 4));
        QCOMPARE(window->rowLabel().text(), QStringLiteral("Актив :: Необоротні активи :: Основні засоби"));
        QCOMPARE(window->numberLabel().text(), QStringLiteral("10"));

        // Answering yes to the reminder makes the closing window total the report.
        messages->answers = {true};
        window->close();
        QCOMPARE(messages->shown.back().text, std::string("Забыли просуммировать!\nПросуммировать?"));
        // Opens the database anew, so the check sees what was stored and not what the window
        // holds. Row 20 is s10, hence the 120.50 typed into row 10; grid column 4 is stored as
        // beg.
        db::Container a(org.reportDb("A"));
        test::BalanceTablesAt tables(a);
        const auto rows = tables.balance.fetch({.where = "nord = 20"});
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows.front()["beg"].decimal(), test::money("120.50"));
    }

    // The toolbar's adding where neither A1 nor A2 holds a balance of 31/12/2026 says so and totals A's own
    // rows: row 20 (s10) takes the 120.50 typed into row 10 after the last totalling. The button stays on.
    void addingWithoutASubordinatesBalanceSaysSoAndTotals() {
        CurrentOrg org;
        test::ScopedMessages messages;
        // Declared before the window, so it is destroyed after it.
        shell::menu::ToolbarController bars;
        auto window = balanceWindow({});
        window->setToolbars(&bars);
        window->show();
        bars.activate(*window);
        messages->answers = {true};
        window->cmdAddList->click();
        const int row10 = rowOf(*window, "10"), row20 = rowOf(*window, "20");
        QVERIFY(row10 >= 0 && row20 >= 0);
        // Typed with a comma here and with a point in the launcher test; both are stored as
        // 120.50.
        QVERIFY(test::typeIntoCell(window->grid(), window->model().index(row10, 5), QStringLiteral("120,50")));
        // Drops whatever the listing showed, so the count of 1 below covers the adding alone.
        messages->shown.clear();

        QVERIFY(bars.click(shell::menu::ToolbarButton::cmdSumAll));
        QCOMPARE(messages->shown.size(), std::size_t{1});
        QCOMPARE(messages->shown.front().text,
                 std::string("Жодна з підзвітних організацій не має цього звіту за 31/12/2026, тож додавати "
                             "нічого. Звіт підсумовано з власних рядків."));
        // Goes from the grid row to the record number and reads the table, so the stored total is
        // checked and not the displayed one. Grid column 5 is stored as endr.
        const auto total = window->report().form().table().get(window->model().rowAt(row20)->recno());
        QVERIFY(total);
        QCOMPARE((*total)["endr"].decimal(), test::money("120.50"));
        QVERIFY(bars.switches().isEnabled(shell::menu::ToolbarButton::cmdSumAll));
        messages->answers = {false};
        window->close();
    }

    // A value typed into the "end of period" cell of row 10 and left open in its editor is stored before
    // each command runs: the toolbars', the buttons', the keys' and the closing.
    void everyCommandFindsTheOpenEditStored() {
        using Window = balance::ui::BalanceWindow;
        // Each entry holds a name for the failure output, the action, the text to type and the
        // amount expected in the table. The entries added here use 772 to 782 without repeating,
        // so an amount left by the command before cannot pass for the new one.
        auto commands = test::toolbarCommands<Window>();
        commands.insert(
            commands.end(),
            {
                {"+", [](Window& w, auto&) { w.cmdDoSum->click(); }, "772", "772"},
                {"Ctrl+F3",
                 [](Window& w, auto&) { QTest::keyClick(&w.grid(), Qt::Key_F3, Qt::ControlModifier); }, "773",
                 "773"},
                {"Звіт", [](Window& w, auto&) { w.cmdGetRep->click(); }, "774", "774"},
                {"Ctrl+F2",
                 [](Window& w, auto&) { QTest::keyClick(&w.grid(), Qt::Key_F2, Qt::ControlModifier); }, "775",
                 "775"},
                {"Додати списком", [](Window& w, auto&) { w.cmdAddList->click(); }, "776", "776"},
                {"Видалити", [](Window& w, auto&) { w.cmdDel->click(); }, "777", "777"},
                {"Видалити все", [](Window& w, auto&) { w.cmdDelAll->click(); }, "778", "778"},
                {"З Ворлен-Бухгалтерії", [](Window& w, auto&) { w.cmdImport->click(); }, "779", "779"},
                {"СводСтр", [](Window& w, auto&) { w.cmdSvTotalStr->click(); }, "780", "780"},
                {"Проставить на начало", [](Window& w, auto&) { w.cmdE->click(); }, "781", "781"},
                {"close", [](Window& w, auto&) { QVERIFY(w.close()); }, "782", "782"},
            });
        // One organisation serves every command, so rows and amounts stay in its database from one
        // window to the next.
        CurrentOrg org;
        test::ScopedMessages messages;
        std::optional<db::Decimal> seen;  // the stored value as an action of the program found it
        std::unique_ptr<Window> window;
        std::int64_t typedRow = 0;  // the record of book row 10
        // Reads the table afresh on each call. A record that is gone gives -1, which no positive
        // amount such as 777 can match, so a row deleted by mistake fails the comparison.
        const auto stored = [&] {
            const auto row = window->report().form().table().get(typedRow);
            return row ? (*row)["endr"].decimal() : db::Decimal(-1);
        };
        // Used for printing, import and the subordinates' listing alike. It reads the table at the
        // moment the program calls it, which proves the edit was stored before the action and not
        // just by the end of the command.
        const auto action = [&](balance::BalanceReport&) { seen = stored(); };
        for (const auto& command : commands) {
            shell::menu::ToolbarController bars;  // outlives the window, which leaves it on closing
            window = balanceWindow({.print = action, .import = action, .subordinatesListing = action});
            window->setToolbars(&bars);
            window->show();
            // The open editor and the key presses need a window that is really on screen.
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            bars.activate(*window);
            // Only the first window should find the grid empty; later ones see the rows listed
            // before.
            if (window->model().rowCount() == 0) {
                messages->answers = {true};
                window->cmdAddList->click();
            }
            const int row = rowOf(*window, "10");
            QVERIFY(row >= 0);
            typedRow = window->model().rowAt(row)->recno();
            // Emptied for each command: one that calls no action leaves it empty, and the check on
            // it is then skipped.
            seen.reset();
            QVERIFY(test::typeLeavingOpen(window->grid(), window->model().index(row, 5), command.typed));
            // Questions are answered with no, so the deleting commands keep row 10 and its amount
            // can still be compared.
            messages->answers = {false, false};
            command.run(*window, bars);
            const db::Decimal expected = *db::Decimal::parse(command.stored);
            QVERIFY2(stored() == expected, command.name);
            if (seen) QVERIFY2(*seen == expected, command.name);
            window->close();
            // The window is declared outside the loop, so it has to be destroyed here, while the
            // toolbars of this round still exist.
            window.reset();
        }
    }

    // Qt Test calls this first and then runs the test of the same name once for each row it adds,
    // here once for each way of leaving the cell after Enter.
    void aRefusedValueIsSaidOnceWithTheStoredValueBack_data() { test::afterEnterRows(); }

    // Not a number in the balance grid, committed by Enter and again by Tab or a click: said once, after
    // the commit, naming the column, with the stored amount back in the cell.
    void aRefusedValueIsSaidOnceWithTheStoredValueBack() {
        QFETCH(test::AfterEnter, next);
        CurrentOrg org;
        // The inner scope ends the message recorder used for listing before the refusal is tested;
        // closing gets a recorder of its own further down.
        auto window = [&] {
            test::ScopedMessages messages;
            messages->answers = {true};
            auto opened = balanceWindow({});
            opened->cmdAddList->click();
            return opened;
        }();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const int row = rowOf(*window, "10");
        QVERIFY(row >= 0);
        // Gives the cell a known amount other than zero, so that its return after the refusal can
        // be recognised.
        QVERIFY(test::typeIntoCell(window->grid(), window->model().index(row, 5), QStringLiteral("12.5")));
        std::string said;
        // Types abc, expects 12.50 back in the cell, passes the neighbouring cell in column 4 as
        // the other index and collects the message in said.
        test::checkRefusedTwice(next, window->grid(), window->model().index(row, 5), "abc", "12.50",
                                window->model().index(row, 4), &said);
        QCOMPARE(
            QString::fromStdString(said),
            QStringLiteral("Невірне значення «abc» у колонці «На кінець звітного періоду (року)»: дозволено "
                           "лише цифри, знак і кома"));
        test::ScopedMessages closing;
        closing->answers = {false};
        window->close();
    }

    void typeSelectHandsBackTheChosenKindOrMinusOne() {
        test::ScopedMessages messages;
        balance::ui::BalanceTypeSelect chosen;
        QVERIFY(chosen.budget().isChecked());
        chosen.selfSupporting().setChecked(true);
        chosen.confirm();
        QCOMPARE(chosen.choice(), 2);
        QCOMPARE(messages->shown.back().text, std::string("2"));
        // Budget is preselected, so a cancelled dialog could be taken for that choice; -1 keeps it
        // apart from a kind such as the 2 above.
        balance::ui::BalanceTypeSelect cancelled;
        cancelled.reject();
        QCOMPARE(cancelled.choice(), -1);
    }

    void statementWindowOpensACopyOrSaysWhatIsMissing() {
        test::ScopedMessages messages;
        test::TempDir dir;
        // No vuz.ini is written here, so the window has to find the template by its default name
        // in the DOT folder.
        std::filesystem::create_directories(dir / "DOT");
        test::writeBytes(dir / "DOT" / "dod_14_2.rtf", "{\\rtf1 }");
        std::vector<std::filesystem::path> opened;
        std::filesystem::path picked;
        // The file picker returns the variable picked by reference capture, so the test changes
        // the next choice just by assigning to it. Opening is replaced by a list of the paths
        // received.
        balance::ui::StatementWindow window({.mk = 1,
                                             .vuzIni = dir / "vuz.ini",
                                             .startFolder = dir.path(),
                                             .programFolder = dir.path(),
                                             .tempFolder = dir.path(),
                                             .pickFile = [&] { return picked; },
                                             .open =
                                                 [&](const std::filesystem::path& f) {
                                                     opened.push_back(f);
                                                     return true;
                                                 }});
        // The window is never shown, so isVisible would be false in any case; isVisibleTo asks
        // whether the date box would appear with it.
        QVERIFY(!window.dateBox().isVisibleTo(&window));
        window.okButton().click();
        window.okButton().click();
        QCOMPARE(opened.size(), std::size_t(2));
        // From here the document comes from the picker and not from the template. The path is
        // still empty, which counts as nothing chosen.
        window.earlierReport().setChecked(true);
        window.okButton().click();
        QCOMPARE(messages->shown.back().text, std::string(balance::kNoFileChosen));
        // A path to a file that does not exist gets a different message from an empty choice.
        picked = dir / "gone.docx";
        window.okButton().click();
        QCOMPARE(messages->shown.back().text, std::string(balance::kNoChosenFile));
        // Neither refusal got as far as opening, so the count is still that of the two template
        // copies.
        QCOMPARE(opened.size(), std::size_t(2));
    }
};

// Supplies main with a QApplication, which the widgets need, and runs the private slots as tests.
QTEST_MAIN(BalanceWindowTest)
#include "balance_window_qtest.moc"
