// The books of the production analysis by coal brand and its report from the launcher to closing: the
// brands added, the product-brand rows on six pages with one current row; the report's rows from the book,
// a cell typed on page 3, the formulas run, the window closed with what was stored kept.
#include <QLineEdit>
#include <QTest>
#include <optional>
#include <tuple>

#include "../branch_fixture.h"
#include "reports/branch/ui/brand_book_windows.h"
#include "reports/branch/ui/brand_window.h"
#include "reports/branch/ui/otr_pre_form.h"
#include "shell/menu/toolbar_controller.h"
#include "support/grid_typing.h"
#include "support/open_edit_commands.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
using namespace pelt::reports::branch;
namespace fixture = pelt::reports::branch::test;

namespace {

// Reads the row from the table and not from a window's model, so the checks see what was really
// stored. The brand must have a live row.
db::Record storedRow(db::Container& db, const char* brand) {
    return db::Table::stored(db, "marka_vuz")
        .fetch({.where = "marka_spr = :b", .params = {{"b", brand}}})
        .at(0);
}

// A branch folder whose book holds the one brand B1 and whose report of 31/03/2009 holds its row, with
// `planned` as its planned volume.
std::shared_ptr<fixture::BranchFolder> oneBrandRow(const pelt::test::TempDir& dir,
                                                   const db::Decimal& planned) {
    auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
    db::Table::stored(org->db(), "marka_spr")
        .insert(
            {{"pkey", "B1"}, {"nstr", db::Decimal(1)}, {"nstr_plan", db::Decimal(10)}, {"cname", "Шлам"}});
    db::Table::stored(org->db(), "marka_vuz")
        .insert({{"marka_spr", "B1"}, {"datvz", fixture::day("2009-03-31")}, {"g_p_obsyag", planned}});
    return org;
}

// The window with the search's question answered by the test.
class AnsweredBrandWindow : public ui::BrandWindow {
public:
    using BrandWindow::BrandWindow;
    // Text given to the next question, set by the test before do_search or do_new_search.
    std::string answer;

protected:
    // Overriding the question keeps a modal dialog from opening, which would wait for a user and
    // stop the test.
    std::optional<std::string> askText(const QString&, const QString&, const QString&) override {
        return answer;
    }
};

// Qt runs each private slot as a test of its own; a slot ending in _data only supplies rows for
// the one named before the suffix. Q_OBJECT in a .cpp file needs the moc include at the end.
class BrandWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void coalBrandsAndTheRowBookPages() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        // This pointer shares ownership of org but points to its database, so a window holding it
        // keeps the whole folder alive.
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        pelt::test::ScopedMessages messages;

        ui::CoalBrandWindow brands(branchDb);
        brands.show();
        brands.activateWindow();
        // Without an active window QApplication::focusWidget() is null, and the focus check below
        // would fail.
        QVERIFY(QTest::qWaitForWindowActive(&brands));
        // A number without a code is refused, and the focus goes to the box still to be filled.
        brands.numberBox().setText("3");
        brands.addRow();
        QCOMPARE(messages->shown.back().text,
                 std::string("Введите пожалуйста значения, необходимые для ввода."));
        QCOMPARE(QApplication::focusWidget(), &brands.codeBox());
        brands.codeBox().setText(QStringLiteral("Антрацит"));
        brands.addRow();
        QCOMPARE(brands.model().rowCount(), 1);
        // The row shows the code cut to five characters, while the box keeps the text as typed.
        QCOMPARE(brands.model().data(brands.model().index(0, 1)).toString(), QStringLiteral("Антра"));
        QCOMPARE(brands.grid().currentIndex().row(), 0);
        QCOMPARE(brands.codeBox().text(), QStringLiteral("Антрацит"));

