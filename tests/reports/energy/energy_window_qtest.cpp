// The current layout's report driven like a user: created from the launcher, its rows taken from the
// book, cells typed (a formula cell refuses typing), closed, the formula cells stored recomputed.
#include <QListWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "reports/energy/energy_fixture.h"
#include "reports/energy/ui/energy_launcher.h"
#include "reports/energy/ui/energy_report_window.h"
#include "schema/reference_books.h"
#include "shell/menu/toolbar_controller.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"

using namespace pelt;
namespace energy = pelt::reports::energy;
using B = shell::menu::ToolbarButton;

namespace {

// Zero-based columns of n2, n8, n9 and n10 in the current layout's grid model, as
// model().index(row, column) takes them. A column inserted to the left of one shifts it, and the
// typing checks would then hit another cell.
constexpr int kN2 = 4, kN8 = 14, kN9 = 15, kN10 = 16;

// Organisation A's tree prepared for the current layout: a programme for the launcher to offer and
// two book rows with a formula each. In row 10 n8 is n9 + n10 (wi10+wj10); in row 20 n2 is twice
// row 10's n2 (wb10*2), so computing has to reach across rows.
struct LaunchTree : test::EnergyTree {
    LaunchTree() {
        db::Table(tableOf("A", "kpk").container(), schema::kpk())
            .insert({{"kpk", test::kMarch.kpk}, {"ckpk", "Програма"}, {"kvk", 1}});
        bookRow("A", "K10", 10, {{"f_n8", "wi10+wj10"}});
        bookRow("A", "K20", 20, {{"f_n2", "wb10*2"}});
    }
    test::ScopedMessages messages;
};

}  // namespace

// Qt Test runs each private slot as a test of its own. The class has no fields, so nothing carries
// over: each slot builds its tree first and its window later, which means the window is destroyed
// while the tree behind it still exists.
class EnergyWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aReportCreatedTypedAndClosedStoresItsFormulaCells() {
        LaunchTree tree;
        shell::menu::ToolbarController bars;
        auto reports = std::make_shared<db::Container>(tree.reportDb("A"));
        // Declared before the launcher because the launcher's callback holds a reference to it, so
        // it outlives the launcher. It stays null until the callback runs, which is how the test
        // sees whether create() went ahead.
        std::unique_ptr<energy::ui::EnergyReportWindow> window;
        energy::ui::EnergyLauncher launcher(
            reports, "energo_zvit_new", " Дані за спожиті енергоносії... ", "energo_zvit_new", {3, 2011},
            [&](const std::string& name, text::Date date, const std::string& kpk) {
                // A failed QCOMPARE returns from this lambda only, not from the test. The window
                // is then left null, and the check after the second create() stops the test.
                QCOMPARE(QString::fromStdString(name), QString("energo_zvit_new"));
                window = std::make_unique<energy::ui::EnergyReportWindow>(
                    reports, energy::layoutOf(name), date, kpk, energy::ui::EnergyWindowServices{});
                window->setToolbars(&bars);
                window->show();
                bars.activate(*window);
            });
        QCOMPARE(launcher.windowTitle(), QString("Дані за спожиті енергоносії..."));
        QCOMPARE(launcher.dateBox().text(), QString("31/03/2011"));
        launcher.create();
        QVERIFY(window == nullptr);  // no KPK chosen yet
        launcher.kpkList().setCurrentIndex(0);
        launcher.create();
        QVERIFY(window != nullptr);
        QCOMPARE(window->model().rowCount(), 0);
        QCOMPARE(window->kpkLabel().text(), QString("110170"));

        tree.messages->answers = {true};
        window->cmdAddList->click();
        QCOMPARE(window->model().rowCount(), 2);
        // Typing is refused per cell, not per column: n2 takes 7 in row 10, which has no formula
        // there, and refuses 1 in row 20, where f_n2 is set.
        QVERIFY(!test::typeIntoCell(window->grid(), window->model().index(0, kN8), "5"));
        QVERIFY(test::typeIntoCell(window->grid(), window->model().index(0, kN9), "120.5"));
        QVERIFY(test::typeIntoCell(window->grid(), window->model().index(0, kN10), "30"));
        QVERIFY(test::typeIntoCell(window->grid(), window->model().index(0, kN2), "7"));
        QVERIFY(!test::typeIntoCell(window->grid(), window->model().index(1, kN2), "1"));
        // Typed values are stored on leaving the cell; the totals wait for computing.
        QCOMPARE(tree.cells("A", "energo_zvit_new", test::kMarch, {"n9", "n8"})[10],
                 std::string("120.500|0.000"));
        QVERIFY(bars.switches().isEnabled(B::cmdSumAll));
        QVERIFY(!bars.switches().isEnabled(B::cmdSumForAllKpk));

