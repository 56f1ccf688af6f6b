// The indicators report from its launcher to closing: the lines from the book, values typed, "ПЛАН",
// "+", the subordinates added; what was stored is there after closing.
#include <QComboBox>
#include <QHeaderView>
#include <QTest>
#include <functional>
#include <optional>

#include "../branch_fixture.h"
#include "reports/branch/cost_report.h"
#include "reports/branch/indicators_report.h"
#include "reports/branch/planned_cost_report.h"
#include "reports/branch/ui/letter_map_window.h"
#include "reports/branch/ui/otr_pre_form.h"
#include "reports/branch/ui/planned_cost_window.h"
#include "shell/menu/toolbar_controller.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"
#include "support/view_cells.h"

using namespace pelt;
using namespace pelt::reports::branch;
namespace fixture = pelt::reports::branch::test;

namespace {

// The launcher test types this same date into its date box, and its seeded figures carry it too,
// so an IndicatorsReport opened for kDay reads exactly what the window stored.
constexpr text::Date kDay{2026, 3, 31};

class LetterMapWindowTest : public QObject {
    Q_OBJECT

private slots:
    void indicatorsThroughTheLauncher() {
        // Declared first so that it is destroyed last, after the fixture folders and the windows
        // that work inside it.
        pelt::test::TempDir dir;
        auto parent = std::make_shared<fixture::BranchFolder>(dir / "parent");
        const auto put = [&](const char* table, db::FieldValues values) {
            db::Table::stored(parent->db(), table).insert(values);
        };
        put("tep_spr", {{"pkey", "K1"}, {"nstr", 1}, {"kod", "01"}, {"f_vp_a", "c1-a1"}});
        put("tep_spr", {{"pkey", "K2"}, {"nstr", 2}, {"f_sum_zvit", "a2*2"}});
        put("zatr_vuz",
            {{"nstr", 7}, {"datvz", fixture::day("2026-03-31")}, {"fsum_all", fixture::amount("41.5")}});
        // Inserted in reverse order of code on purpose: the combo box has to list "01" before "02"
        // whatever the order in the table.
        put("vid_marka_spr", {{"pkey", "B2"}, {"kod", "02"}});
        put("vid_marka_spr", {{"pkey", "B1"}, {"kod", "01"}});
        put("is_connect", {{"expr1", "[TEP_ZVIT;sum_plan;2]"}, {"expr2", "[ZATR_VUZ;fsum_all;7]"}});
        {
            fixture::BranchFolder sub(dir / "sub");
            db::Table::stored(sub.db(), "tep_zvit")
                .insert(db::FieldValues{
                    {"nstr", 1}, {"datvz", fixture::day("2026-03-31")}, {"sum_plan", fixture::amount("5")}});
        }
        const std::vector<framework::consolidation::OrgLink> subordinates = {
            {.key = "S", .name = "Шахта", .folder = dir / "sub"}};
        // This shared_ptr points at the container but shares ownership of the whole BranchFolder,
        // so any copy of it keeps the folder object alive along with its database.
        auto branchDb = std::shared_ptr<db::Container>(parent, &parent->db());
        pelt::test::ScopedMessages messages;

        shell::menu::ToolbarController bars;  // outlives the report, which lets go of it when destroyed
        std::unique_ptr<ui::LetterMapWindow> report;
        // The launcher knows nothing of the report window. It passes the chosen date to this
        // callback, which builds the window into the outer `report`, so the window lives on
        // independently of the launcher. The lambda captures by reference, so all it uses has to
        // stay in scope while the launcher can still call it.
        ui::OtrPreForm launcher(branchDb, *findBranchReport("tep_zvit", "tep_zvit"),
                                "Техніко-економічні показники", {2026, 1, 1}, [&](text::Date date) {
                                    report = std::make_unique<ui::LetterMapWindow>(
                                        branchDb, std::make_unique<IndicatorsReport>(*branchDb, date),
                                        ui::indicatorsWindow(), [&] { return subordinates; }, nullptr);
                                    report->setToolbars(&bars);
                                });
        // Only digits are typed, in day, month, year order, replacing the opening date of 1
        // January. The click on "create" then runs the callback before returning, which is why
        // `report` can be checked straight away.
        pelt::test::typeOver(launcher.controls().date, "31032026");
        QTest::mouseClick(launcher.controls().create, Qt::LeftButton);
        QVERIFY(report);
        report->show();
        QVERIFY(QTest::qWaitForWindowExposed(report.get()));
        bars.activate(*report);
        QCOMPARE(report->grid()->model()->rowCount(), 0);

        // adding the subordinates to a table without rows offers the book's lines first
        messages->answers = {false};
        // Refusing the offer does not cancel the command: the summing still runs to its closing
        // message, and the grid stays at zero rows. The question is looked for at the front of the
        // list, so nothing may show a message earlier in this test.
        QVERIFY(bars.click(shell::menu::ToolbarButton::cmdSumAll));
        QCOMPARE(messages->shown.front().text, std::string("Вставить данные из справочника?"));
        QCOMPARE(messages->shown.back().text, std::string("Підсумовування завершено!"));
        QCOMPARE(report->grid()->model()->rowCount(), 0);
        messages->answers = {true};
        report->cmdAddList->click();
        QCOMPARE(report->grid()->model()->rowCount(), 2);
        QCOMPARE(pelt::test::cellShade(*report->grid(), 0, 6), QColor(233, 233, 233));
        QCOMPARE(pelt::test::cellShade(*report->grid(), 1, 6), QColor(Qt::white));
        QVERIFY(!pelt::test::cellTakesTyping(*report->grid(), 0, 4));  // the previous-year fact
        auto* brand =
            qobject_cast<QComboBox*>(report->grid()->indexWidget(pelt::test::cellAt(*report->grid(), 0, 3)));
        QVERIFY(brand);
        // Two brands give three entries, so "01" sits at index 1 and "02" at index 2.
        QCOMPARE(brand->count(), 3);
        QCOMPARE(brand->itemText(1), QStringLiteral("01"));
        brand->setCurrentIndex(2);
        // A second report object reads the choice back from the database, which proves that the
        // combo box stored it at once and not only in the window's own model. The stored value is
        // the brand's key B2, not the code "02" on display.
        QCOMPARE(IndicatorsReport(*branchDb, kDay).lines().front().brand, std::string("B2"));
        QVERIFY(pelt::test::typeIntoCell(*report->grid(), pelt::test::cellAt(*report->grid(), 0, 6), "10"));
        QVERIFY(pelt::test::typeIntoCell(*report->grid(), pelt::test::cellAt(*report->grid(), 0, 8), "4"));

        report->cmdE->click();
        QCOMPARE(pelt::test::cellText(*report->grid(), 1, 6), QStringLiteral("41.50"));
        QCOMPARE(pelt::test::cellText(*report->grid(), 1, 8), QStringLiteral("0.00"));
        report->cmdDoSum->click();
        QCOMPARE(messages->shown.back().text, std::string("Підсумовування завершено!"));
        QCOMPARE(pelt::test::cellText(*report->grid(), 0, 11), QStringLiteral("-6.00"));
        QCOMPARE(pelt::test::cellText(*report->grid(), 1, 8), QStringLiteral("83.00"));

        // The subordinate's 5 is added to the plan of 10 already there, giving 15. The derived
        // column follows without another press of "+": 4-15 = -11.00. The brand picked earlier
        // must survive, as the subordinate's line has none to offer.
        QVERIFY(bars.click(shell::menu::ToolbarButton::cmdSumAll));
        QVERIFY(report->l_uorg_sum());
        QCOMPARE(pelt::test::cellText(*report->grid(), 0, 6), QStringLiteral("15.00"));
        QCOMPARE(pelt::test::cellText(*report->grid(), 0, 11), QStringLiteral("-11.00"));
        // The combo box is looked up again, because the `brand` pointer would be good only if the
        // summing had left the old widget in place.
        QCOMPARE(
            qobject_cast<QComboBox*>(report->grid()->indexWidget(pelt::test::cellAt(*report->grid(), 0, 3)))
                ->currentText(),
            QStringLiteral("02"));
        report.reset();

        // With the window destroyed, the figures can come only from the database. values[0] is the
        // plan, and isSum marks a line that has had subordinates added to it.
        const auto lines = IndicatorsReport(*branchDb, kDay).lines();
        QCOMPARE(lines.front().values[0], *db::Decimal::parse("15"));
        QVERIFY(lines.front().isSum);
    }

