// A small report form declared here over its own table of a regenerated report database: the window
// inserts the row book's rows, rolls them up, shows the cross marks and drives the toolbars and the
// closing steps.
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QTest>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "framework/print/ui/print_document.h"
#include "framework/report/cells.h"
#include "framework/report/std_sum.h"
#include "framework/report/ui/report_form_window.h"
#include "framework/rules/rule_tables.h"
#include "framework/rules/ui/report_check_link.h"
#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/schema_sync.h"
#include "schema/reference_books.h"
#include "schema/report_schema.h"
#include "schema/system_tables.h"
#include "shell/core/data_folders.h"
#include "shell/menu/toolbar_controller.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
using namespace pelt::framework::report;
using B = shell::menu::ToolbarButton;

namespace {

// The columns DoSum() rolls up. They have to exist in smallReport() under these names.
const std::array<std::string, 2> kAmounts = {"sum_a", "sum_b"};

// The name is matched with the form's vuz_name and, in other letter case, with the catalogue entry
// "TST_REP". As pkey is the generated key, the tests insert rows without giving one.
db::TableDecl smallReport() {
    using namespace db::fields;
    return {.name = "tst_rep",
            .fields = {C("pkey", 10), D("datvz"), N("kpk", 8, 0), N("kekv", 6, 0), N("nstr", 6, 0),
                       C("cname", 254), M("cnamem"), L("lbold"), N("p_adi_tp", 5, 0), N("d_m", 1, 0),
                       N("m_k", 1, 0), L("is_plus"), N("sum_a", 16, 2), N("sum_b", 16, 2)},
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"nstr"},
            .generatedKey = "pkey"};
}

// Rolls totals up for real, because the tests check the amounts. The other operations log their
// name and argument in calls, which shows that a button or a closing step reached the form.
class SmallReport : public ReportForm {
public:
    using ReportForm::ReportForm;
    // Works on the rows of the open report, chosen by condition(), and on the two amount columns.
    void DoSum() override { rollUpTable(table(), condition(), kAmounts, identity().nkpk, env().planRepl); }
    void do_round(int decimals) override { calls.push_back("round " + std::to_string(decimals)); }
    // Operation 0 sets the flag and any other value clears it.
    void do_sum_uorg(int op) override {
        calls.push_back("uorg " + std::to_string(op));
        l_uorg_sum = op == 0;
    }
    void do_send_to_parus() override { calls.push_back("parus"); }
    void do_sum_org_all() override { calls.push_back("carry up"); }
    void do_corr_for_x_parent() override { calls.push_back("parent marks"); }

    std::vector<std::string> calls;
};

// The report database of a temporary folder with the small report's table and its row-book column.
struct SmallReportDb {
    // The order matters: the extra table and column are declared before the database is generated,
    // the container is opened on the generated file, and the tables are opened on the container.
    SmallReportDb() {
        schema::ReportSchema declared = schema::reportSchema();
        declared.add(smallReport());
        declared.addField("zachto", db::fields::N("rad_tst", 3, 0));
        schema::db_regeneration(dir.path(), declared);
        db = std::make_unique<db::Container>(dir / shell::kReportDatabase);
        for (const db::TableDecl& d : {schema::vuz_info(), schema::corr_for_x()}) db::ensureTable(*db, d);
        report = std::make_unique<db::Table>(*db, smallReport());
        // Takes the declaration from the extended schema, since the rad_tst column was added there
        // and the inserts below fill it.
        zachto = std::make_unique<db::Table>(*db, *declared.find("zachto"));
        vuzInfo = std::make_unique<db::Table>(*db, schema::vuz_info());
        corrForX = std::make_unique<db::Table>(*db, schema::corr_for_x());
        // The codes form a small tree: 2000 sits above 2100, which sits above 2110 and 2120.
        // Amounts typed into the last two are expected to add up in the first two.
        for (auto [kekv, row, name] : {std::tuple{2000, 10, "Поточні видатки"},
                                       {2100, 20, "Оплата праці"},
                                       {2110, 30, "Заробітна плата"},
                                       {2120, 40, "Нарахування"}})
            zachto->insert({{"kekv", kekv}, {"rad_tst", row}, {"cname", name}});
        // Has no row number in rad_tst, so it must stay out of the report; the tests count four
        // rows after the list is inserted.
        zachto->insert({{"kekv", 3000}, {"cname", "Не в цьому звіті"}});
        vuzInfo->insert({{"c_tbl_name", "TST_REP"}});
        const std::string catalogue(vuzInfo->fetch()[0]["pkey"].text());
        // Marks one cell: the interval 30 to 30 in sum_b is the row of 2110, which the grid shows
        // at row index 2, column 3.
        corrForX->insert(
            {{"p_vuz_info", catalogue}, {"c_col_n", "sum_b"}, {"n_str_beg", 30}, {"n_str_end", 30}});
    }