        // Closing computes and stores: n8 in row 10 is 120.5 + 30 = 150.500, and n2 in row 20 is 7
        // * 2 = 14.000. Until then n8 was still 0.000.
        QVERIFY(window->close());
        QCOMPARE(tree.cells("A", "energo_zvit_new", test::kMarch, {"n8", "n2"}),
                 (test::Cells{{10, "150.500|7.000"}, {20, "0.000|14.000"}}));
        launcher.rebuild();
        QCOMPARE(launcher.reportList().count(), 1);
        QCOMPARE(launcher.reportList().item(0)->text(), QString("31/03/2011 | 110170"));
    }

    // The report over every programme names them so, never by the code -1 it is stored under.
    void theAllProgrammeReportShowsItsCaptionNotItsCode() {
        LaunchTree tree;
        auto reports = std::make_shared<db::Container>(tree.reportDb("A"));
        energy::ui::EnergyReportWindow window(reports, energy::layoutOf("energo_zvit_new"), {2011, 3, 31},
                                              "-1", energy::ui::EnergyWindowServices{});
        QCOMPARE(window.kpkLabel().text().trimmed(), QStringLiteral("По всем"));
        window.close();
    }

    // A column is painted once each row shown has a formula in it. z_d starts that way, z_k gets
    // there when row 20 is deleted, and closing then computes what is left.
    void theOldLayoutPaintsItsComputedColumnsUntilClosingAndDatesItsHeaders() {
        test::EnergyTree tree;
        test::ScopedMessages messages;
        tree.bookRow("A", "K10", 10, {{"f_z_d", "b10+1"}, {"f_z_k", "-1"}});
        tree.bookRow("A", "K20", 20, {{"f_z_d", "b20+1"}});
        const energy::ReportId id{{2010, 1, 31}, test::kMarch.kpk};
        // The second character of the key picks the row number: "K10" gives 10, "K20" gives 20.
        // The rows are stored up front, so the window opens with both and needs no cmdAddList.
        for (const char* key : {"K10", "K20"}) tree.row("A", "energo_zvit", id, key, key[1] == '1' ? 10 : 20);
        energy::ui::EnergyReportWindow window(std::make_shared<db::Container>(tree.reportDb("A")),
                                              energy::layout2010(), id.date, " 110170",
                                              energy::ui::EnergyWindowServices{});
        QCOMPARE(window.model().rowCount(), 2);
        const auto header = [&](int c) { return window.model().headerData(c, Qt::Horizontal).toString(); };
        QVERIFY(header(4).startsWith("Заборгованість на 01.01.2010 р. (згідно форми 7)"));
        QVERIFY(header(14).startsWith("Перед. у місц. бюдж. на січень - січень"));
        QCOMPARE(window.model().pink(),
                 (std::set<std::string>{"z_d"}));  // z_k has a formula on one line only
        // Column 5 is z_k: row 10 has the formula -1 there and refuses typing, while row 20 has
        // none and takes the 3.
        QVERIFY(!test::typeIntoCell(window.grid(), window.model().index(0, 5), "3"));
        QVERIFY(test::typeIntoCell(window.grid(), window.model().index(1, 5), "3"));
        messages->answers = {true};
        // deleteRow() works on the grid's current row, so row 20 has to be made current first.
        window.grid().setCurrentIndex(window.model().index(1, 0));
        window.deleteRow();
        QCOMPARE(window.model().rowCount(), 1);
        QCOMPARE(window.model().pink(), (std::set<std::string>{"z_d", "z_k"}));  // painted stays painted
        QVERIFY(window.close());
        // z_d is b10 + 1 with b10 at 0, giving 1.000, and the formula -1 stores -1.000. Row 20 is
        // gone together with its typed 3.
        QCOMPARE(tree.cells("A", "energo_zvit", id, {"z_d", "z_k"}), (test::Cells{{10, "1.000|-1.000"}}));
    }

    // Adding and subtracting by the toolbar: a child in A's own folder is A's report, counted once; book row
    // 31 marked deleted keeps its row out of the sums, which go into the new row 31 (1 + 10 + 20, the tariff
    // the mean of the subordinates' 10 and 20, whatever A's own was).
    void theToolbarsAddingCountsASharingChildOnceAndLeavesHiddenRowsOut() {
        // The sums must not depend on where A3 stands among A's children.
        for (const bool reversed : {false, true}) {
            test::EnergyTree tree;
            test::ScopedMessages messages;
            tree.addSharingOrg("A3", "A");
            if (reversed) tree.reverseChildren("A");
            const char* table = "energo_zvit_new";
            // A3 is left out because it works in A's folder and shares A's rows. H31 and N31 carry
            // the same number 31; marking the first deleted leaves N31 as the live row of that
            // number.
            for (const char* org : {"A", "A1", "A2"}) {
                tree.bookRow(org, "H31", 31);
                tree.bookRow(org, "N31", 31);
                auto& book = tree.tableOf(org, "energo_spr");
                book.markDeleted(book.fetch({.where = "pkey = 'H31'"})[0].recno());
            }
            // A wrong choice of rows shows in the totals. For n2, counting A3 as a separate report
            // would give 32 instead of 31, and letting A's hidden 7 in would give 38. For n6,
            // taking A's 12 into the mean would give 14 instead of 15.
            tree.row("A", table, test::kMarch, "H31", 31, {{"n2", db::Decimal(7)}});
            tree.row("A", table, test::kMarch, "N31", 31, {{"n2", db::Decimal(1)}, {"n6", db::Decimal(12)}});
            tree.row("A1", table, test::kMarch, "N31", 31,
                     {{"n2", db::Decimal(10)}, {"n6", db::Decimal(10)}});
            tree.row("A2", table, test::kMarch, "N31", 31,
                     {{"n2", db::Decimal(20)}, {"n6", db::Decimal(20)}});
            // Looks a row up by its book key, because H31 and N31 share the number 31 and cells()
            // lists rows by number. The row has to exist: the first match is taken straight away.
            const auto of = [&](const char* key) {
                const db::Record r =
                    tree.tableOf("A", table).fetch({.where = "energo_spr = :k", .params = {{"k", key}}})[0];
                return r["n2"].decimal().toString() + "|" + r["n6"].decimal().toString();
            };
            shell::menu::ToolbarController bars;
            energy::ui::EnergyWindowServices services;
            services.subordinates = [&] { return tree.childrenOf("A"); };
            services.hasSubordinates = true;
            energy::ui::EnergyReportWindow window(std::make_shared<db::Container>(tree.reportDb("A")),
                                                  energy::layoutOf(table), test::kMarch.date, " 110170",
                                                  services);
            window.setToolbars(&bars);
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            bars.activate(window);
            QCOMPARE(window.model().rowCount(), 1);  // the hidden row is not shown
            QVERIFY(bars.click(B::cmdSumAll));
            QCOMPARE(of("N31"), std::string("31.000|15.000"));
            QCOMPARE(of("H31"), std::string("7.000|0.000"));
            // Subtracting takes 10 + 20 off 31. The tariff 12 cannot be worked back from the mean
            // 15, so it must have been kept when the adding replaced it.
            QVERIFY(bars.click(B::cmdMinusAll));
            QCOMPARE(of("N31"), std::string("1.000|12.000"));  // the own tariff back
            QCOMPARE(of("H31"), std::string("7.000|0.000"));
            QVERIFY(window.close());
        }
    }

    // Adding where the subordinates hold only February's report says so and computes the own rows (n8 =
    // n9 + n10 = 120.5 + 0.001); without subordinates nothing is said or done, and a subordinate that
    // cannot be read is named with nothing computed.
    void addingWithoutASubordinatesReportSaysSoAndComputes() {
        // name labels a failed check, said is the text to find in the single message, null when no
        // message may appear, and n8 tells whether row 10 was computed: 120.501 if so, 0.000 if
        // not.
        const struct {
            const char* name;
            bool subordinates;
            bool missingA2;
            const char* said;
            const char* n8;
        } cases[] = {
            {"none holds March", true, false,
             "Жодна з підзвітних організацій не має цього звіту за 31/03/2011, тож додавати нічого. Звіт "
             "підсумовано з власних рядків.",
             "120.501"},
            {"no subordinates", false, false, nullptr, "0.000"},
            {"A2 unreadable", true, true, "«A2»", "0.000"},
        };
        const char* table = "energo_zvit_new";
        for (const auto& c : cases) {
            LaunchTree tree;
            // fromMantissa takes the digits and the number of decimals: 1205 with 1 is 120.5, and
            // 1 with 3 is 0.001. Their sum fills all three decimals that n8 shows.
            tree.row("A", table, test::kMarch, "K10", 10,
                     {{"n9", db::Decimal::fromMantissa(1205, 1)}, {"n10", db::Decimal::fromMantissa(1, 3)}});
            // A February row that must stay out of the March report: its 7 added to n9 would make
            // n8 127.501.
            tree.row("A1", table, {{2011, 2, 28}, test::kMarch.kpk}, "K10", 10, {{"n9", db::Decimal(7)}});
            // Only the file goes; A2 stays among A's children, so the adding meets a subordinate
            // it cannot read.
            if (c.missingA2) std::filesystem::remove(tree.reportDb("A2"));
            shell::menu::ToolbarController bars;
            energy::ui::EnergyWindowServices services;
            services.subordinates = [&] {
                return c.subordinates ? tree.childrenOf("A")
                                      : std::vector<framework::consolidation::OrgLink>{};
            };
            services.hasSubordinates = c.subordinates;
            energy::ui::EnergyReportWindow window(std::make_shared<db::Container>(tree.reportDb("A")),
                                                  energy::layoutOf(table), test::kMarch.date, " 110170",
                                                  services);
            window.setToolbars(&bars);
            window.show();
            bars.activate(window);
            QVERIFY(bars.click(B::cmdSumAll));
            QCOMPARE(tree.cells("A", table, test::kMarch, {"n8"}), (test::Cells{{10, c.n8}}));
            if (c.said == nullptr) {
                QVERIFY2(tree.messages->shown.empty(), c.name);
            } else {
                QCOMPARE(tree.messages->shown.size(), std::size_t{1});
                QVERIFY2(tree.messages->shown.front().text.find(c.said) != std::string::npos,
                         tree.messages->shown.front().text.c_str());
            }
            QVERIFY2(bars.switches().isEnabled(B::cmdSumAll), c.name);
            tree.messages->shown.clear();
        }
    }

    // A value typed into a cell left open is stored before every command runs: the toolbars', the
    // buttons', the keys' and the closing.
    void everyCommandFindsTheOpenEditStored() {
        using Window = energy::ui::EnergyReportWindow;
        // Each command runs against an edit of 777 still open in n9. Dividing by 1000 is the
        // telling one: 0.777 comes out only if the edit was stored first and divided afterwards.
        const struct {
            const char* name;
            std::function<void(Window&, shell::menu::ToolbarController&)> run;
            const char* stored;  // by hand from 777
        } commands[] = {
            {"add the subordinates", [](Window&, auto& bars) { QVERIFY(bars.click(B::cmdSumAll)); },
             "777.000"},
            {"round", [](Window&, auto& bars) { QVERIFY(bars.click(B::cmdRound)); }, "777.000"},
            {"divide by 1000", [](Window&, auto& bars) { QVERIFY(bars.click(B::cmdDiv1000)); }, "0.777"},
            {"copy a column", [](Window&, auto& bars) { QVERIFY(bars.click(B::cmdCopyColBuf)); }, "777.000"},
            {"+", [](Window& w, auto&) { w.cmdDoSum->click(); }, "777.000"},
            {"Ctrl+F3", [](Window& w, auto&) { QTest::keyClick(&w.grid(), Qt::Key_F3, Qt::ControlModifier); },
             "777.000"},
            {"Звіт", [](Window& w, auto&) { w.cmdGetRep->click(); }, "777.000"},
            {"Ctrl+F2", [](Window& w, auto&) { QTest::keyClick(&w.grid(), Qt::Key_F2, Qt::ControlModifier); },
             "777.000"},
            {"Excel", [](Window& w, auto&) { w.cmdSvExcel->click(); }, "777.000"},
            {"СводСтр", [](Window& w, auto&) { w.cmdSvTotalStr->click(); }, "777.000"},
            {"Видалити", [](Window& w, auto&) { w.cmdDel->click(); }, "777.000"},
            {"close", [](Window& w, auto&) { QVERIFY(w.close()); }, "777.000"},
        };
        for (const auto& command : commands) {
            LaunchTree tree;
            shell::menu::ToolbarController bars;
            // Holds what the storage had at the moment a print service was called. Reading only
            // after the command would miss an edit stored too late, once printing had already run.
            std::string seen;
            const auto stored = [&] { return tree.cells("A", "energo_zvit_new", test::kMarch, {"n9"})[10]; };
            energy::ui::EnergyWindowServices services{.printrep = [&](Window&) { seen = stored(); },
                                                      .printsvexcel = [&](Window&) { seen = stored(); },
                                                      .printsvtotalstr = [&](Window&) { seen = stored(); }};
            Window window(std::make_shared<db::Container>(tree.reportDb("A")),
                          energy::layoutOf("energo_zvit_new"), test::kMarch.date, "110170", services);
            window.setToolbars(&bars);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            bars.activate(window);
            tree.messages->answers = {true};
            window.cmdAddList->click();
            // A non-null result means the editor is still open. The test depends on that: with the
            // cell already committed it would prove nothing about the command.
            QVERIFY(test::typeLeavingOpen(window.grid(), window.model().index(0, kN9), "777") != nullptr);
            // Questions are answered no from here on, so Видалити leaves row 10 in place for
            // stored() to read.
            tree.messages->answers = {false};
            command.run(window, bars);
            // Commands that reach no print service leave seen empty; for them the storage is read
            // after they finish.
            if (seen.empty()) seen = stored();
            QVERIFY2(seen == command.stored, command.name);
        }
    }

    // A value that is no number, or has more decimals than the column keeps, is refused with the reason,
    // once, after the commit, and the cell shows the stored value.
    void aRefusedValueSaysWhyAndKeepsTheStoredOne() {
        const struct {
            const char* typed;
            const char* said;
        } refused[] = {
            // The column named by its levels, without the column number 15.
            {"abc",
             "Невірне значення «abc» у колонці «Затверджено розписом на рік (з урахуванням змін) в тому "
             "числі: "
             "загальний фонд»: дозволено лише цифри, знак і кома"},
            {"1.23456",
             "Невірне значення «1.23456» у колонці «Затверджено розписом на рік (з урахуванням змін) в тому "
             "числі: загальний фонд»: більше 3 знаків після коми"},
        };
        for (const auto& [typed, why] : refused) {
            LaunchTree tree;
            energy::ui::EnergyReportWindow window(std::make_shared<db::Container>(tree.reportDb("A")),
                                                  energy::layoutOf("energo_zvit_new"), test::kMarch.date,
                                                  "110170", energy::ui::EnergyWindowServices{});
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            tree.messages->answers = {true};
            window.cmdAddList->click();
            // A valid 5 goes in first, so that a refusal has a stored value to return to, 5.000,
            // which differs from the 0.000 of an untouched cell.
            QVERIFY(test::typeIntoCell(window.grid(), window.model().index(0, kN9), "5"));
            // The cell is left in two ways, by Tab and by a click on the row below, since either
            // can commit the edit. said is declared inside the loop, so each pass has to produce
            // the reason anew.
            for (const auto next : {test::AfterEnter::Tab, test::AfterEnter::Click}) {
                std::string said;
                test::checkRefusedTwice(next, window.grid(), window.model().index(0, kN9), typed, "5.000",
                                        window.model().index(1, kN9), &said);
                QCOMPARE(said, std::string(why));
            }
            QCOMPARE(tree.cells("A", "energo_zvit_new", test::kMarch, {"n9"})[10], std::string("5.000"));
        }
    }
};

// Q_OBJECT in a .cpp file needs the code moc generates for it, so that is included here, after the
// class; without it the program does not link. QTEST_MAIN supplies main().
QTEST_MAIN(EnergyWindowTest)
#include "energy_window_qtest.moc"