    void costLinesWithFormulasAloneTakeTyping() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        const auto put = [&](const char* table, db::FieldValues values) {
            db::Table::stored(org->db(), table).insert(values);
        };
        put("zatr_gr_spr", {{"pkey", "G1"}, {"cname", "Виробничі"}, {"tp", 1}});
        put("zatr_spr", {{"pkey", "Z1"}, {"zatr_gr", "G1"}, {"cname", "Матеріали"}, {"nstr", 1}});
        put("zatr_spr",
            {{"pkey", "Z2"}, {"zatr_gr", "G1"}, {"cname", "Паливо"}, {"nstr", 2}, {"f_psum_all", "b2+d2"}});
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        pelt::test::ScopedMessages messages;
        ui::LetterMapWindow report(branchDb, std::make_unique<CostReport>(*branchDb, kDay), ui::costWindow(),
                                   {}, nullptr);
        report.show();
        QVERIFY(QTest::qWaitForWindowExposed(&report));
        messages->answers = {true};
        report.cmdAddList->click();
        QCOMPARE(report.grid()->model()->rowCount(), 2);
        QCOMPARE(pelt::test::cellText(*report.grid(), 0, 0), QStringLiteral("Виробнича собівартість"));
        QVERIFY(!pelt::test::cellTakesTyping(*report.grid(), 0, 5));
        QVERIFY(pelt::test::cellTakesTyping(*report.grid(), 1, 5));
        QCOMPARE(pelt::test::cellShade(*report.grid(), 1, 5), QColor(233, 233, 233));
        QVERIFY(pelt::test::typeIntoCell(*report.grid(), pelt::test::cellAt(*report.grid(), 1, 5), "30"));
        QVERIFY(pelt::test::typeIntoCell(*report.grid(), pelt::test::cellAt(*report.grid(), 1, 7), "12.5"));
        // By hand: b2+d2 = 30+12.5 = 42.50. Dividing by 1000 gives 0.0425, shown as 0.04.
        report.cmdDoSum->click();
        QCOMPARE(pelt::test::cellText(*report.grid(), 1, 4), QStringLiteral("42.50"));
        report.do_div_1000();
        QCOMPARE(pelt::test::cellText(*report.grid(), 1, 4), QStringLiteral("0.04"));
    }