    // The form refers to the tables of this struct, so the struct has to outlive it. The identity
    // is set after setUp(), as a date and keys that rows added later will carry.
    std::unique_ptr<SmallReport> form(ReportEnv env = {}, bool checks = false) {
        auto f = std::make_unique<SmallReport>(ReportFormDecl{.formName = "tst",
                                                              .vuz_name = "tst_rep",
                                                              .c_str_name = "rad_tst",
                                                              .l_corr_for_x = true,
                                                              .is_to_parus = true,
                                                              .checks = checks},
                                               ReportTables{*report, *zachto, vuzInfo.get(), corrForX.get()},
                                               std::move(env));
        f->setUp();
        f->identity() = {.ddate = {2011, 6, 30}, .nkpk = 5, .naditp = 1, .dm = 1, .mk = 1};
        return f;
    }

    // Members are destroyed in reverse order: first the tables, then the container, and last the
    // folder with its files.
    test::TempDir dir;
    std::unique_ptr<db::Container> db;
    std::unique_ptr<db::Table> report, zachto, vuzInfo, corrForX;
};

// The tests address cells by position in this list: 0 is nstr, 1 kekv, 2 sum_a and 3 sum_b. The
// last value of an entry says whether the cell can be edited.
const std::vector<ui::GridColumn> kColumns = {
    {"nstr", "Рядок", false}, {"kekv", "КЕКВ", false}, {"sum_a", "А", true}, {"sum_b", "Б", true}};

// Returns the text as the grid shows it, such as "X" for a cross mark, and not the stored value.
QString cell(ui::ReportFormWindow& w, int row, int column) {
    return w.model().data(w.model().index(row, column)).toString();
}

constexpr int kWidest = 320;  // a column wider than this wraps

// The widths Qt gives the window's columns when it lays out the header and every cell of every row,
// at most kWidest.
std::vector<int> widthsOfEveryCell(ui::ReportFormWindow& w) {
    // A second view on the same model serves as the measure. Fonts and word wrap are copied
    // because they change the width a text needs.
    QTableView all;
    all.setFont(w.grid().font());
    all.horizontalHeader()->setFont(w.grid().horizontalHeader()->font());
    all.setModel(&w.model());
    all.setWordWrap(w.grid().wordWrap());
    // -1 makes Qt measure all rows. By default it looks at a limited number, and the widest values
    // at the end of a long report would be missed.
    all.horizontalHeader()->setResizeContentsPrecision(-1);
    all.resizeColumnsToContents();
    std::vector<int> widths;
    for (int c = 0; c < w.model().columnCount(); ++c) widths.push_back(std::min(all.columnWidth(c), kWidest));
    return widths;
}

std::vector<int> widthsOf(ui::ReportFormWindow& w) {
    std::vector<int> widths;
    for (int c = 0; c < w.model().columnCount(); ++c) widths.push_back(w.grid().columnWidth(c));
    return widths;
}

}  // namespace

