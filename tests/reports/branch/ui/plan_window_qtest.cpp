// The production-plan report from its launcher to closing: the book's rows on two pages, cells typed on
// both (the last still open when "+" is pressed), the formulas, the subordinate added, a value still in
// its editor when the window closes, what was stored kept after closing; and the commands on the page shown:
// the search, the column copy, deleting one row.
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <tuple>

#include "../branch_fixture.h"
#include "reports/branch/ui/otr_pre_form.h"
#include "reports/branch/ui/plan_window.h"
#include "shell/menu/toolbar_controller.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/wait_log.h"

using namespace pelt;
using namespace pelt::reports::branch;
namespace fixture = pelt::reports::branch::test;

namespace {

using SearchingWindow = pelt::test::ScriptedPrompt<ui::PlanWindow>;

// Filters on the book key alone, not on the date, and takes the first match, so it names one
// definite line only for a book row stored under a single date. In commandsOnThePageShown P1 has
// lines of two dates, while P2, the one asked for there, has one.
db::Record storedRow(db::Container& db, const char* book) {
    return db::Table::stored(db, "marka_plan_vuz")
        .fetch({.where = "marka_plan_id = :b", .params = {{"b", book}}})
        .at(0);
}

// Reads the decimal from the record behind the grid row instead of the cell's text, so comparisons
// do not depend on display format: the value 40 is painted as "40.00". Page and row count from 0,
// and the row must exist because the result of rowAt is dereferenced at once.
db::Decimal shown(framework::report::ui::ColumnSetView& pages, int page, int row, const char* field) {
    return (*pages.model(page).rowAt(row))[field].decimal();
}

// Each private slot is run by Qt Test as a test of its own. Both build their own temporary folder,
// branch database and message recorder, so neither depends on what the other stored or on the
// order in which they run.
class PlanWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The steps build on each other: the book is offered to an empty table, the values typed next
    // feed "+", and the subordinate is added to those results. The expected 400, 17.5 and 250 hold
    // only after the earlier steps, so a step moved or dropped changes the numbers that follow.
    void planReportThroughTheLauncher() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        // Takes the container as a parameter because the same helper fills both the organisation's
        // own database and the subordinate's.
        const auto put = [](db::Container& db, const char* table, db::FieldValues values) {
            db::Table::stored(db, table).insert(values);
        };
        // p35 = k35 * o35 on page 1; bx35 = bs35 * bw35 on page 2, bs being f_gtv1_20
        put(org->db(), "marka_plan",
            {{"pkey", "P2"},
             {"nstr", 35},
             {"cname", "Шахта 2"},
             {"pvg1_14", "k35*o35"},
             {"gtv1_24", "bs35*bw35"}});
        // P1 is inserted after P2 although its nstr is lower. The later check that row 0 shows
        // "20" therefore proves that the report orders by nstr and not by insertion.
        put(org->db(), "marka_plan", {{"pkey", "P1"}, {"nstr", 20}, {"cname", "Шахта 1"}});
        {
            // The inner block destroys this fixture object before the report is created, and the
            // report then reaches the same folder through the path in the link.
            fixture::BranchFolder sub(dir / "sub");
            // This line carries no marka_plan_id, only nstr 35, and its amounts are later expected
            // in the row of P2, which has the same nstr. The date must equal the one typed into
            // the launcher.
            put(sub.db(), "marka_plan_vuz",
                {{"nstr", 35},
                 {"datvz", fixture::day("2026-03-31")},
                 {"f_pvg1_9", fixture::amount("300")},
                 {"f_pvg1_10", fixture::amount("20")}});
        }
        const std::vector<framework::consolidation::OrgLink> subordinates = {
            {.key = "S", .name = "Шахта", .folder = dir / "sub", .reportDb = {}}};
        // The aliasing constructor of shared_ptr points at the database but shares ownership of
        // the whole BranchFolder, so the folder object lives as long as anything holds branchDb.
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        pelt::test::ScopedMessages messages;
        // The log is given the message recorder so that each wait event carries the number of
        // messages shown at that moment; this is what lets the order of waiting and messages be
        // compared below.
        pelt::test::WaitLog waits(messages);

