// The labour report from its launcher to closing: a new date, the book's rows added, a value typed,
// the subordinates added and subtracted, a date deleted.
#include <QPushButton>
#include <QTest>
#include <deque>
#include <functional>
#include <optional>

#include "../branch_fixture.h"
#include "reports/branch/labour_report.h"
#include "reports/branch/ui/branch_book_windows.h"
#include "reports/branch/ui/labour_book_window.h"
#include "reports/branch/ui/labour_window.h"
#include "reports/branch/ui/otr_pre_form.h"
#include "reports/branch/ui/planned_cost_book_window.h"
#include "shell/menu/toolbar_controller.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/view_cells.h"

using namespace pelt;
using namespace pelt::reports::branch;
namespace fixture = pelt::reports::branch::test;

namespace {

// The subordinate's values below and the typed "31032026" spell this same day; change them
// together, or the sums find nothing to add.
constexpr text::Date kDay{2026, 3, 31};

using ScriptedLabourWindow = pelt::test::ScriptedPrompt<ui::LabourWindow>;

// The book's button named `name` ("add", "delete") pressed.
void press(QWidget& book, const char* name) {
    // The lookup goes by object name, not by the caption. If the button is missing, QVERIFY2 fails
    // the test and returns before the click, but it leaves only this helper: the calling slot runs
    // on.
    auto* button = book.findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY2(button != nullptr, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Each slot builds its own branch folder and presses the windows' real controls, then reads the
// outcome from the grid and, for most steps, from the tables. Reading through a new LabourReport
// or a stored table matters, since it shows that a value left the window and reached the database.
class LabourWindowTest : public QObject {
    Q_OBJECT

private slots:
    void launcherOpensTheReportWhichKeepsWhatIsTyped() {
        pelt::test::TempDir dir;
        auto parent = std::make_shared<fixture::BranchFolder>(dir / "parent");
        // The parent's book has row 7 and the subordinate's does not. Nothing is typed or added
        // into row 7, so whatever it shows later is worked out from rows 6 and 15.
        parent->book("_P", {6, 7, 15});
        fixture::BranchFolder shaft(dir / "shaft");
        shaft.book("_S", {6, 15});
        shaft.value("_S", "2026-03-31", 6, "100", "90");
        shaft.value("_S", "2026-03-31", 15, "10", "9");
        // The subordinate's folder is closed here because the report opens it later by its path.
        shaft.close();
        const std::vector<LabourSubordinate> subordinates = {
            {{.key = "S", .name = "Шахта", .folder = dir / "shaft", .reportDb = {}}, 1}};
        auto branchDb = std::shared_ptr<db::Container>(parent, &parent->db());
        pelt::test::ScopedMessages messages;

        shell::menu::ToolbarController bars;  // outlives the report, which lets go of it when destroyed
        std::unique_ptr<ui::LabourWindow> report;
        // The launcher calls the last argument with the date it accepted. `report` starts empty,
        // so it also tells whether that call was made. The spaces around the title are there for
        // the check that the window title comes out trimmed.
        ui::OtrPreForm launcher(branchDb, *findBranchReport("work_zvit", "work_zvit"), " Звіт з праці ",
                                {2026, 1, 1}, [&](text::Date date) {
                                    report = std::make_unique<ui::LabourWindow>(
                                        branchDb, date, [&] { return subordinates; }, nullptr);
                                    report->setToolbars(&bars);
                                });
        QCOMPARE(launcher.windowTitle(), QStringLiteral("Звіт з праці"));
        // 31 February has the right number of digits but is no real day, so the launcher must
        // refuse it without opening a report.
        pelt::test::typeOver(launcher.controls().date, "31022026");
        QTest::mouseClick(launcher.controls().create, Qt::LeftButton);
        QCOMPARE(messages->shown.back().text, std::string("Ви ввели некоректну дату!"));
        QVERIFY(!report);
        pelt::test::typeOver(launcher.controls().date, "31032026");
        QTest::mouseClick(launcher.controls().create, Qt::LeftButton);
        QVERIFY(report);
        report->show();
        QVERIFY(QTest::qWaitForWindowExposed(report.get()));
        // The toolbar clicks below go to the report made active here. The second report window
        // needs the same step again.
        bars.activate(*report);
        // Opening a report on a new date does not fill it; the rows come from the button pressed
        // next.
        QCOMPARE(report->grid()->model()->rowCount(), 0);
        QVERIFY(!report->grid()->isColumnHidden(5));  // the kind columns: it has a subordinate

        // The answer has to be in place before the click, because click() returns only when the
        // handler is done.
        messages->answers = {true};
        report->addListButton()->click();
        QCOMPARE(report->grid()->model()->rowCount(), 3);
        QCOMPARE(pelt::test::cellText(*report->grid(), 1, 0), QStringLiteral("7"));
        // Row 7 is the calculated one, and its plan cell is shaded grey.
        QCOMPARE(pelt::test::cellShade(*report->grid(), 1, 3), QColor(233, 233, 233));
        QVERIFY(pelt::test::typeIntoCell(*report->grid(), pelt::test::cellAt(*report->grid(), 0, 3),
                                         "5"));  // own plan of row 6
        // Adding brings in the subordinate's plan of 100 for row 6 on top of the typed 5, and its
        // 10 for row 15, where the parent has nothing of its own.
        QVERIFY(bars.click(shell::menu::ToolbarButton::cmdSumAll));
        QVERIFY(report->l_uorg_sum());
        QCOMPARE(pelt::test::cellText(*report->grid(), 0, 3), QStringLiteral("105.00"));
        // Column 5 shows the subordinate's part alone: 100, without the parent's 5 that column 3
        // includes.
        QCOMPARE(pelt::test::cellText(*report->grid(), 0, 5), QStringLiteral("100.00"));
        // Row 7 takes row 6 over row 15, times a thousand: 105 / 10 = 10.5, shown as 10500.00.
        QCOMPARE(pelt::test::cellText(*report->grid(), 1, 3), QStringLiteral("10500.00"));  // 105 over 10
        // Amounts stand to the right, the row's name to the left.
        const auto alignment = [&](int column) {
            return pelt::test::cellAt(*report->grid(), 0, column).data(Qt::TextAlignmentRole).toInt();
        };
        for (const int column : {3, 5}) QCOMPARE(alignment(column), int(Qt::AlignRight | Qt::AlignVCenter));
        QVERIFY(!(alignment(1) & Qt::AlignRight));
        // The window goes before the stored rows are read, so the checks below cannot be met by
        // values it still held.
        report.reset();

        // The launcher's list is read again because the date got its rows after the launcher was
        // opened.
        launcher.requery();
        QCOMPARE(launcher.controls().list->count(), 1);
        const auto rows = LabourReport(*branchDb, kDay).rows();
        QCOMPARE(rows.front().values[0], *db::Decimal::parse("105"));
        // The mark that the subordinates are included is stored with the row, not kept in the
        // window.
        QVERIFY(rows.front().isSum);

        // Editing a listed date goes through the same callback as creating one, so `report` is
        // filled with a second window.
        launcher.controls().list->setCurrentRow(0);
        launcher.controls().edit->click();
        QVERIFY(report);
        bars.activate(*report);
        QVERIFY(bars.click(shell::menu::ToolbarButton::cmdMinusAll));
        // 105 less the subordinate's 100 gives back the typed 5. The subtraction runs in a window
        // that did not do the adding, so it rests on stored data alone.
        QCOMPARE(pelt::test::cellText(*report->grid(), 0, 3), QStringLiteral("5.00"));

        // A quarter printed: the dialog's period, then the sheet of the one subordinate and the total.
        std::vector<std::filesystem::path> ran;
        // The period is two ten-character dates with nothing between them. Here 1 April comes
        // before 31 March in the text, so the start is later than the end and the print must stop
        // with the message.
        std::string typedPeriod = "01/04/202631/03/2026";
        ui::LabourPrintHooks hooks;
        // The hook holds `typedPeriod` by reference, so the new text assigned further down reaches
        // it without setting the hooks again.
        hooks.askPeriod = [&] { return typedPeriod; };
        hooks.request = [&](const PrintPeriod& period) {
            LabourPrintRequest request;
            request.period = period;
            request.subordinates = subordinates;
            request.sabFolder = dir / "SAB";
            return request;
        };
        hooks.run = [&](const std::filesystem::path& t) { ran.push_back(t); };
        report->setPrintHooks(hooks);
        report->reportButton()->click();
        QCOMPARE(messages->shown.back().text, std::string(kReversedPeriod));
        QVERIFY(ran.empty());
        typedPeriod = "01/01/202631/03/2026";
        // This yes answers the question about printing empty rows, checked just below.
        messages->answers = {true};
        report->reportButton()->click();
        QCOMPARE(messages->shown.back().text, std::string("Друкувати порожні рядки?"));
        // The subordinate's sheet and the total come out of a single template run, not one run for
        // each.
        QCOMPARE(ran.size(), std::size_t{1});
        QCOMPARE(ran.front().filename().string(), std::string("workzvit1.sab"));
        report.reset();

        // The yes lets the deletion go ahead. It must take the date from the launcher's list and
        // its rows from the database.
        messages->answers = {true};
        launcher.deleteDate();
        QCOMPARE(launcher.controls().list->count(), 0);
        QVERIFY(LabourReport(*branchDb, kDay).rows().empty());
    }

    // Copying and pasting act on the column of the current cell, so each step first moves the
    // current index. The search half then tells apart where the cursor stands and where the last
    // hit was.
    void columnCopyAndSearchKeepToTheValueColumns() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        org->book("_P", {6, 7, 15});
        // The rows are put in through LabourReport itself, so the window opens on a filled date
        // and the add button plays no part here.
        LabourReport(org->db(), kDay).addFromBook();
        pelt::test::ScopedMessages messages;
        // The scripted form of the window takes its prompt texts from `answers`, so no dialog
        // waits for input.
        ScriptedLabourWindow report(std::shared_ptr<db::Container>(org, &org->db()), kDay, {}, nullptr);
        report.show();
        QVERIFY(QTest::qWaitForWindowExposed(&report));
        QVERIFY(report.grid()->isColumnHidden(5));  // no subordinate: no kind columns
        QVERIFY(pelt::test::typeIntoCell(*report.grid(), pelt::test::cellAt(*report.grid(), 0, 3), "5"));
        // The values go into rows 6 and 15, at grid rows 0 and 2; row 7 between them is the
        // calculated one and is left alone.
        QVERIFY(pelt::test::typeIntoCell(*report.grid(), pelt::test::cellAt(*report.grid(), 2, 3), "2"));
        report.grid()->setCurrentIndex(pelt::test::cellAt(*report.grid(), 0, 3));
        report.DoCopyColBuf();
        // Column 1 holds the row's name. The buffer holds numbers, so pasting there is refused
        // with the message and the buffer stays good for the next paste.
        report.grid()->setCurrentIndex(pelt::test::cellAt(*report.grid(), 0, 1));
        report.DoCopyColTo();
        QCOMPARE(messages->shown.back().text,
                 std::string("Невозможно скопировать колонку. Несовпадение типов."));
        // Column 4 is the second value column, stored as values[1]: grid columns 3 and 4 match
        // value indexes 0 and 1.
        report.grid()->setCurrentIndex(pelt::test::cellAt(*report.grid(), 0, 4));
        report.DoCopyColTo();
        const auto rows = LabourReport(org->db(), kDay).rows();
        QCOMPARE(rows[0].values[1], *db::Decimal::parse("5"));
        QCOMPARE(rows[2].values[1], *db::Decimal::parse("2"));

        // The same word is given in small letters and in capitals, and both find rows: the search
        // does not mind the case.
        report.answers = {"показник 15", "показник 15", "ПОКАЗНИК", "ПОКАЗНИК"};
        report.do_new_search();
        QCOMPARE(report.grid()->currentIndex().row(), 2);
        // The cursor is put back to the top, yet the search stays there. Had it gone on from the
        // cursor, it would have found row 2 again; it goes on from the last hit, and nothing
        // follows that.
        report.grid()->setCurrentIndex(pelt::test::cellAt(*report.grid(), 0, 0));
        report.do_search();  // nothing after the last hit
        QCOMPARE(report.grid()->currentIndex().row(), 0);
        // A new search forgets the last hit and starts at the top, where the first row itself
        // matches; the next step then moves to row 1.
        report.do_new_search();
        QCOMPARE(report.grid()->currentIndex().row(), 0);
        report.do_search();
        QCOMPARE(report.grid()->currentIndex().row(), 1);
    }

    // The three books are used one after another on the same database, because the groups stored
    // by the first are what the second offers in its list.
    void costGroupsAndIndicatorsAddAndMark() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        pelt::test::ScopedMessages messages;
        const std::shared_ptr<db::Container> branchDb(org, &org->db());
        ui::CostGroupWindow groups(branchDb);
        QCOMPARE(groups.sectionList().count(), 4);
        // The group of section 2 is added before that of section 0, so the check that "Повна
        // собівартість" stands first shows the rows go by section.
        groups.sectionList().setCurrentIndex(2);
        pelt::test::typeOver(&groups.nameBox(), QStringLiteral("Управління"));
        press(groups, "add");
        groups.sectionList().setCurrentIndex(0);
        press(groups, "add");
        QCOMPARE(groups.model().rowCount(), 2);
        QCOMPARE(groups.model().data(groups.model().index(0, 0)).toString().trimmed(),
                 QStringLiteral("Повна собівартість"));
        groups.grid().setCurrentIndex(groups.model().index(0, 1));
        press(groups, "delete");
        // count() leaves out rows marked as deleted, so of the two groups one remains.
        QCOMPARE(db::Table::stored(org->db(), "zatr_gr_spr").count(), 1);

        ui::CostKindWindow kinds(branchDb);
        QCOMPARE(kinds.groupList().count(), 1);  // the marked group is not offered
        QVERIFY(
            kinds.groupList().itemText(0).startsWith(QStringLiteral("Адміністративні витрати Управління")));
        // The name alone is not enough: the press is refused with the message. Three presses in
        // all then give two rows.
        pelt::test::typeOver(&kinds.nameBox(), QStringLiteral("Зарплата"));
        press(kinds, "add");
        QCOMPARE(messages->shown.back().text, std::string("Вы не ввели номер строки."));
        pelt::test::typeOver(&kinds.numberBox(), QStringLiteral("20"));
        // Number 20 is added with the group flag on and number 10 with it off. The list goes by
        // number, so the flagged kind ends up in row 1 and the plain one in row 0.
        QTest::mouseClick(&kinds.groupFlag(), Qt::LeftButton);
        QVERIFY(kinds.groupFlag().isChecked());
        press(kinds, "add");
        pelt::test::typeOver(&kinds.numberBox(), QStringLiteral("10"));
        QTest::mouseClick(&kinds.groupFlag(), Qt::LeftButton);
        QVERIFY(!kinds.groupFlag().isChecked());
        press(kinds, "add");
        QCOMPARE(kinds.model().rowCount(), 2);
        // The flagged kind shows its group, with a bar between section and name where the
        // drop-down has a space.
        QCOMPARE(kinds.model().data(kinds.model().index(1, 1)).toString(),
                 QStringLiteral("Адміністративні витрати |Управління"));
        QCOMPARE(kinds.model().data(kinds.model().index(1, 0), Qt::BackgroundRole).value<QColor>(),
                 QColor(126, 190, 190));
        // The plain kind must not have the group's colour; without this check, a grid that
        // coloured all its rows would pass.
        QVERIFY(kinds.model().data(kinds.model().index(0, 0), Qt::BackgroundRole).value<QColor>() !=
                QColor(126, 190, 190));
        // Column 6 takes a formula as text, and it is stored as typed, not worked out. Ordered by
        // `nstr`, record 0 is the same kind as grid row 0.
        QVERIFY(pelt::test::typeIntoCell(kinds.grid(), kinds.model().index(0, 6), QStringLiteral("a11+a12")));
        QCOMPARE(db::Table::stored(org->db(), "zatr_spr").fetch({.order = "nstr"})[0]["f_psum_all"].text(),
                 std::string_view("a11+a12"));

        ui::IndicatorBookWindow indicators(branchDb);
        // Here the number is given and the name is missing, the other way round from the cost
        // kinds, and the book refuses that too.
        pelt::test::typeOver(&indicators.numberBox(), QStringLiteral("12"));
        press(indicators, "add");
        QCOMPARE(messages->shown.back().text,
                 std::string("Введите пожалуйста значения, необходимые для ввода."));
        pelt::test::typeOver(&indicators.nameBox(), QStringLiteral("Видобуток"));
        indicators.sectionList().setCurrentIndex(3);
        press(indicators, "add");
        QCOMPARE(indicators.model().rowCount(), 1);
        // The section is stored as its position in the list: index 3 becomes `tp` 3.
        QCOMPARE(db::Table::stored(org->db(), "tep_spr").fetch()[0]["tp"].integer(), std::int64_t{3});
        indicators.grid().setCurrentIndex(indicators.model().index(0, 2));
        press(indicators, "delete");
        QCOMPARE(indicators.model().rowCount(), 1);  // marked rows stay listed
        QCOMPARE(db::Table::stored(org->db(), "tep_spr").count(), 0);
    }

    // Two rows in the book; "Удалить" pressed on the first, again on it, once more, then the window left.
    void branchBooksUnmarkOnTheSecondPressAndListMarkedRowsUntilLeft() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        const std::shared_ptr<db::Container> branchDb(org, &org->db());
        pelt::test::ScopedMessages messages;
        // One entry holds what differs between the books: the table, how to open the window and
        // how to add the n-th row. The loop below does the rest alike for all three, so another
        // book needs just one more entry.
        struct Book {
            const char* table;
            std::function<std::unique_ptr<ui::BookWindowBase>()> open;
            std::function<void(ui::BookWindowBase&, int)> add;
        };
        const Book books[] = {
            {"zatr_gr_spr", [&] { return std::make_unique<ui::CostGroupWindow>(branchDb); },
             [](ui::BookWindowBase& w, int n) {
                 // The entry boxes belong to the particular window, so the base reference is cast
                 // down. A window of the wrong type throws std::bad_cast here rather than being
                 // misused.
                 pelt::test::typeOver(&dynamic_cast<ui::CostGroupWindow&>(w).nameBox(),
                                      QStringLiteral("Група %1").arg(n));
                 press(w, "add");
             }},
            {"zatr_spr", [&] { return std::make_unique<ui::CostKindWindow>(branchDb); },
             [](ui::BookWindowBase& w, int n) {
                 auto& kinds = dynamic_cast<ui::CostKindWindow&>(w);
                 pelt::test::typeOver(&kinds.numberBox(), QString::number(n * 10));
                 pelt::test::typeOver(&kinds.nameBox(), QStringLiteral("Вид %1").arg(n));
                 press(w, "add");
             }},
            {"zatr_plan", [&] { return std::make_unique<ui::PlannedCostBookWindow>(branchDb); },
             [](ui::BookWindowBase& w, int n) {
                 auto& plan = dynamic_cast<ui::PlannedCostBookWindow&>(w);
                 pelt::test::typeOver(&plan.codeBox(), QString::number(n * 10));
                 pelt::test::typeOver(&plan.nameBox(), QStringLiteral("Показник %1").arg(n));
                 press(w, "add");
             }},
        };
        for (const Book& book : books) {
            // This counts the rows without a mark straight from the table, while the model's row
            // count also includes marked ones. The difference between the two is what the slot
            // checks.
            const auto unmarked = [&] { return db::Table::stored(org->db(), book.table).count(); };
            auto window = book.open();
            book.add(*window, 1);
            book.add(*window, 2);
            QCOMPARE(window->model().rowCount(), 2);
            QPushButton* remove = nullptr;
            // The button is looked for by its caption, so this also checks that the three windows
            // label it alike.
            for (auto* button : window->findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("Удалить")) remove = button;
            QVERIFY2(remove != nullptr, book.table);
            // The current cell is set once for all three presses. The second press can unmark the
            // row only if the grid keeps its place after the first, so the unmarked count runs 2,
            // 1, 2, 1.
            window->grid().setCurrentIndex(window->model().index(0, 1));
            remove->click();
            QCOMPARE(unmarked(), 1);
            QCOMPARE(window->model().rowCount(), 2);  // the marked row stays listed
            remove->click();
            QCOMPARE(unmarked(), 2);  // the second press unmarks the same row
            QCOMPARE(window->model().rowCount(), 2);
            // The third press leaves the row marked, so there is one to disappear when the window
            // is left.
            remove->click();
            QCOMPARE(unmarked(), 1);
            // The first window has to be gone before the book is opened again; until then the
            // marked row stays in its list.
            window.reset();
            QCOMPARE(book.open()->model().rowCount(), 1);  // left and opened again: the marked row gone
        }
    }