// Each slot creates its own database in a temporary folder, so the tests can run in any order.
class ReportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void insertsTotalsAndShowsCrossMarks() {
        SmallReportDb data;
        auto form = data.form();
        // The row picker is left empty: the list button takes its rows from the book and needs no
        // pick.
        ui::ReportFormWindow window(*form, {}, kColumns);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), QPoint(2, 0));
        // Asks for less than the minimum size, and the window has to stay at or above it.
        window.resize(200, 100);
        QVERIFY(window.width() >= window.minSize().width && window.height() >= window.minSize().height);

        window.cmdAddList->click();
        auto& m = window.model();
        QCOMPARE(m.rowCount(), 4);
        QCOMPARE(cell(window, 3, 0), QString("40"));
        QCOMPARE(cell(window, 2, 3), QString("X"));

        // The two values go into the rows of 2110 and 2120, the lowest codes. The one typed with a
        // comma counts as 7.25.
        QVERIFY(test::typeIntoCell(window.grid(), m.index(2, 2), "5"));
        QVERIFY(test::typeIntoCell(window.grid(), m.index(3, 2), "7,25"));
        QVERIFY(test::typeIntoCell(window.grid(), m.index(3, 3), "3"));
        QTest::keyClick(&window.grid(), Qt::Key_F3, Qt::ControlModifier);
        // 5 + 7.25 = 12.25 reaches 2100 and passes on to 2000 without being counted twice.
        QCOMPARE(cell(window, 0, 2), QString("12.25"));
        QCOMPARE(cell(window, 1, 2), QString("12.25"));
        // The cross mark in the row of 2110 is stored as -1 and must not enter the sum: 2100 gets
        // 3.00, not 2.00, and the mark itself survives the totals.
        QCOMPARE(cell(window, 1, 3), QString("3.00"));
        QCOMPARE(cell(window, 2, 3), QString("X"));

        // The current cell decides which row the command marks. Row index 1 is marked and its
        // neighbour above stays unmarked.
        window.grid().setCurrentIndex(m.index(1, 2));
        window.set_for_is_plus();
        QVERIFY(data.report->get(m.recordAt(1)->recno())->operator[]("is_plus").logical());
        QVERIFY(!data.report->get(m.recordAt(0)->recno())->operator[]("is_plus").logical());
    }

    void toolbarOperationsAndClosingReachTheForm() {
        SmallReportDb data;
        test::ScopedMessages messages;
        // With dcsNot "0" a changed report carries its totals up on closing, which the end of this
        // test relies on.
        auto form = data.form({.dcsNot = "0"});
        shell::menu::ToolbarController bars;
        auto window =
            std::make_unique<ui::ReportFormWindow>(*form, ui::ReportFormWindow::RowPicker{}, kColumns);
        // The window must know the toolbars before it is activated, since activation sets the
        // switches from its form.
        window->setToolbars(&bars);
        bars.activate(*window);
        QVERIFY(bars.switches().isEnabled(B::cmdSumAll));
        QVERIFY(!bars.switches().isEnabled(B::cmdMinusAll));
        QVERIFY(bars.click(B::cmdRound));
        QVERIFY(bars.click(B::cmdSumAll));
        QVERIFY(bars.click(B::cmdParus));
        QCOMPARE(form->calls, (std::vector<std::string>{"round 0", "uorg 0", "parus"}));
        QVERIFY(form->l_uorg_sum);
        // The report has no rows yet: each command says so under its name, besides what the form does.
        QCOMPARE(messages->shown.size(), std::size_t{2});
        // Rounding and summing each left one message. Sending, the third command, left none
        // although the report is empty.
        QCOMPARE(messages->shown[0].title, std::string("Округлити до грн."));
        QCOMPARE(messages->shown[1].title,
                 std::string("Підсумовувати з урахуванням даних підзвітних організацій"));
        messages->shown.clear();

        window->cmdImport->click();
        QCOMPARE(messages->shown.back().title, std::string("Импорт данных из Ворлен-бухгалтерии"));

        // Answering No to "delete all" still counts as a change, so the closing carries totals up.
        window->cmdAddList->click();
        // The reply to the question that cmdDelAll asks. After No, the four rows remain.
        messages->answers = {false};
        window->cmdDelAll->click();
        QCOMPARE(window->model().rowCount(), 4);
        // Drops the earlier toolbar calls, so that the log holds the closing steps alone.
        form->calls.clear();
        QVERIFY(window->close());
        QCOMPARE(form->calls, (std::vector<std::string>{"carry up", "parent marks"}));
        // Closing switches the buttons off and gives up the active window by itself. Destroying
        // the window afterwards must not bring a stale pointer back.
        QVERIFY(!bars.switches().isEnabled(B::cmdRound));
        QVERIFY(bars.activeWindow() == nullptr);
        window.reset();
        QVERIFY(bars.activeWindow() == nullptr);
    }

    // Every row command over a report without rows ends with a message that names the command and
    // says why nothing changed; with rows, the window adds no word of its own.
    void rowCommandsOnAReportWithoutRowsSaySo() {
        SmallReportDb data;
        test::ScopedMessages messages;
        auto form = data.form();
        shell::menu::ToolbarController bars;
        ui::ReportFormWindow window(*form, {}, kColumns);
        window.setToolbars(&bars);
        bars.activate(window);
        const std::string why = "Звіт не має рядків, тож нічого не змінено. Спершу додайте рядки.";
        const struct {
            B button;
            const char* title;
        } commands[] = {
            {B::cmdRound, "Округлити до грн."},
            {B::cmdSumAll, "Підсумовувати з урахуванням даних підзвітних організацій"},
            {B::cmdDiv1000, "перевести в тысячи"},
        };
        // The log is cleared for each command, so the last message belongs to the button just
        // clicked.
        for (const auto& c : commands) {
            messages->shown.clear();
            // Two replies of Yes stand ready for questions a command may ask, so that it goes on
            // to the point where it finds no rows.
            messages->answers = {true, true};
            QVERIFY2(bars.click(c.button), c.title);
            // Must come before back(): on an empty list the macro leaves the test and back() is
            // not reached.
            QVERIFY2(!messages->shown.empty(), c.title);
            QCOMPARE(messages->shown.back().title, std::string(c.title));
            QCOMPARE(messages->shown.back().text, why);
        }
        window.cmdAddList->click();
        messages->shown.clear();
        // The same button with rows in the report: the explanation must not appear.
        QVERIFY(bars.click(B::cmdRound));
        QVERIFY(messages->shown.empty());
    }

    // A report of 1,500 rows whose widest values stand in its last row: each column is as wide as its
    // header and its widest value need, no wider. 40 narrow letters are narrower than 20 wide ones.
    void columnsFitEveryRowOfALongReport() {
        SmallReportDb data;
        // The values passed to add() follow the order of these column names.
        db::Inserter rows(*data.report, {"datvz", "kpk", "kekv", "nstr", "p_adi_tp", "d_m", "m_k", "cnamem",
                                         "sum_a", "sum_b"});
        // The letter takes two bytes in UTF-8, so it is appended as a string and not repeated as a
        // char.
        std::string wide;
        for (int k = 0; k < 20; ++k) wide += "Щ";
        for (int i = 1; i <= 1500; ++i) {
            const bool last = i == 1500;
            // Rows below 1500 hold short values: row 7 gets 7.00 and 0.07. The last one gets the
            // wide name, -98765432.10 and a cross mark.
            rows.add({db::DateText{"2011-06-30"}, 5, 5000 + i, i, 1, 1, 1, last ? wide : std::string(40, 'i'),
                      db::Decimal::fromMantissa(last ? -9876543210 : 100 * i, 2),
                      last ? db::Decimal(-1) : db::Decimal::fromMantissa(i, 2)});
        }
        // The rows have to be written before the window is built, because it reads them while it
        // is being constructed.
        rows.finish();
        auto form = data.form();
        // Here the name comes first, so sum_a is still column 2 and sum_b column 3, while nstr
        // moves to column 1.
        ui::ReportFormWindow window(*form, {}, {{"cnamem", "Назва"}, kColumns[0], kColumns[2], kColumns[3]});
        QCOMPARE(window.model().rowCount(), 1500);
        QCOMPARE(cell(window, 1499, 2), QString("-98765432.10"));
        QCOMPARE(cell(window, 1499, 3), QString("X"));
        const std::vector<int> expected = widthsOfEveryCell(window);
        const QFontMetrics metrics(window.grid().font());
        // Makes sure that the last row really sets the width of the name column. Were the 40
        // narrow letters wider, the comparison below would pass without that row being measured.
        QVERIFY(expected[0] > metrics.horizontalAdvance(QString(40, QLatin1Char('i'))));
        QCOMPARE(widthsOf(window), expected);
    }

    // Typed and totalled values wider than their column widen it to what they need; a refresh, or
    // values that narrow again, leave the widths as they are.
    void widthsFollowTypedAndTotalledValuesAndStayOverRefreshes() {
        SmallReportDb data;
        auto form = data.form();
        ui::ReportFormWindow window(*form, {}, kColumns);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.cmdAddList->click();
        auto& m = window.model();
        QCOMPARE(m.rowCount(), 4);
        QCOMPARE(widthsOf(window), widthsOfEveryCell(window));

        // 3333333.33 + 6666666.67 = 10000000.00, one digit more than either value, so totalling
        // has to widen the column once more.
        QVERIFY(test::typeIntoCell(window.grid(), m.index(2, 2), "3333333,33"));
        QVERIFY(test::typeIntoCell(window.grid(), m.index(3, 2), "6666666,67"));
        QCOMPARE(widthsOf(window), widthsOfEveryCell(window));
        // Kept to prove below that the total, and not the typing, caused the last widening.
        const std::vector<int> typed = widthsOf(window);

        QTest::keyClick(&window.grid(), Qt::Key_F3, Qt::ControlModifier);
        QCOMPARE(cell(window, 0, 2), QString("10000000.00"));
        QCOMPARE(widthsOf(window), widthsOfEveryCell(window));
        const std::vector<int> totalled = widthsOf(window);
        QVERIFY(totalled[2] > typed[2]);

        window.refresh();
        QCOMPARE(widthsOf(window), totalled);
        // 1 + 2 = 3.00 needs far less room, so the widths are compared with the saved ones and not
        // with a new measurement, which would come out narrower.
        QVERIFY(test::typeIntoCell(window.grid(), m.index(2, 2), "1"));
        QVERIFY(test::typeIntoCell(window.grid(), m.index(3, 2), "2"));
        QTest::keyClick(&window.grid(), Qt::Key_F3, Qt::ControlModifier);
        QCOMPARE(cell(window, 0, 2), QString("3.00"));
        QCOMPARE(widthsOf(window), totalled);
    }

    // The name column takes whatever width the grid has beside the other columns, as the window grows.
    void nameColumnTakesTheSpareWidth() {
        SmallReportDb data;
        auto form = data.form();
        ui::ReportFormWindow window(*form, {},
                                    {{"cname", "Найменування"}, {"nstr", "Рядок", false}, kColumns[2]});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.cmdAddList->click();
        // Two sizes, so that the name column is seen to grow with the window and not just to fit
        // once.
        for (const int width : {900, 1200}) {
            window.resize(width, 500);
            // Lets the resize take effect before the widths are read.
            QCoreApplication::processEvents();
            QTableView& grid = window.grid();
            const int used = grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2);
            // Equality rules out both an empty strip on the right and columns that reach past the
            // visible area.
            QCOMPARE(used, grid.viewport()->width());
            QVERIFY(grid.columnWidth(0) > grid.columnWidth(2));
        }
    }

    // A toolbar operation starts while a cell is being edited: the typed value is stored first.
    void operationStoresTheOpenEditFirst() {
        SmallReportDb data;
        auto form = data.form();
        shell::menu::ToolbarController bars;
        ui::ReportFormWindow window(*form, {}, kColumns);
        window.setToolbars(&bars);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bars.activate(window);
        window.cmdAddList->click();
        const QModelIndex edited = window.model().index(3, 2);
        window.grid().setCurrentIndex(edited);
        // Opens the editor by hand, because the test needs it still open, without Enter or Tab,
        // when the button is clicked.
        window.grid().edit(edited);
        auto* editor = qobject_cast<QLineEdit*>(window.grid().indexWidget(edited));
        QVERIFY(editor != nullptr);
        // Selects the old text so that the typed one replaces it.
        editor->selectAll();
        QTest::keyClicks(editor, "8.5");
        QVERIFY(bars.click(B::cmdRound));
        QCOMPARE(form->calls, std::vector<std::string>{"round 0"});
        QCOMPARE(cell(window, 3, 2), QString("8.50"));
        // Read from the table as well: the grid's text alone would not prove that 8.50 was stored.
        QCOMPARE(amountOf(data.report->get(window.model().recordAt(3)->recno())->operator[]("sum_a")),
                 db::Decimal::fromMantissa(850, 2));
        // After the operation the current cell is in the first column, no longer in the edited
        // one.
        QCOMPARE(window.grid().currentIndex().column(), 0);
    }

    // Every command, from the toolbars, the window's buttons and keys or the closing, finds the value
    // typed into a cell left open stored, as the user left it.
    void everyCommandFindsTheOpenEditStored() {
        // Each entry pairs a name, printed on failure, with a way to start the command. The
        // lambdas take the window and the toolbars and ignore the one they do not need.
        const struct {
            const char* name;
            std::function<void(ui::ReportFormWindow&, shell::menu::ToolbarController&)> run;
        } commands[] = {
            {"round", [](auto&, auto& bars) { QVERIFY(bars.click(B::cmdRound)); }},
            {"add the subordinates", [](auto&, auto& bars) { QVERIFY(bars.click(B::cmdSumAll)); }},
            {"divide by 1000", [](auto&, auto& bars) { QVERIFY(bars.click(B::cmdDiv1000)); }},
            {"copy a column", [](auto&, auto& bars) { QVERIFY(bars.click(B::cmdCopyColBuf)); }},
            {"send", [](auto&, auto& bars) { QVERIFY(bars.click(B::cmdParus)); }},
            {"+", [](auto& w, auto&) { w.cmdDoSum->click(); }},
            {"Ctrl+F3", [](auto& w, auto&) { QTest::keyClick(&w.grid(), Qt::Key_F3, Qt::ControlModifier); }},
            {"Звіт", [](auto& w, auto&) { w.cmdGetRep->click(); }},
            {"Ctrl+F2", [](auto& w, auto&) { QTest::keyClick(&w.grid(), Qt::Key_F2, Qt::ControlModifier); }},
            {"Excel",
             [](auto& w, auto&) {
                 // A click on a disabled button does nothing, so the button is enabled first.
                 w.cmdSvExcel->setEnabled(true);
                 w.cmdSvExcel->click();
             }},
            {"Ув'язки", [](auto& w, auto&) { w.cmduv->click(); }},
            {"close", [](auto& w, auto&) { QVERIFY(w.close()); }},
        };
        // Everything is built anew for each command, because a command may close the window or
        // change the report and would disturb the next one.
        for (const auto& command : commands) {
            SmallReportDb data;
            test::ScopedMessages messages;
            auto form = data.form();
            shell::menu::ToolbarController bars;
            ui::ReportFormWindow window(*form, {}, kColumns);
            window.setToolbars(&bars);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            bars.activate(window);
            window.cmdAddList->click();
            const std::int64_t recno = window.model().recordAt(3)->recno();
            // Reads the table and not the grid, so a value that has merely been typed does not
            // count.
            const auto stored = [&] { return amountOf(data.report->get(recno)->operator[]("sum_a")); };
            // Commands that emit a signal are judged at that moment: a value stored just after the
            // signal would be too late for its receiver. The others leave this empty and are
            // judged when they return.
            std::optional<db::Decimal> seen;
            // These two signals have the same type and can share a loop. checkRequested carries a
            // bool and is connected separately.
            for (auto signal :
                 {&ui::ReportFormWindow::printRequested, &ui::ReportFormWindow::svExcelRequested})
                QObject::connect(&window, signal, [&] { seen = stored(); });
            QObject::connect(&window, &ui::ReportFormWindow::checkRequested, [&] { seen = stored(); });
            // Leaves the editor open with 8500 in it; without an open editor there would be
            // nothing for the command to store.
            QVERIFY(test::typeLeavingOpen(window.grid(), window.model().index(3, 2), "8500") != nullptr);
            command.run(window, bars);
            if (!seen) seen = stored();
            QVERIFY2(*seen == db::Decimal(8500), command.name);
        }
    }

    // A refused value committed by Enter and again by Tab or a click is said once, after the commit,
    // and the cell shows the stored value.
    void aRefusedValueIsSaidOnceAfterTheCommit_data() {
        QTest::addColumn<test::AfterEnter>("next");
        QTest::newRow("Enter, Tab") << test::AfterEnter::Tab;
        QTest::newRow("Enter, click") << test::AfterEnter::Click;
    }
    // Qt Test runs this once for each row added by the _data function. "abc" is the refused text
    // and "0.00" the stored value that has to show again; the last index is another cell of the
    // same column.
    void aRefusedValueIsSaidOnceAfterTheCommit() {
        QFETCH(test::AfterEnter, next);
        SmallReportDb data;
        auto form = data.form();
        ui::ReportFormWindow window(*form, {}, kColumns);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.cmdAddList->click();
        test::checkRefusedTwice(next, window.grid(), window.model().index(3, 2), "abc", "0.00",
                                window.model().index(2, 2));
    }

    // Esc in the preview of a print (owned by the main area, as the program's previews are) ends the
    // preview only: the report window behind it stays open and runs none of its closing steps, here a
    // form whose closing runs the check.
    void escInAPreviewClosesThePreviewOnly() {
        SmallReportDb data;
        test::ScopedMessages messages;
        // Both settings ask for a check on closing, so a report window closed by mistake would
        // show up in the counter below.
        auto form = data.form({.formUv = "1"}, true);
        QMdiArea area;
        area.resize(1000, 700);
        // The area takes the window over with its frame. The form is declared before the area and
        // is therefore destroyed after it, so the window never outlives its form.
        auto* window = new ui::ReportFormWindow(*form, {}, kColumns);
        QMdiSubWindow* frame = area.addSubWindow(window);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        window->cmdAddList->click();
        int checks = 0;
        QObject::connect(window, &ui::ReportFormWindow::checkRequested, [&] { ++checks; });
        QObject::connect(window, &ui::ReportFormWindow::printRequested,
                         [&] { print::previewHtml(QStringLiteral("<p>x</p>"), &area); });
        bool escSent = false;
        // Queued before the click, because the preview runs an event loop of its own and the click
        // returns when the preview has ended. This code runs inside that loop.
        QTimer::singleShot(0, [&] {
            // If no preview appears, the macro leaves the lambda early, escSent stays false and
            // the test fails at the check after the click.
            QTRY_VERIFY(qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget()) != nullptr);
            QWidget* preview = QApplication::activeModalWidget();
            preview->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(preview));
            // The key goes to the widget with the focus, as a real key press would, or to the
            // preview itself if none has it.
            QTest::keyClick(preview->focusWidget() != nullptr ? preview->focusWidget() : preview,
                            Qt::Key_Escape);
            escSent = true;
            // A preview that Esc did not end is closed, so that the test goes on.
            QTimer::singleShot(500, preview, &QWidget::close);
        });
        window->cmdGetRep->click();
        QVERIFY(escSent);
        // Handles events still waiting, so that a close of the report window posted by the key
        // would be noticed here.
        QCoreApplication::processEvents();
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(area.subWindowList().contains(frame));
        QVERIFY(window->isVisible());
        QCOMPARE(checks, 0);
        QVERIFY(form->calls.empty());
    }

    void checkRequestOpensTheCheckOfTheFormsReport() {
        SmallReportDb data;
        // The check reads its rules from the same database file, where the table has to be created
        // first. The single rule compares sum_a with sum_b in row 10.
        db::ensureTable(*data.db, framework::rules::ruleTable(framework::rules::kQuarterRules));
        db::Table(*data.db, framework::rules::ruleTable(framework::rules::kQuarterRules))
            .insert({{"expr1", "[tst_rep;sum_a;10]"}, {"expr2", "[tst_rep;sum_b;10]"}, {"desc", "рядок 10"}});
        // The two reference rows belong to kpk 5 and p_adi_tp 1, the keys of the form's identity
        // and of the report row below.
        db::Table(*data.db, schema::kpk()).insert({{"kpk", 5}, {"ckpk", "Програма"}});
        db::Table(*data.db, schema::adi_tp()).insert({{"uid", 1}, {"cname", "Загальний фонд"}});
        auto form = data.form();
        // sum_a is 5 and sum_b is not given, so the rule fails and the check lists 5.00 against
        // 0.00.
        data.report->insert({{"datvz", db::DateText{"2011-06-30"}},
                             {"kpk", 5},
                             {"nstr", 10},
                             {"p_adi_tp", 1},
                             {"d_m", 1},
                             {"m_k", 1},
                             {"sum_a", *db::Decimal::parse("5")}});
        ui::ReportFormWindow window(*form, {}, kColumns);
        // The callback passes each new check window to this list, which owns it. The earlier
        // windows stay alive after closing, so they can still be asked for their lines.
        std::vector<std::unique_ptr<framework::rules::CheckReportsWindow>> opened;
        framework::rules::connectReportCheck(
            window, *form,
            [&] {
                return framework::rules::CheckWindowSetup{.reports = data.db.get(),
                                                          .ruleDb = data.db->path(),
                                                          .codeSet = 5,
                                                          .curDate = {2011, 6, 30}};
            },
            [&](framework::rules::CheckReportsWindow* check) { opened.emplace_back(check); });

        // True asks for the check to run at once, so its lines are there as soon as the signal has
        // been handled.
        emit window.checkRequested(true);
        QCOMPARE(opened.size(), std::size_t{1});
        QCOMPARE(opened[0]->lines(),
                 (QStringList{"Были найдены следующие ошибки:", "", "рядок 10 (5.00 <> 0.00) "}));
        // Without the order to run, the window waits for the user.
        opened[0]->show();
        emit window.checkRequested(false);
        QCOMPARE(opened.size(), std::size_t{2});
        QVERIFY(opened[1]->lines().isEmpty());
        // The report keeps one check window: the new one closed the earlier.
        QVERIFY(!opened[0]->isVisible());
        // Started by hand, the waiting window finds the same error as the one that ran by itself.
        opened[1]->check();
        QCOMPARE(opened[1]->lines(), opened[0]->lines());
    }
};

QTEST_MAIN(ReportWindowTest)
#include "report_window_qtest.moc"