        shell::menu::ToolbarController bars;  // outlives the report, which lets go of it when destroyed
        // Declared before the launcher because the launcher's callback assigns to it by reference.
        // Ownership stays here, so the test decides when the window is destroyed.
        std::unique_ptr<ui::PlanWindow> report;
        ui::OtrPreForm launcher(branchDb, *findBranchReport("marka_plan_zvit", "marka_plan_vuz"),
                                "Планові показники з виробництва", {2026, 1, 1}, [&](text::Date date) {
                                    report = std::make_unique<ui::PlanWindow>(
                                        branchDb, date, [&] { return subordinates; }, nullptr);
                                    report->setToolbars(&bars);
                                });
        // The digits are day, month, year: 31 March 2026, the date of the subordinate's line.
        // Typing goes through the date box, so the callback receives what was entered and not the
        // 1 January passed to the launcher.
        pelt::test::typeOver(launcher.controls().date, "31032026");
        QTest::mouseClick(launcher.controls().create, Qt::LeftButton);
        // A failed QVERIFY leaves the test function, which keeps the lines below from
        // dereferencing an empty pointer if the click created nothing.
        QVERIFY(report);
        int helps = 0;
        report->setHelp([&] { ++helps; });
        report->show();
        report->activateWindow();
        // Keyboard focus and shortcuts in Qt belong to the active window. Without this wait the F1
        // check and the later focusWidget comparison could run before the window system has
        // activated the report.
        QVERIFY(QTest::qWaitForWindowActive(report.get()));
        // The shared toolbars serve whichever window was activated on them, so this must come
        // before bars.click.
        bars.activate(*report);
        QCOMPARE(report->windowTitle(), QStringLiteral("Марки продукції"));
        QCOMPARE(report->minimumSize(), QSize(743, 438));
        QCOMPARE(report->cmdE->text(), QStringLiteral("Проставить на начало"));
        QVERIFY(!report->cmdE->isEnabled());
        auto& pages = report->pages();
        QCOMPARE(pages.count(), 2);
        QCOMPARE(pages.tabText(1), QStringLiteral("Товарна вугільна продукція за напрямками реалізації "));
        // The count and the ending of the last header are checked together: replacing the final
        // column of page 1 by another would keep the count at 30 but lose the ending "ae". Both
        // pages start with no rows because nothing is stored for the date yet.
        for (const auto& [page, columns, last] : {std::tuple{0, 30, "ae"}, {1, 32, "cd"}}) {
            QCOMPARE(pages.model(page).columnCount(), columns);
            QCOMPARE(pages.model(page).rowCount(), 0);
            QCOMPARE(pages.grid(page).frozenColumns(), 2);
            QVERIFY(pages.model(page)
                        .headerData(columns - 1, Qt::Horizontal)
                        .toString()
                        .endsWith(QString::fromLatin1(last)));
        }
        // "Видобуток", its rule, "Склад", a rule, "Зольність", a rule and "b" wrapped into 100 pixels
        QCOMPARE(pages.grid(0).columnWidth(3), 100);
        // The height is measured against the header's own font and not in pixels, so the check
        // holds under other fonts. Four lines is a lower bound.
        QVERIFY(pages.grid(0).horizontalHeader()->height() >=
                4 * QFontMetrics(pages.grid(0).horizontalHeader()->font()).height());
        QVERIFY(!report->l_uorg_sum());
        // the Help menu's item on the same key does not make F1 ambiguous: the window takes it
        QAction menuHelp(QStringLiteral("Допомога"));
        menuHelp.setShortcut(QKeySequence(Qt::Key_F1));
        int menuHelps = 0;
        QObject::connect(&menuHelp, &QAction::triggered, [&] { ++menuHelps; });
        // QWidget::addAction does not take ownership, so menuHelp remains a local of this test. It
        // is taken off again below, once the key has been tried.
        report->addAction(&menuHelp);
        // The key is sent to the grid and not to the window, as it would arrive from a user
        // working in a cell.
        QTest::keyClick(&pages.grid(0), Qt::Key_F1);
        QCOMPARE(helps, 1);
        QCOMPARE(menuHelps, 0);
        report->removeAction(&menuHelp);