    void costKindsBoldIsACheckBox() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        pelt::test::ScopedMessages messages;
        ui::CostKindWindow kinds(std::shared_ptr<db::Container>(org, &org->db()));
        pelt::test::typeOver(&kinds.numberBox(), QStringLiteral("10"));
        pelt::test::typeOver(&kinds.nameBox(), QStringLiteral("Зарплата"));
        press(kinds, "add");
        // The column is found by its heading, so moving columns does not break the test. -1 stands
        // for not found and is checked before it is used as an index.
        int bold = -1;
        for (int c = 0; c < kinds.model().columnCount(); ++c)
            if (kinds.model().headerData(c, Qt::Horizontal).toString() == QStringLiteral("Жирным")) bold = c;
        QVERIFY(bold >= 0);
        const QModelIndex cell = kinds.model().index(0, bold);
        QCOMPARE(kinds.model().data(cell, Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
        // The cell must have no text, or the stored logical value would be written out beside the
        // check box.
        QVERIFY(kinds.model().data(cell, Qt::DisplayRole).toString().isEmpty());
        // One press of the space bar turns the box on, and the change is stored at once, with no
        // save step.
        pelt::test::pressSpaceOn(kinds.grid(), cell);
        QVERIFY(db::Table::stored(org->db(), "zatr_spr").fetch()[0]["lbold"].logical());
    }

    void labourBookAddsByRowCodeAndTogglesTheMark() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        org->book("_P", {9});
        pelt::test::ScopedMessages messages;
        ui::LabourBookWindow book(std::shared_ptr<db::Container>(org, &org->db()));
        // A row code of spaces alone counts as no code: the message comes, and the list keeps just
        // row 9 from the fixture.
        pelt::test::typeOver(&book.numberBox(), QStringLiteral("  "));
        pelt::test::typeOver(&book.nameBox(), QStringLiteral("Без коду"));
        press(book, "add");
        QCOMPARE(messages->shown.back().text, std::string("Вы не ввели номер строки."));
        QCOMPARE(book.model().rowCount(), 1);
        pelt::test::typeOver(&book.numberBox(), QStringLiteral("6"));
        // The name and the unit are typed with spaces around them, and both must be stored without
        // them.
        pelt::test::typeOver(&book.nameBox(), QStringLiteral("  Фонд оплати праці "));
        pelt::test::typeOver(&book.unitBox(), QStringLiteral(" тис.грн "));
        press(book, "add");
        QCOMPARE(book.model().rowCount(), 2);
        const db::Record* added = book.model().rowAt(0);  // by row code: 6 before 9
        QCOMPARE((*added)["cname"].text(), std::string_view("Фонд оплати праці"));
        QCOMPARE((*added)["edizm"].text(), std::string_view("тис.грн"));
        // Column 3 writes to `num`. The record is fetched in `nstr` order so that it is the row
        // just edited, code 6.
        QVERIFY(pelt::test::typeIntoCell(book.grid(), book.model().index(0, 3), QStringLiteral("3")));
        QCOMPARE(db::Table::stored(org->db(), "work_spr").fetch({.order = "nstr"})[0]["num"].text(),
                 std::string_view("3"));
        book.grid().setCurrentIndex(book.model().index(0, 1));
        press(book, "delete");
        QCOMPARE(db::Table::stored(org->db(), "work_spr").count(), 1);
        // The marked row is still listed at the same place, so the same index finds it. The second
        // press takes the mark off, and the count returns from 1 to 2.
        book.grid().setCurrentIndex(book.model().index(0, 1));
        press(book, "delete");
        QCOMPARE(db::Table::stored(org->db(), "work_spr").count(), 2);
    }