        int legends = 0;
        ui::BrandBookWindow book(branchDb, [&] { ++legends; });
        book.show();
        auto& pages = book.pages();
        QCOMPARE(pages.pages(), 6);
        QCOMPARE(pages.tabText(2), QStringLiteral("Готова вугільна продукція"));
        // Expected columns of pages 1 to 6; the first two stay put when a page is scrolled
        // sideways.
        const std::vector<int> columns = {22, 22, 36, 36, 32, 12};
        for (int p = 0; p < 6; ++p) {
            QCOMPARE(pages.model(p).columnCount(), columns[static_cast<std::size_t>(p)]);
            QCOMPARE(pages.grid(p).frozenColumns(), 2);
        }
        QCOMPARE(pages.model(1).headerData(5, Qt::Horizontal).toString(),
                 QStringLiteral("Факт\nпит. вага\nL"));
        for (const char* number : {"2", "1"}) {
            book.numberBox().setText(QString::fromLatin1(number));
            book.nameBox().setText(QStringLiteral("Рядок ") + number);
            book.addRow();
        }
        // Number 2 is taken, so the row is refused and the page keeps its two rows.
        book.numberBox().setText("2");
        book.addRow();
        QCOMPARE(messages->shown.back().text, std::string("Строка с таким номером уже есть."));
        QCOMPARE(pages.model(0).rowCount(), 2);
        // the row chosen on page 1 is current on page 3; a formula typed there is stored as typed
        pages.grid(0).setCurrentIndex(pages.model(0).index(0, 2));
        QCOMPARE(pages.grid(2).currentIndex().row(), 0);
        QVERIFY(pelt::test::typeIntoCell(pages.grid(2), pages.model(2).index(0, 2), "mc2 - MA2"));
        QCOMPARE(std::string(db::Table::stored(org->db(), "marka_spr").fetch()[0]["fg_p_obsyag"].text()),
                 std::string("mc2 - MA2"));
        // Deleting in the book only sets a mark, so the row has to be read with withDeleted, and
        // the pages go on showing it.
        book.toggleCurrentMark();
        QVERIFY(db::Table::stored(org->db(), "marka_spr").fetch({.withDeleted = true})[0].deleted());
        QCOMPARE(pages.model(4).rowCount(), 2);
        book.legendButton().click();
        book.legendButton().click();
        QCOMPARE(legends, 2);
    }

    void brandReportThroughTheLauncher() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        const auto put = [&](const char* table, db::FieldValues values) {
            db::Table::stored(org->db(), table).insert(values);
        };
        put("marka_spr", {{"pkey", "B1"},
                          {"nstr", db::Decimal(1)},
                          {"nstr_plan", db::Decimal(20)},
                          {"cname", "Концентрат"},
                          {"fg_p_v1", "mc1-ma1"},
                          {"fg_p_v2", "iif(ma1==0,0,mc1*100/ma1)"}});
        put("marka_spr",
            {{"pkey", "B2"}, {"nstr", db::Decimal(2)}, {"nstr_plan", db::Decimal(10)}, {"cname", "Шлам"}});
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        pelt::test::ScopedMessages messages;

        std::unique_ptr<ui::BrandWindow> report;
        // The launcher passes the date chosen to this function, which makes the report window; the
        // test owns it through report.
        ui::OtrPreForm launcher(branchDb, *findBranchReport("marka_zvit", "marka_vuz"), "Марки продукції",
                                {2009, 1, 1}, [&](text::Date date) {
                                    report =
                                        std::make_unique<ui::BrandWindow>(branchDb, date, nullptr, nullptr);
                                });
        pelt::test::typeOver(launcher.controls().date, "31032009");
        QTest::mouseClick(launcher.controls().create, Qt::LeftButton);
        QVERIFY(report);
        report->show();
        auto& pages = report->pages();
        // Opening the report for a new date adds no rows; that is left to cmdAddList.
        QCOMPARE(pages.model(0).rowCount(), 0);
        QVERIFY(!report->l_uorg_sum());
        // The heading names the day after the report date: 31 March gives 01.04.
        QVERIFY(pages.model(5).headerData(9, Qt::Horizontal).toString().endsWith(QStringLiteral("на 01.04")));
        messages->answers = {true};
        report->cmdAddList->click();
        // One row for each brand in the book, Шлам first by its nstr_plan of 10.
        QCOMPARE(pages.model(2).rowCount(), 2);
        QCOMPARE(pages.model(2).data(pages.model(2).index(1, 1)).toString(), QStringLiteral("Концентрат"));

        // plan 40 and fact 50 typed on page 3; the fact is still open in its editor when "+" is pressed
        pages.setCurrentIndex(2);
        auto& grid = pages.grid(2);
        QVERIFY(pelt::test::typeIntoCell(grid, pages.model(2).index(1, 2), "40"));
        // The editor is opened by hand and no Enter follows, so cmdDoSum itself has to store the
        // 50. Without that the fact would be empty and g_p_v1 would come to -40 instead of 10.
        grid.setCurrentIndex(pages.model(2).index(1, 4));
        grid.edit(grid.currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
        QVERIFY(editor);
        QTest::keyClicks(editor, "50");
        report->cmdDoSum->click();
        QCOMPARE(messages->shown.back().text, std::string("Підсумовування завершено!"));
        // ordered by row number now, the current row kept
        QCOMPARE(pages.model(2).data(pages.model(2).index(0, 1)).toString(), QStringLiteral("Концентрат"));
        // The current row is followed by its record: B1 moved from row 1 to row 0 and is still
        // current.
        QCOMPARE(std::string((*pages.currentRow(2))["pkey"].text()),
                 std::string(storedRow(org->db(), "B1")["pkey"].text()));
        // 50 - 40 = 10, and 50 x 100 / 40 = 125.
        QCOMPARE(pages.model(2).rowAt(0)->operator[]("g_p_v1").decimal(), db::Decimal(10));
        QCOMPARE(pages.model(2).rowAt(0)->operator[]("g_p_v2").decimal(), db::Decimal(125));
        // The window is destroyed before the table is read, so the values below come from storage
        // alone.
        report.reset();

        const auto row = storedRow(org->db(), "B1");
        QCOMPARE(row["g_p_obsyag"].decimal(), db::Decimal(40));
        QCOMPARE(row["g_f_obsyag"].decimal(), db::Decimal(50));
        QCOMPARE(row["g_p_v1"].decimal(), db::Decimal(10));
        QCOMPARE(row["g_p_v2"].decimal(), db::Decimal(125));
    }

    void commandsOnThePageShown() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        // nstr_plan gives the order on the pages, 10, 20, 30, so row 0 is B2, row 1 is B1 and row
        // 2 is B3.
        for (const auto& [key, nstr, plan, name] :
             {std::tuple{"B1", 1, 20, "Концентрат"}, {"B2", 2, 10, "Шлам"}, {"B3", 3, 30, "Відсів"}})
            db::Table::stored(org->db(), "marka_spr")
                .insert(db::FieldValues{{"pkey", key},
                                        {"nstr", db::Decimal(nstr)},
                                        {"nstr_plan", db::Decimal(plan)},
                                        {"cname", name}});
        // The planned volume is the digit of the key, so B3 holds 3 and a copied column shows
        // whether a row got its own value. The rows carry is_sum, and the window opens on them
        // with l_uorg_sum true.
        for (const char* key : {"B1", "B2", "B3"})
            db::Table::stored(org->db(), "marka_vuz")
                .insert(db::FieldValues{{"marka_spr", key},
                                        {"datvz", fixture::day("2009-03-31")},
                                        {"is_sum", true},
                                        {"g_p_obsyag", db::Decimal(key[1] - '0')}});
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        pelt::test::ScopedMessages messages;
        AnsweredBrandWindow report(branchDb, {2009, 3, 31}, nullptr, nullptr);
        auto& pages = report.pages();
        QVERIFY(report.l_uorg_sum());
        // rows by print position: Шлам, Концентрат, Відсів
        QCOMPARE(pages.model(2).data(pages.model(2).index(0, 1)).toString(), QStringLiteral("Шлам"));

        // the column buffer takes a value column, not the name; pasting onto the name is refused
        pages.setCurrentIndex(2);
        // Column 1 is the brand's name: copying from it leaves the buffer empty.
        pages.grid(2).setCurrentIndex(pages.model(2).index(0, 1));
        report.DoCopyColBuf();
        QVERIFY(report.c_f_buf_name().empty());
        pages.grid(2).setCurrentIndex(pages.model(2).index(0, 2));
        report.DoCopyColBuf();
        QCOMPARE(report.c_f_buf_name(), std::string("marka_vuz.g_p_obsyag"));
        pages.grid(2).setCurrentIndex(pages.model(2).index(0, 1));
        report.DoCopyColTo();
        QCOMPARE(messages->shown.back().text,
                 std::string("Невозможно скопировать колонку. Несовпадение типов."));
        // Column 4 is g_f_obsyag. The copy goes row by row to the table, and the page shows it at
        // once.
        pages.grid(2).setCurrentIndex(pages.model(2).index(0, 4));
        report.DoCopyColTo();
        QCOMPARE(storedRow(org->db(), "B3")["g_f_obsyag"].decimal(), db::Decimal(3));
        QCOMPARE(pages.model(2).rowAt(2)->operator[]("g_f_obsyag").decimal(), db::Decimal(3));

        // the search finds on the page shown, goes on with the same text, starts over with another
        report.answer = "ш";
        // The search ignores letter case, so ш finds Шлам; it also matches inside a name, as нцен
        // does in Концентрат.
        report.do_search();
        QCOMPARE(pages.grid(2).currentIndex().row(), 0);
        report.answer = "в";
        report.do_search();
        QCOMPARE(pages.grid(2).currentIndex().row(), 2);
        report.answer = "нцен";
        // The match lies above the current row 2, so a search going only downwards from there
        // would miss it.
        report.do_new_search();
        QCOMPARE(pages.grid(2).currentIndex().row(), 1);

        // deleting one row takes the row current on the page shown
        pages.grid(0).setCurrentIndex(pages.model(0).index(0, 2));
        // Page 3 is shown, so its row 1, which is B1, is the one deleted, not row 0 chosen just
        // before on page 1.
        pages.grid(2).setCurrentIndex(pages.model(2).index(1, 2));
        messages->answers = {true};
        report.cmdDel->click();
        QCOMPARE(pages.model(0).rowCount(), 2);
        QCOMPARE(db::Table::stored(org->db(), "marka_vuz").count({.where = "marka_spr = 'B1'"}), 0);
        // deleting all: No keeps the rows and the summed state, Yes clears both
        messages->answers = {false};
        report.cmdDelAll->click();
        QCOMPARE(pages.model(0).rowCount(), 2);
        QVERIFY(report.l_uorg_sum());
        messages->answers = {true};
        report.cmdDelAll->click();
        QCOMPARE(pages.model(0).rowCount(), 0);
        QVERIFY(!report.l_uorg_sum());
    }

    // A value typed on page 3 and left open in its editor is stored before each command runs: the
    // toolbars', the buttons', the keys' and the closing.
    void everyCommandFindsTheOpenEditStored() {
        using Window = ui::BrandWindow;
        // The shared toolbar commands come first, then the window's own. Each of the latter types
        // a different number, 772 to 781, so a value left by the command before cannot pass for
        // its own.
        auto commands = pelt::test::toolbarCommands<Window>();
        commands.insert(
            commands.end(),
            {
                {"copy a column",
                 [](Window&, auto& bars) { QVERIFY(bars.click(shell::menu::ToolbarButton::cmdCopyColBuf)); },
                 "772", "772"},
                {"+", [](Window& w, auto&) { w.cmdDoSum->click(); }, "773", "773"},
                {"Ctrl+F3",
                 [](Window& w, auto&) {
                     QTest::keyClick(&w.pages().grid(2), Qt::Key_F3, Qt::ControlModifier);
                 },
                 "774", "774"},
                {"Звіт", [](Window& w, auto&) { w.cmdGetRep->click(); }, "775", "775"},
                {"Ctrl+F2",
                 [](Window& w, auto&) {
                     QTest::keyClick(&w.pages().grid(2), Qt::Key_F2, Qt::ControlModifier);
                 },
                 "776", "776"},
                {"СводСтр", [](Window& w, auto&) { w.cmdSvTotalStr->click(); }, "777", "777"},
                {"Додати списком", [](Window& w, auto&) { w.cmdAddList->click(); }, "778", "778"},
                {"Видалити", [](Window& w, auto&) { w.cmdDel->click(); }, "779", "779"},
                {"Видалити все", [](Window& w, auto&) { w.cmdDelAll->click(); }, "780", "780"},
                {"close", [](Window& w, auto&) { QVERIFY(w.close()); }, "781", "781"},
            });
        pelt::test::TempDir dir;
        auto org = oneBrandRow(dir, db::Decimal(0));
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        pelt::test::ScopedMessages messages;
        const auto stored = [&] { return storedRow(org->db(), "B1")["g_p_obsyag"].decimal(); };
        for (const auto& command : commands) {
            shell::menu::ToolbarController bars;  // outlives the window, which leaves it on closing
            Window report(branchDb, {2009, 3, 31}, nullptr, &bars);
            std::optional<db::Decimal> seen;  // the stored value as the print found it
            // The hooks take the place of the prints and read the table at the moment they are
            // called, so seen shows whether the edit was stored before the print and not after it.
            // It stays empty for commands that do not print.
            report.setPrintHooks(
                {.period = [&] { seen = stored(); }, .subordinates = [&] { seen = stored(); }});
            report.show();
            QVERIFY(QTest::qWaitForWindowExposed(&report));
            // The toolbars act on the active window, so this comes before a command is run from
            // them.
            bars.activate(report);
            auto& pages = report.pages();
            pages.setCurrentIndex(2);
            // The text is typed without Enter, so the table still holds the earlier value when the
            // command starts.
            QVERIFY(pelt::test::typeLeavingOpen(pages.grid(2), pages.model(2).index(0, 2), command.typed));
            // No to the questions keeps the one row in the table; a deletion carried out would
            // leave nothing for stored() and the next commands to read.
            messages->answers = {false};
            command.run(report, bars);
            const db::Decimal expected = *db::Decimal::parse(command.stored);
            QVERIFY2(stored() == expected, command.name);
            if (seen) QVERIFY2(*seen == expected, command.name);
            report.close();
        }
    }

    // Qt calls this slot first; the test below then runs once for each row it makes.
    void aRefusedValueIsSaidOnceWithTheStoredValueBack_data() { pelt::test::afterEnterRows(); }

    // Not a number on a page, committed by Enter and again by Tab or a click: said once, after the commit,
    // with the stored amount back in the cell.
    void aRefusedValueIsSaidOnceWithTheStoredValueBack() {
        QFETCH(pelt::test::AfterEnter, next);
        pelt::test::TempDir dir;
        auto org = oneBrandRow(dir, db::Decimal(12));
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        ui::BrandWindow report(branchDb, {2009, 3, 31}, nullptr, nullptr);
        report.show();
        QVERIFY(QTest::qWaitForWindowExposed(&report));
        auto& pages = report.pages();
        pages.setCurrentIndex(2);
        // The cell's own text is taken before the edit, so the check does not depend on how the
        // amount is formatted beyond its first digits.
        const QString shown = pages.model(2).data(pages.model(2).index(0, 2)).toString();
        QVERIFY(shown.startsWith(QStringLiteral("12")));
        pelt::test::checkRefusedTwice(next, pages.grid(2), pages.model(2).index(0, 2), "abc", shown,
                                      pages.model(2).index(0, 1));
        QCOMPARE(storedRow(org->db(), "B1")["g_p_obsyag"].decimal(), db::Decimal(12));
    }
};

}  // namespace

// The main function made here creates the QApplication that the widgets need.
QTEST_MAIN(BrandWindowsTest)
#include "brand_windows_qtest.moc"