        // adding the subordinates to a table without rows offers the book first; declined, nothing else
        messages->answers = {false};
        // Answers have to be in place before the click, since the question is asked while the
        // click is still running. The click counts as handled even when the offer is declined.
        QVERIFY(bars.click(shell::menu::ToolbarButton::cmdSumAll));
        QCOMPARE(messages->shown.size(), std::size_t(1));
        QCOMPARE(messages->shown[0].text, std::string("Вставить данные из справочника?"));
        messages->answers = {true};
        report->cmdAddList->click();
        // One insertion must show on both pages, since they present different columns of the same
        // rows.
        for (int page : {0, 1}) {
            QCOMPARE(pages.model(page).rowCount(), 2);
            QCOMPARE(pages.model(page).data(pages.model(page).index(0, 0)).toString(), QStringLiteral("20"));
            QCOMPARE(pages.model(page).data(pages.model(page).index(1, 1)).toString(),
                     QStringLiteral("Шахта 2"));
        }
        // The name comes from the book, so its cell refuses typing and the helper returns false.
        QVERIFY(!pelt::test::typeIntoCell(pages.grid(0), pages.model(0).index(1, 1), "Інша"));

        // page 1: k35 100, l35 10, o35 2.5 (columns 11, 12, 15)
        QVERIFY(pelt::test::typeIntoCell(pages.grid(0), pages.model(0).index(1, 10), "100"));
        QVERIFY(pelt::test::typeIntoCell(pages.grid(0), pages.model(0).index(1, 11), "10"));
        QVERIFY(pelt::test::typeIntoCell(pages.grid(0), pages.model(0).index(1, 14), "2.5"));
        // page 2: bs35 40 in column 21, bt35 7 in column 22, bw35 3 in column 25 left open
        pages.setCurrentIndex(1);
        auto& second = pages.grid(1);
        // Switching pages must hand the focus to the grid of the new page, otherwise keys would
        // still go to the hidden one.
        QCOMPARE(QApplication::focusWidget(), &second);
        QVERIFY(pelt::test::typeIntoCell(second, pages.model(1).index(1, 20), "40"));
        // Columns 21 and 22 do not follow the field numbers: the 40 typed at index 20 is stored in
        // f_gtv1_20 and the 7 at index 21 in f_gtv1_19, as the list of stored values at the end
        // confirms. Code that derives the field from the column position would swap them.
        QVERIFY(pelt::test::typeIntoCell(second, pages.model(1).index(1, 21), "7"));
        // The cell is opened by hand and not through typeIntoCell, so that the 3 is still
        // uncommitted when "+" is pressed. The result 120 below is reached only if the command
        // takes the open editor's text first.
        second.setCurrentIndex(pages.model(1).index(1, 24));
        second.edit(second.currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(second.indexWidget(second.currentIndex()));
        QVERIFY(editor);
        QTest::keyClicks(editor, "3");
        const auto before = messages->shown.size();
        report->cmdDoSum->click();
        QCOMPARE(messages->shown.size(), before + 1);
        QCOMPARE(messages->shown.back().text, std::string("Підсумовування завершено!"));
        // Both events carry the same message count, which means that waiting began and ended
        // before the closing message appeared. Had the message come first, the second event would
        // carry before + 1.
        QCOMPARE(waits.events, (std::vector<pelt::test::WaitLog::Event>{{true, before}, {false, before}}));
        // Page 1 gives 100 * 2.5 = 250 and page 2 gives 40 * 3 = 120, so "+" evaluates both pages
        // although only the second is shown.
        QCOMPARE(shown(pages, 0, 1, "f_pvg1_14"), db::Decimal(250));
        QCOMPARE(shown(pages, 1, 1, "f_gtv1_24"), db::Decimal(120));
        // Evaluation must leave the user on the same row: the current row of page 2 is still the
        // line of P2.
        QCOMPARE(std::string((*pages.currentRow(1))["pkey"].text()),
                 std::string(storedRow(org->db(), "P2")["pkey"].text()));
        QCOMPARE(pages.model(1).data(pages.model(1).index(1, 20)).toString(), QStringLiteral("40.00"));

        // adding the subordinate: k35 100 + 300; its ash l35 the mean weighted by those volumes,
        // (100 x 10 + 300 x 20) / 400; no evaluation and nothing said
        waits.events.clear();
        QVERIFY(bars.click(shell::menu::ToolbarButton::cmdSumAll));
        QCOMPARE(messages->shown.size(), before + 1);
        QCOMPARE(waits.events.size(), std::size_t(2));
        QVERIFY(report->l_uorg_sum());
        QCOMPARE(shown(pages, 0, 1, "f_pvg1_9"), db::Decimal(400));
        QCOMPARE(shown(pages, 0, 1, "f_pvg1_10"), *db::Decimal::parse("17.5"));
        // Evaluating p35 again would give 400 * 2.5 = 1000. The old 250 shows that adding
        // subordinates changes the entered amounts and leaves formula results until the next "+".
        QCOMPARE(shown(pages, 0, 1, "f_pvg1_14"), db::Decimal(250));
        // a value still in its editor when the window closes is stored
        second.setCurrentIndex(pages.model(1).index(0, 2));
        second.edit(second.currentIndex());
        // The earlier editor belonged to another cell, so the pointer has to be fetched again for
        // the cell just opened.
        editor = qobject_cast<QLineEdit*>(second.indexWidget(second.currentIndex()));
        QVERIFY(editor);
        QTest::keyClicks(editor, "8");
        QVERIFY(report->close());
        // The window is destroyed before the database is read, so what is compared next comes from
        // storage and not from a live model.
        report.reset();
        QCOMPARE(storedRow(org->db(), "P1")["f_gtv1_1"].decimal(), db::Decimal(8));

        const auto row = storedRow(org->db(), "P2");
        const std::vector<std::pair<const char*, const char*>> stored = {
            {"f_pvg1_9", "400"}, {"f_pvg1_10", "17.5"}, {"f_pvg1_13", "2.5"}, {"f_pvg1_14", "250"},
            {"f_gtv1_20", "40"}, {"f_gtv1_19", "7"},  {"f_gtv1_23", "3"},   {"f_gtv1_24", "120"}};
        for (const auto& [field, value] : stored) QCOMPARE(row[field].decimal(), fixture::amount(value));
        // The mark that subordinates have been added is stored with the line, not just held by the
        // window.
        QVERIFY(row["is_sum"].logical());
    }