    // A value typed into a cell left open is stored before every command runs: the toolbars', the
    // buttons', the keys' and the closing.
    void everyCommandFindsTheOpenEditStored() {
        using B = shell::menu::ToolbarButton;
        using Window = ui::LabourWindow;
        // An entry names a command, runs it and gives the plan value that must be stored for the
        // first row. An edit that was never committed would leave 0 there, and one committed after
        // the division would leave 777 instead of 777 / 1000 = 0.777, stored as 0.78.
        const struct {
            const char* name;
            std::function<void(Window&, shell::menu::ToolbarController&)> run;
            const char* stored;  // by hand from 777
        } commands[] = {
            {"add the subordinates", [](Window&, auto& bars) { QVERIFY(bars.click(B::cmdSumAll)); }, "777"},
            {"round", [](Window&, auto& bars) { QVERIFY(bars.click(B::cmdRound)); }, "777"},
            {"divide by 1000", [](Window&, auto& bars) { QVERIFY(bars.click(B::cmdDiv1000)); }, "0.78"},
            {"copy a column", [](Window&, auto& bars) { QVERIFY(bars.click(B::cmdCopyColBuf)); }, "777"},
            {"Додати списком", [](Window& w, auto&) { w.addListButton()->click(); }, "777"},
            {"Видалити", [](Window& w, auto&) { w.deleteButton()->click(); }, "777"},
            {"Видалити все", [](Window& w, auto&) { w.deleteAllButton()->click(); }, "777"},
            {"Звіт", [](Window& w, auto&) { w.reportButton()->click(); }, "777"},
            {"Ctrl+F2", [](Window& w, auto&) { QTest::keyClick(w.grid(), Qt::Key_F2, Qt::ControlModifier); },
             "777"},
            {"СводСтр", [](Window& w, auto&) { w.listButton()->click(); }, "777"},
            {"close", [](Window& w, auto&) { QVERIFY(w.close()); }, "777"},
        };
        for (const auto& command : commands) {
            // A new folder for each command keeps the changes of one, such as the division, away
            // from the next.
            pelt::test::TempDir dir;
            auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
            org->book("_P", {6, 7});
            LabourReport(org->db(), kDay).addFromBook();
            const std::shared_ptr<db::Container> branchDb(org, &org->db());
            pelt::test::ScopedMessages messages;
            shell::menu::ToolbarController bars;
            Window report(branchDb, kDay, {}, &bars);
            report.show();
            QVERIFY(QTest::qWaitForWindowExposed(&report));
            bars.activate(report);
            // A new LabourReport is made at each call, so this reads the table and not the
            // window's model. The first row is code 6, and its value 0 is the plan typed below.
            const auto stored = [&] { return LabourReport(*branchDb, kDay).rows().front().values[0]; };
            std::optional<db::Decimal> seen;
            report.setPrintHooks({.askPeriod =
                                      [&] {
                                          // The hook notes the stored value while the command is
                                          // still running. Looking only afterwards would also
                                          // accept an edit committed after the command had asked
                                          // for its period.
                                          seen = stored();
                                          return std::string();
                                      },
                                  .request = {},
                                  .run = {},
                                  .byIord =
                                      [&] {
                                          // The same is done for the commands that ask for the
                                          // list of subordinates; the empty list returned gives
                                          // them none to go through.
                                          seen = stored();
                                          return std::vector<LabourSubordinate>{};
                                      },
                                  .preview = [](const print::PrintJob&) {}});
            // The typed text is still in the open editor at this point, so storing it is left to
            // the command.
            QVERIFY(pelt::test::typeLeavingOpen(*report.grid(), report.grid()->model()->index(0, 3), "777"));
            // A no to whatever is asked keeps the rows in place when a delete command runs.
            // stored() takes front() of the rows, which needs at least one.
            messages->answers = {false};
            command.run(report, bars);
            // If neither hook noted a value, it is read once the command has finished.
            if (!seen) seen = stored();
            QVERIFY2(*seen == *db::Decimal::parse(command.stored), command.name);
        }
    }

