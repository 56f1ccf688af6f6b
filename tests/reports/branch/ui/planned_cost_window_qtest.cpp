// The planned full cost report from its launcher to closing: the lines from the book and the factory
// blocks, values typed, "+", the subordinates added; what was stored is there after closing.
#include <QTest>

#include "../branch_fixture.h"
#include "reports/branch/planned_cost_report.h"
#include "reports/branch/ui/otr_pre_form.h"
#include "reports/branch/ui/planned_cost_book_window.h"
#include "reports/branch/ui/planned_cost_window.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/view_cells.h"

using namespace pelt;
using namespace pelt::reports::branch;
namespace fixture = pelt::reports::branch::test;

namespace {

// Must stay equal to the date typed into the launcher and to the date of the subordinate's line,
// as the report read after closing is built with it.
constexpr text::Date kDay{2026, 6, 30};

// Finds a line by the code shown in column 0, since positions depend on how the book and factory
// lines are merged. Returns the first match, or -1 when the code is absent. Callers look the row
// up again each time instead of keeping a number that an insertion could shift.
int rowOf(QTableView* grid, int code) {
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (pelt::test::cellText(*grid, r, 0) == QString::number(code)) return r;
    return -1;
}

using SearchingWindow = pelt::test::ScriptedPrompt<ui::LetterMapWindow>;

// The tests cover the report opened through its launcher, the report built directly for the
// shortcut, and the book of rows. They share only kDay and rowOf; databases and messages are
// created anew in each.
class PlannedCostWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The window is driven in one sequence: rows inserted, values typed, formulas run,
    // subordinates added and taken off, then printing. The 50 computed by "+" is the value the
    // search, the adding and the subtracting are checked against.
    void throughTheLauncher() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        const auto put = [](db::Container& db, const char* table, db::FieldValues values) {
            db::Table::stored(db, table).insert(values);
        };
        // A single factory in use keeps the expectations small: it contributes 14 lines, and an
        // average over factories equals its own value.
        put(org->db(), "factory", {{"id", "F1"}, {"cname", "Фабрика"}, {"isp", true}, {"nstr", 1}});
        put(org->db(), "zatr_plan", {{"nstr", 1}, {"cname", "Розділ"}});
        put(org->db(), "zatr_plan", {{"nstr", 12638}, {"cname", "Середня"}});
        {
            fixture::BranchFolder sub(dir / "sub");
            // The subordinate stores just code 12640 with n1 = 30. The code and the date are what
            // connect it with the line of the parent.
            put(sub.db(), "zatr_plan_vuz",
                {{"nstr", 12640}, {"datvz", fixture::day("2026-06-30")}, {"n1", fixture::amount("30")}});
        }
        const std::vector<framework::consolidation::OrgLink> subordinates = {
            {.key = "S", .name = "Шахта", .folder = dir / "sub", .reportDb = {}}};
        // Shares ownership of the whole folder object while pointing at its database, so the
        // report and the launcher can hold the database without keeping a separate reference to
        // the folder.
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        pelt::test::ScopedMessages messages;

        // Has to exist before the launcher, whose callback fills it. It is the scripted variant of
        // the window, so searches later take their text from answers.
        std::unique_ptr<SearchingWindow> report;
        ui::OtrPreForm launcher(branchDb, *findBranchReport("zatr_plan_vuz", "zatr_plan_vuz"),
                                "Розрахунок планової повної собівартості вугільної продукції", {2026, 1, 1},
                                [&](text::Date date) {
                                    // The callback builds the report for the date received from
                                    // the launcher and hands its ownership to the window. The list
                                    // of subordinates is passed as a function, called by the
                                    // window when it needs the list.
                                    report = std::make_unique<SearchingWindow>(
                                        branchDb, std::make_unique<PlannedCostReport>(*branchDb, date, 0),
                                        ui::plannedCostWindow(), [&] { return subordinates; }, nullptr);
                                });
        pelt::test::typeOver(launcher.controls().date, "30062026");
        QTest::mouseClick(launcher.controls().create, Qt::LeftButton);
        QVERIFY(report);
        report->show();
        QVERIFY(QTest::qWaitForWindowExposed(report.get()));
        // The insertion asks for confirmation, so the answer is queued before the click.
        messages->answers = {true};
        report->cmdAddList->click();
        auto* grid = report->grid();
        // Two lines come from the book and 14 from the one factory; a second factory in use would
        // change this count.
        QCOMPARE(grid->model()->rowCount(), 2 + 14);
        QCOMPARE(pelt::test::cellShade(*grid, rowOf(grid, 1), 4), QColor(233, 233, 233));
        QCOMPARE(pelt::test::cellShade(*grid, rowOf(grid, 94), 4), QColor(Qt::white));
        QCOMPARE(pelt::test::cellText(*grid, rowOf(grid, 94), 2), QStringLiteral("Фабрика"));
        // Column 4 holds the values and can be typed into; column 2 holds the name and cannot.
        QVERIFY(pelt::test::cellTakesTyping(*grid, rowOf(grid, 1628), 4));
        QVERIFY(!pelt::test::cellTakesTyping(*grid, rowOf(grid, 1628), 2));