    // A value typed into a cell left open is stored before every command runs, in each window of a letter
    // map: the toolbars', the buttons', the keys' and the closing.
    void everyCommandFindsTheOpenEditStored() {
        using B = shell::menu::ToolbarButton;
        using Window = ui::LetterMapWindow;
        // Expected values are chosen so that a late commit shows. Dividing or zeroing before the
        // open edit was stored would leave 777 behind, or work on the old figure. Rounding leaves
        // 777 alone because it is a whole number.
        const struct {
            const char* name;
            std::function<void(Window&, shell::menu::ToolbarController&)> run;
            const char* stored;  // by hand from 777; none: the window's thousandth of it
            bool pull = false;   // offered where the report has pull rules
        } commands[] = {
            {"add the subordinates", [](Window&, auto& bars) { QVERIFY(bars.click(B::cmdSumAll)); }, "777"},
            {"round", [](Window&, auto& bars) { QVERIFY(bars.click(B::cmdRound)); }, "777"},
            {"divide by 1000", [](Window&, auto& bars) { QVERIFY(bars.click(B::cmdDiv1000)); }, nullptr},
            {"zero", [](Window&, auto& bars) { QVERIFY(bars.click(B::cmdSetNull)); }, "0"},
            {"+", [](Window& w, auto&) { w.cmdDoSum->click(); }, "777"},
            {"Ctrl+F3", [](Window& w, auto&) { QTest::keyClick(w.grid(), Qt::Key_F3, Qt::ControlModifier); },
             "777"},
            {"ПЛАН", [](Window& w, auto&) { w.cmdE->click(); }, "777", true},
            {"Додати списком", [](Window& w, auto&) { w.cmdAddList->click(); }, "777"},
            {"Видалити", [](Window& w, auto&) { w.cmdDel->click(); }, "777"},
            {"Видалити все", [](Window& w, auto&) { w.cmdDelAll->click(); }, "777"},
            {"Звіт", [](Window& w, auto&) { w.cmdRep->click(); }, "777"},
            {"Ctrl+F2", [](Window& w, auto&) { QTest::keyClick(w.grid(), Qt::Key_F2, Qt::ControlModifier); },
             "777"},
            {"СводСтр", [](Window& w, auto&) { w.cmdSvTotalStr->click(); }, "777"},
            {"close", [](Window& w, auto&) { QVERIFY(w.close()); }, "777"},
        };
        const struct {
            const char* name;
            std::function<void(db::Container&)> fill;
            std::function<std::unique_ptr<LetterMapReport>(db::Container&)> report;
            const ui::LetterMapWindowDecl& decl;
            const char* table;  // where the typed line is stored
            int nstr;
            int column;
            const char* field;
            // 777/1000 is 0.777. It is stored as 0.78 where the field keeps two decimals and
            // unrounded in the planned cost.
            const char* thousandth;  // of 777, by hand
        } windows[] = {
            {"indicators",
             [](db::Container& db) {
                 db::Table::stored(db, "tep_spr").insert({{"pkey", "K1"}, {"nstr", 1}, {"kod", "01"}});
                 // The rule targets sum_zvit, not the sum_plan that is typed, so "ПЛАН" cannot
                 // overwrite the 777 being checked.
                 db::Table::stored(db, "is_connect")
                     .insert({{"expr1", "[TEP_ZVIT;sum_zvit;1]"}, {"expr2", "[ZATR_VUZ;fsum_all;7]"}});
             },
             [](db::Container& db) { return std::make_unique<IndicatorsReport>(db, kDay); },
             ui::indicatorsWindow(), "tep_zvit", 1, 6, "sum_plan", "0.78"},
            {"cost",
             [](db::Container& db) {
                 db::Table::stored(db, "zatr_gr_spr")
                     .insert({{"pkey", "G1"}, {"cname", "Виробничі"}, {"tp", 1}});
                 // The line needs its formula, since a cost line without one refuses typing in
                 // column 5. The formula writes column 4 and so leaves the typed psum_zmin as it
                 // was.
                 db::Table::stored(db, "zatr_spr")
                     .insert({{"pkey", "Z2"},
                              {"zatr_gr", "G1"},
                              {"cname", "Паливо"},
                              {"nstr", 2},
                              {"f_psum_all", "b2+d2"}});
             },
             [](db::Container& db) { return std::make_unique<CostReport>(db, kDay); }, ui::costWindow(),
             "zatr_vuz", 2, 5, "psum_zmin", "0.78"},
            {"planned cost",
             [](db::Container& db) {
                 db::Table::stored(db, "factory")
                     .insert({{"id", "F1"}, {"cname", "Фабрика"}, {"isp", true}, {"nstr", 1}});
             },
             [](db::Container& db) { return std::make_unique<PlannedCostReport>(db, kDay, 0); },
             ui::plannedCostWindow(), "zatr_plan_vuz", 5305, 4, "n1", "0.777"},
        };
        // Each pair of window and command gets a new folder, database and window, so a deletion or
        // a division in one pass cannot affect the next.
        for (const auto& window : windows)
            for (const auto& command : commands) {
                // Passed to the QVERIFY2 checks so that a failure tells which pair broke. A
                // QVERIFY inside one of the command lambdas marks the test as failed but returns
                // from that lambda alone.
                const QByteArray name = QByteArray(window.name) + ", " + command.name;
                pelt::test::TempDir dir;
                auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
                window.fill(org->db());
                auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
                pelt::test::ScopedMessages messages;
                // Declared before the window so that it outlives it, as the window holds a pointer
                // to it.
                shell::menu::ToolbarController bars;
                // No subordinates are supplied, so adding them has nothing to add and the expected
                // figure stays 777.
                Window report(branchDb, window.report(*branchDb), window.decl, {}, &bars);
                // The pull command is skipped where its button is disabled, as clicking a disabled
                // button does nothing and the check would prove nothing.
                if (command.pull && !report.cmdE->isEnabled()) continue;
                report.show();
                QVERIFY(QTest::qWaitForWindowExposed(&report));
                bars.activate(report);
                messages->answers = {true};
                report.cmdAddList->click();
                // Reads the table anew on each call, bypassing the window's model. If the line is
                // not there it returns -1, which equals none of the expected values, so a lost
                // line fails the comparison.
                const auto stored = [&] {
                    for (const db::Record& line : db::Table::stored(*branchDb, window.table).fetch())
                        if (line["nstr"].decimal() == db::Decimal(window.nstr))
                            return line[window.field].decimal();
                    return db::Decimal(-1);
                };
                // The row is found by its line number because its position differs between
                // windows. It stays -1 when the list did not bring the line, and the check below
                // stops the test there.
                int row = -1;
                for (int r = 0; r < report.model().rowCount(); ++r)
                    if (report.model().rowAt(r)->operator[]("nstr").decimal() == db::Decimal(window.nstr))
                        row = r;
                QVERIFY2(row >= 0, name.constData());
                // Filled by the print hooks while the command is still running. For a report
                // command it therefore holds what was stored when the period or the context was
                // asked for, not what a later commit might have put there.
                std::optional<db::Decimal> seen;
                report.setPrintHooks({.askPeriod =
                                          [&] {
                                              seen = stored();
                                              return std::string();
                                          },
                                      .context =
                                          [&](int) {
                                              seen = stored();
                                              return BranchPrintContext{};
                                          },
                                      .run = {}});
                QVERIFY2(pelt::test::typeLeavingOpen(
                             *report.grid(), pelt::test::cellAt(*report.grid(), row, window.column), "777"),
                         name.constData());
                // Questions are answered "no" from here on, so a deletion that asks first leaves
                // the line in the table to be read.
                messages->answers = {false};
                command.run(report, bars);
                // Commands that call neither hook are judged by what is stored once they return.
                // This also works after closing, as branchDb still holds the database.
                if (!seen) seen = stored();
                QVERIFY2(*seen == *db::Decimal::parse(command.stored ? command.stored : window.thousandth),
                         name.constData());
            }
    }