    // A text where a number belongs is said once, after the commit, and the cell shows the stored value,
    // whether Tab or a click follows Enter.
    void aRefusedValueIsSaidOnceAfterTheCommit() {
        // Tab and a click take the focus away by different paths, and either could bring the
        // message up a second time, so both are tried on a new report.
        for (const auto next : {pelt::test::AfterEnter::Tab, pelt::test::AfterEnter::Click}) {
            pelt::test::TempDir dir;
            auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
            org->book("_P", {6, 7});
            LabourReport(org->db(), kDay).addFromBook();
            ui::LabourWindow report(std::shared_ptr<db::Container>(org, &org->db()), kDay, {}, nullptr);
            report.show();
            QVERIFY(QTest::qWaitForWindowExposed(&report));
            const QAbstractItemModel& cells = *report.grid()->model();
            std::string said;
            // Nothing was typed in this cell before, so "0.00" is the stored value it has to go
            // back to. The cell below, in the same column, is the other one the helper works with.
            pelt::test::checkRefusedTwice(next, *report.grid(), cells.index(0, 3), "abc", "0.00",
                                          cells.index(1, 3), &said);
            // The message quotes the refused text and the column's heading, so renaming the column
            // changes the expected words.
            QCOMPARE(said, std::string("Невірне значення «abc» у колонці «План»: введіть число"));
        }
    }
};

}  // namespace

// The macro supplies main(), which runs the private slots. The class with Q_OBJECT is declared in
// this source and not in a header, so the generated .moc has to be included after it.
QTEST_MAIN(LabourWindowTest)
#include "labour_window_qtest.moc"