        // 12640 = 600 / (3 * 4) = 50, the average over one factory in use 50
        QVERIFY(pelt::test::typeIntoCell(*grid, pelt::test::cellAt(*grid, rowOf(grid, 5305), 4), "600"));
        QVERIFY(pelt::test::typeIntoCell(*grid, pelt::test::cellAt(*grid, rowOf(grid, 5813), 4), "3"));
        QVERIFY(pelt::test::typeIntoCell(*grid, pelt::test::cellAt(*grid, rowOf(grid, 12132), 4), "4"));
        report->cmdDoSum->click();
        QCOMPARE(messages->shown.back().text, std::string("Підсумовування завершено!"));
        QCOMPARE(pelt::test::cellText(*grid, rowOf(grid, 12640), 4), QStringLiteral("50.00"));
        QCOMPARE(pelt::test::cellText(*grid, rowOf(grid, 12638), 4), QStringLiteral("50.00"));

        // the search reads code, number, name, unit and whole values: "фабрика" is found on 94, then on
        // the next factory row; "50" on 12638's average after 12640
        report->answers = {"фабрика", "фабрика", "|50|"};
        report->do_new_search();
        QCOMPARE(pelt::test::cellText(*grid, grid->currentIndex().row(), 0), QStringLiteral("94"));
        report->do_search();
        QCOMPARE(pelt::test::cellText(*grid, grid->currentIndex().row(), 0), QStringLiteral("612"));
        report->do_new_search();
        QCOMPARE(pelt::test::cellText(*grid, grid->currentIndex().row(), 0), QStringLiteral("12638"));

        // adding the subordinate: the mean of the subordinates' rates above 0, 30 (the own 50 left out and
        // given back on subtracting)
        report->do_sum_uorg(0);
        QVERIFY(report->l_uorg_sum());
        // A rate is not summed: 50 + 30 would give 80, and a mean that included the own value 40.
        // Only the subordinate's 30 counts here.
        QCOMPARE(pelt::test::cellText(*grid, rowOf(grid, 12640), 4), QStringLiteral("30.00"));
        report->do_sum_uorg(1);
        QVERIFY(!report->l_uorg_sum());
        QCOMPARE(pelt::test::cellText(*grid, rowOf(grid, 12640), 4), QStringLiteral("50.00"));

        // "Звіт" over a reversed period stops; over the quarter it writes the table and runs the template
        std::vector<std::filesystem::path> ran;
        // Two dates of ten characters each, joined without a separator: from 30 June 2026 to 1
        // April 2026. The start lies after the end, which is the case to be refused.
        std::string period = "30/06/202601/04/2026";
        int group = 0;
        // The hooks replace the period prompt, the lookup of the print context and the run of the
        // template. They capture by reference, so changing period later affects the next print,
        // and ran and group show what the window asked for.
        report->setPrintHooks({.askPeriod = [&] { return period; },
                               .context =
                                   [&](int asked) {
                                       group = asked;
                                       return BranchPrintContext{.sabFolder = dir / "SAB",
                                                                 .subordinates = subordinates};
                                   },
                               .run = [&](const std::filesystem::path& templ) { ran.push_back(templ); }});
        report->cmdRep->click();
        QCOMPARE(messages->shown.back().text, std::string(kReversedPeriod));
        // The reversed period must stop the command before the template is run, not just produce a
        // message.
        QVERIFY(ran.empty());
        period = "01/04/202630/06/2026";
        messages->answers = {true};
        report->cmdRep->click();
        QCOMPARE(ran.size(), std::size_t{1});
        QCOMPARE(ran.front().filename().string(), std::string("zatr_plan_no.sab"));
        // The number handed to the context hook for this report, recorded while the command ran.
        QCOMPARE(group, 2);
        // The table is written into the folder returned by the context hook.
        QVERIFY(std::filesystem::exists(dir / "SAB" / "Rep.dbf"));
        messages->answers = {true};
        report->cmdSvTotalStr->click();
        // The list still holds the run before, so the newest entry is compared. The second button
        // leads to a different template than "Звіт".
        QCOMPARE(ran.back().filename().string(), std::string("zatr_plan_svod.sab"));
        // The window goes first, so the report constructed next has to take its lines from the
        // database.
        report.reset();