    // The rows are stored beforehand, so the window is built directly for 31 March 2026 without
    // launcher or book. Rows 0 to 3 are P1 to P4 in the order of nstr, and the checks below rely
    // on these positions.
    void commandsOnThePageShown() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        const auto put = [&](const char* table, db::FieldValues values) {
            db::Table::stored(org->db(), table).insert(values);
        };
        // The first element names std::tuple and fixes the type of the list; the braced ones that
        // follow are converted to it.
        for (const auto& [key, nstr, name] : {std::tuple{"P1", 20, "Шахта 1"},
                                              {"P2", 35, "Шахта 2"},
                                              {"P3", 40, "Збагачення 12"},
                                              {"P4", 45, "Шахта 3"}})
            put("marka_plan", {{"pkey", key}, {"nstr", nstr}, {"cname", name}});
        // 11.6 and 12.4 search as 12, 112.4 as 112; 77 stands on page 2 alone
        const auto line = [&](const char* key, const char* date, db::FieldValues values) {
            values.push_back({"marka_plan_id", key});
            values.push_back({"datvz", fixture::day(date)});
            put("marka_plan_vuz", values);
        };
        line("P1", "2026-03-31", {{"f_pvg1_1", fixture::amount("11.6")}});
        line("P2", "2026-03-31", {{"f_pvg1_2", fixture::amount("12.4")}});
        line("P3", "2026-03-31", {});
        line("P4", "2026-03-31",
             {{"f_per1_2", fixture::amount("112.4")}, {"f_gtv1_30", fixture::amount("77")}});
        // A second line for P1 under an earlier date. It must not appear among the four rows, and
        // the column copy must leave it alone.
        line("P1", "2025-12-31", {{"f_pvg1_2", fixture::amount("5")}});
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        pelt::test::ScopedMessages messages;
        // ScriptedPrompt lets the test supply the text a search asks for through answers, so no
        // dialog waits for input.
        SearchingWindow report(branchDb, {2026, 3, 31}, nullptr, nullptr);
        auto& pages = report.pages();
        const auto current = [&] { return pages.grid(pages.currentIndex()).currentIndex().row(); };