    // "+" and Ctrl+F3 run the formulas of the indicators, cost and planned cost windows alike, with the
    // value typed into a cell left open among their figures.
    void ctrlF3RunsTheFormulas() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        const auto put = [&](const char* table, db::FieldValues values) {
            db::Table::stored(org->db(), table).insert(values);
        };
        put("tep_spr", {{"pkey", "K2"}, {"nstr", 2}, {"f_sum_zvit", "a2*2"}});
        put("zatr_gr_spr", {{"pkey", "G1"}, {"cname", "Виробничі"}, {"tp", 1}});
        put("zatr_spr",
            {{"pkey", "Z2"}, {"zatr_gr", "G1"}, {"cname", "Паливо"}, {"nstr", 2}, {"f_psum_all", "b2+d2"}});
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        pelt::test::ScopedMessages messages;
        const struct {
            const ui::LetterMapWindowDecl& decl;
            std::function<std::unique_ptr<LetterMapReport>()> report;
            // Opening the editor in column 7 ends the edit in column 5, so only the last value is
            // still uncommitted when the key arrives.
            std::vector<std::pair<int, const char*>> typed;  // column, value; the last left open
            int computed;
            const char* expected;  // by hand
        } windows[] = {
            {ui::indicatorsWindow(),
             [&] { return std::make_unique<IndicatorsReport>(*branchDb, kDay); },
             {{6, "41.5"}},
             8,
             "83.00"},
            {ui::costWindow(),
             [&] { return std::make_unique<CostReport>(*branchDb, kDay); },
             {{5, "30"}, {7, "12.5"}},
             4,
             "42.50"},
        };
        // By hand: 41.5*2 = 83.00 and 30+12.5 = 42.50. Had the open edit been missed, the cost
        // line would come to 30 and the indicator to 0.
        for (const auto& w : windows) {
            ui::LetterMapWindow report(branchDb, w.report(), w.decl, {}, nullptr);
            report.show();
            QVERIFY(QTest::qWaitForWindowExposed(&report));
            messages->answers = {true};
            report.cmdAddList->click();
            const int row = report.grid()->model()->rowCount() - 1;
            for (const auto& [column, value] : w.typed)
                QVERIFY(pelt::test::typeLeavingOpen(*report.grid(),
                                                    report.grid()->model()->index(row, column), value));
            QTest::keyClick(report.grid(), Qt::Key_F3, Qt::ControlModifier);
            QCOMPARE(pelt::test::cellText(*report.grid(), row, w.computed), QString::fromUtf8(w.expected));
            QCOMPARE(messages->shown.back().text, std::string("Підсумовування завершено!"));
        }
    }

    // At the opening size every caption of the indicators grid shows whole: each line within its column,
    // every line within the header's height.
    void indicatorCaptionsAreWhole() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        ui::LetterMapWindow report(branchDb, std::make_unique<IndicatorsReport>(*branchDb, kDay),
                                   ui::indicatorsWindow(), {}, nullptr);
        // The header gets its real section sizes and height when the window is laid out, so it has
        // to be exposed before anything is measured.
        report.show();
        QVERIFY(QTest::qWaitForWindowExposed(&report));
        const QHeaderView& header = *report.grid()->horizontalHeader();
        const QFontMetrics metrics(header.font());
        for (int c = 0; c < header.count(); ++c) {
            const QString caption = report.grid()->model()->headerData(c, Qt::Horizontal).toString();
            // With flags of 0 the size respects line breaks: the width is that of the widest line,
            // and the height covers all lines together.
            const QSize needed = metrics.size(0, caption);
            QVERIFY2(needed.width() <= header.sectionSize(c), qPrintable(caption));
            QVERIFY2(needed.height() <= header.height(), qPrintable(caption));
            QVERIFY2(!caption.contains(QStringLiteral("___")), qPrintable(caption));
        }
    }

    // A text where a number belongs is said once, after the commit, and the cell shows the stored value,
    // whether Tab or a click follows Enter.
    void aRefusedValueIsSaidOnceAfterTheCommit() {
        for (const auto next : {pelt::test::AfterEnter::Tab, pelt::test::AfterEnter::Click}) {
            pelt::test::TempDir dir;
            auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
            db::Table::stored(org->db(), "tep_spr").insert({{"pkey", "K1"}, {"nstr", 1}, {"kod", "01"}});
            // The second line exists to provide cell (1,6), the place to go on to after the
            // refused entry in (0,6).
            db::Table::stored(org->db(), "tep_spr").insert({{"pkey", "K2"}, {"nstr", 2}});
            auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
            ui::LetterMapWindow report(branchDb, std::make_unique<IndicatorsReport>(*branchDb, kDay),
                                       ui::indicatorsWindow(), {}, nullptr);
            report.show();
            QVERIFY(QTest::qWaitForWindowExposed(&report));
            {
                // The recorder lives only while the list is added, so its question and answer are
                // gone before the refusal check begins.
                pelt::test::ScopedMessages messages;
                messages->answers = {true};
                report.cmdAddList->click();
            }
            const QAbstractItemModel& cells = *report.grid()->model();
            pelt::test::checkRefusedTwice(next, *report.grid(), cells.index(0, 6), "abc", "0.00",
                                          cells.index(1, 6));
        }
    }

    // "план" is stored N(17,2): a value it cannot hold is refused with the reason and the stored 10.00
    // stays, in the cell and in the table; a value it holds is taken afterwards.
    void aValueThePlanCannotHoldIsRefusedWithItsReason() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        db::Table::stored(org->db(), "tep_spr").insert({{"pkey", "K1"}, {"nstr", 1}, {"kod", "01"}});
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        ui::LetterMapWindow report(branchDb, std::make_unique<IndicatorsReport>(*branchDb, kDay),
                                   ui::indicatorsWindow(), {}, nullptr);
        report.show();
        QVERIFY(QTest::qWaitForWindowExposed(&report));
        pelt::test::ScopedMessages messages;
        messages->answers = {true};
        report.cmdAddList->click();
        QTableView& grid = *report.grid();
        QVERIFY(pelt::test::typeIntoCell(grid, pelt::test::cellAt(grid, 0, 6), "10"));
        // Reads the first line of the table itself, so a value that was refused on screen but
        // still written would be noticed.
        const auto storedPlan = [&] {
            return db::Table::stored(org->db(), "tep_zvit").fetch().front()["sum_plan"].decimal().toString(2);
        };
        // The width of 17 counts the decimal point, leaving 14 digits before it and 2 after.
        // 123456789012345 has 15 digits and is one too many; 12.001 has three decimals. Comma and
        // point are both understood as the separator, and a minus sign is not counted as a digit.
        const struct {
            const char* typed;
            const char* why;
        } cases[] = {
            {"12,345678", "більше 2 знаків після коми"},        {"12.001", "більше 2 знаків після коми"},
            {"12345678901234567890", "більше 14 цифр до коми"}, {"123456789012345", "більше 14 цифр до коми"},
            {"-123456789012345,5", "більше 14 цифр до коми"},   {"12b", "введіть число"},
        };
        for (const auto& c : cases) {
            // Cleared for each case so that the count of one below refers to this entry alone.
            messages->shown.clear();
            QVERIFY(
                pelt::test::typeIntoCell(grid, pelt::test::cellAt(grid, 0, 6), QString::fromUtf8(c.typed)));
            // Retried for a while because the message may come only after control returns to the
            // event loop, not during the typing.
            QTRY_COMPARE(messages->shown.size(), std::size_t(1));
            QCOMPARE(messages->shown.front().text,
                     std::string("Невірне значення «") + c.typed + "» у колонці «план»: " + c.why);
            QCOMPARE(pelt::test::cellText(grid, 0, 6), QStringLiteral("10.00"));
            QCOMPARE(storedPlan(), std::string("10.00"));
        }
        // Fourteen digits and two decimals fill the field without rounding up past it.
        QVERIFY(pelt::test::typeIntoCell(grid, pelt::test::cellAt(grid, 0, 6), "99999999999999,99"));
        QCOMPARE(storedPlan(), std::string("99999999999999.99"));
        // An ordinary value after the largest one shows that the refusals left the cell usable.
        // The single decimal is padded, so "12,3" reads 12.30.
        QVERIFY(pelt::test::typeIntoCell(grid, pelt::test::cellAt(grid, 0, 6), "12,3"));
        QCOMPARE(pelt::test::cellText(grid, 0, 6), QStringLiteral("12.30"));
        QCOMPARE(storedPlan(), std::string("12.30"));
    }
};

}  // namespace

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included at the end,
// after the class is complete.
QTEST_MAIN(LetterMapWindowTest)
#include "letter_map_window_qtest.moc"