        for (const auto& line : PlannedCostReport(*branchDb, kDay, 0).lines())
            if (line.nstr == 5305) QCOMPARE(line.values[0], *db::Decimal::parse("600"));
    }

    // Ctrl+F3 runs the formulas as "+" does, with the value typed into a cell left open among them.
    void ctrlF3RunsTheFormulas() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        db::Table::stored(org->db(), "factory")
            .insert({{"id", "F1"}, {"cname", "Фабрика"}, {"isp", true}, {"nstr", 1}});
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        pelt::test::ScopedMessages messages;
        // Built without a launcher and with an empty function for the subordinates, which this
        // test does not need.
        ui::LetterMapWindow report(branchDb, std::make_unique<PlannedCostReport>(*branchDb, kDay, 0),
                                   ui::plannedCostWindow(), {}, nullptr);
        report.show();
        QVERIFY(QTest::qWaitForWindowExposed(&report));
        messages->answers = {true};
        report.cmdAddList->click();
        auto* grid = report.grid();
        // 12640 = 600 / (3 * 4) = 50
        QVERIFY(pelt::test::typeIntoCell(*grid, pelt::test::cellAt(*grid, rowOf(grid, 5305), 4), "600"));
        QVERIFY(pelt::test::typeIntoCell(*grid, pelt::test::cellAt(*grid, rowOf(grid, 5813), 4), "3"));
        // The divisor 4 is left uncommitted on purpose. The expected 50 needs it, so the shortcut
        // must store the open cell before the formulas run.
        QVERIFY(pelt::test::typeLeavingOpen(*grid, grid->model()->index(rowOf(grid, 12132), 4), "4"));
        // Sent to the grid while the editor is open in one of its cells, so the shortcut has to
        // work without the focus returning to the window first.
        QTest::keyClick(grid, Qt::Key_F3, Qt::ControlModifier);
        QCOMPARE(messages->shown.back().text, std::string("Підсумовування завершено!"));
        QCOMPARE(pelt::test::cellText(*grid, rowOf(grid, 12640), 4), QStringLiteral("50.00"));
    }

    // The codes go in as 30 and then "-", and the third text is only tried in the box and never
    // added, so exactly two rows are expected.
    void theRowBook() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        pelt::test::ScopedMessages messages;
        ui::PlannedCostBookWindow book(branchDb);
        // Reads the table anew on each call, so the checks see what has been stored and not the
        // window's own model.
        const auto rows = [&] { return db::Table::stored(*branchDb, "zatr_plan").fetch(); };

        // an empty code adds nothing; the boxes keep their texts for the next row
        book.numberBox().setText(QStringLiteral(" 1.1 "));
        book.nameBox().setText(QStringLiteral(" Витрати "));
        book.unitBox().setText(QStringLiteral("т.грн."));
        book.addRow();
        QCOMPARE(messages->shown.back().text, std::string("Вы не ввели номер строки."));
        QCOMPARE(rows().size(), std::size_t{0});
        book.codeBox().setText(QStringLiteral("30"));
        book.addRow();
        // A dash passes the check for an empty code and is stored as 0. This makes a row without a
        // code of its own possible.
        book.codeBox().setText(QStringLiteral("-"));
        book.addRow();
        // The box cuts its text to three characters, so "1234" becomes "123" and longer codes
        // cannot be entered here.
        book.codeBox().setText(QStringLiteral("1234"));
        QCOMPARE(book.codeBox().text(), QStringLiteral("123"));
        const auto added = rows();
        QCOMPARE(added.size(), std::size_t{2});
        QCOMPARE(added[0]["nstr"].decimal(), db::Decimal(30));
        QCOMPARE(added[1]["nstr"].decimal(), db::Decimal(0));
        QCOMPARE(added[0]["num"].text(), std::string_view("1.1"));
        QCOMPARE(added[0]["cname"].text(), std::string_view("Витрати"));
        QCOMPARE(added[0]["edizm"].text(), std::string_view("т.грн."));
        QCOMPARE(book.model().rowCount(), 2);
        // The code 30 stays ahead of the later 0, so the list is not sorted by code.
        QCOMPARE(book.model().index(0, 0).data().toString(), QStringLiteral("30"));  // stored order
    }
};

}  // namespace

QTEST_MAIN(PlannedCostWindowTest)
#include "planned_cost_window_qtest.moc"