        pages.grid(0).setCurrentIndex(pages.model(0).index(2, 2));
        // Starting on row 2, "12.4" matches nothing and the row stays. "12" then starts from the
        // top: row 0 (11.6 as 12), row 1 (12.4), row 2 (the name "Збагачення 12"), row 3 (112
        // contains 12), and stays on 3 when no further match follows. A new search returns to row
        // 0, and "77" is missed on page 1 and leaves row 1 current.
        const std::vector<std::tuple<bool, const char*, int>> searches = {
            {true, "12.4", 2}, {true, "12", 0},  {true, "12", 1}, {true, "12", 2}, {true, "12", 3},
            {true, "12", 3},   {false, "12", 0}, {true, "12", 1}, {true, "77", 1}};
        for (const auto& [further, text, row] : searches) {
            report.answers = {text};
            further ? report.do_search() : report.do_new_search();
            QCOMPARE(current(), row);
        }
        pages.setCurrentIndex(1);
        report.answers = {"77"};
        report.do_search();
        // The text that found nothing on page 1 is found here, because a search reads the columns
        // of the page shown.
        QCOMPARE(current(), 3);

        // the ash column of page 1 (b) pasted into the price column of page 2 (cc), rows of the date only
        pages.setCurrentIndex(0);
        pages.grid(0).setCurrentIndex(pages.model(0).index(0, 3));
        // The source is the column of the current cell, remembered as table and field name, so it
        // survives the switch to the other page.
        report.DoCopyColBuf();
        QCOMPARE(report.c_f_buf_name(), std::string("marka_plan_vuz.f_pvg1_2"));
        pages.setCurrentIndex(1);
        pages.grid(1).setCurrentIndex(pages.model(1).index(0, 1));
        // The name column is text and the remembered one numeric, so the copy is refused with a
        // message. The remembered column stays usable for the next attempt.
        report.DoCopyColTo();
        QCOMPARE(messages->shown.back().text,
                 std::string("Невозможно скопировать колонку. Несовпадение типов."));
        pages.grid(1).setCurrentIndex(pages.model(1).index(0, 30));
        report.DoCopyColTo();
        QCOMPARE(shown(pages, 1, 1, "f_gtv1_29"), *db::Decimal::parse("12.4"));
        // The copy reaches the stored line at once, without closing the window or pressing "+".
        QCOMPARE(storedRow(org->db(), "P2")["f_gtv1_29"].decimal(), *db::Decimal::parse("12.4"));
        const auto older = db::Table::stored(org->db(), "marka_plan_vuz")
                               .fetch({.where = "datvz = :d", .params = {{"d", fixture::day("2025-12-31")}}});
        QCOMPARE(older.at(0)["f_gtv1_29"].decimal(), db::Decimal(0));

        // deleting one row takes the row current on the page shown
        pages.grid(0).setCurrentIndex(pages.model(0).index(0, 2));
        // The two grids are deliberately left on different rows. Page 2 is shown, so P4 must go;
        // taking the current row of page 1 would delete P1 instead.
        pages.grid(1).setCurrentIndex(pages.model(1).index(3, 2));
        messages->answers = {true};
        report.cmdDel->click();
        for (int page : {0, 1}) QCOMPARE(pages.model(page).rowCount(), 3);
        QCOMPARE(db::Table::stored(org->db(), "marka_plan_vuz").count({.where = "marka_plan_id = 'P4'"}), 0);
    }
};

}  // namespace

// Supplies main with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PlanWindowTest)
#include "plan_window_qtest.moc"
