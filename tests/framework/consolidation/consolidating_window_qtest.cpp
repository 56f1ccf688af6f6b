// A consolidating report form declared here, driven like a user over an organisation tree on disk:
// opened by name from the parameter dialog, its rows taken from the row book, totalled, the
// subordinates' reports added, an edit carried up to the parent on closing, and its check run.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <variant>

#include "framework/consolidation/consolidating_report_form.h"
#include "framework/consolidation/grid_driver.h"
#include "framework/consolidation/tree_fixture.h"
#include "framework/params/ui/pre_dialog.h"
#include "framework/report/cells.h"
#include "framework/report/std_sum.h"
#include "framework/report/ui/report_form_window.h"
#include "framework/rules/rule_tables.h"
#include "framework/rules/ui/report_check_link.h"
#include "schema/reference_books.h"
#include "shell/core/app_state.h"
#include "shell/menu/toolbar_controller.h"
#include "support/recording_messages.h"

using namespace pelt;
using namespace pelt::framework;
namespace menu = pelt::shell::menu;
using B = menu::ToolbarButton;

namespace {

constexpr std::int64_t kCodeSet = 110;  // the leading digits of the fixture's KPK
// Column of the row book that holds a line's row number in this report. The fixture adds it to A's
// book, and the form is told its name.
const char* const kRowColumn = "rad_tst";

const std::vector<report::ui::GridColumn> kColumns = {
    {"nstr", "Рядок", false}, {"kekv", "КЕКВ", false}, {"s1", "План", true}, {"s2", "Факт", true}};
// Positions in kColumns, counted from 0, used to address the grid's cells.
constexpr int kPlan = 2;
constexpr int kFact = 3;

class TreeReport : public consolidation::ConsolidatingReportForm {
public:
    using ConsolidatingReportForm::ConsolidatingReportForm;
    void DoSum() override {
        // Sums the amounts up the budget codes: 2110 and 2120 go into 2100, and that into 2000. In
        // row numbers, 30 and 40 make 20, and 20 makes 10.
        report::rollUpTable(table(), condition(), report::amountFields(table().decl()), identity().nkpk,
                            env().planRepl);
    }
};

// The identity a report window takes from the dialog's arguments: date, KPK, type, budget, period,
// recipients, material.
report::ReportIdentity identityOf(const menu::FormValues& args) {
    // Designated initialisers have to follow the order of the struct's members, so argument 6 is
    // read ahead of argument 5. std::get throws if the dialog passes a value of another type.
    return {.ddate = *text::parseDayMonthYear(std::get<std::string>(args.at(0))),
            .nkpk = std::get<int>(args.at(1)),
            .naditp = std::get<int>(args.at(2)),
            .dm = std::get<int>(args.at(3)),
            .mk = std::get<int>(args.at(4)),
            .tp = std::get<int>(args.at(6)),
            .oderg = std::get<bool>(args.at(5))};
}

// One opened report window over the current organisation's report database.
struct OpenedReport {
    OpenedReport(const std::filesystem::path& reports, const menu::FormValues& args,
                 menu::ToolbarController& bars)
        : db(reports),
          table(db, test::smallReport()),
          zachto(db::Table::stored(db, "zachto")),
          form({.formName = "tst", .table = "form7", .c_str_name = kRowColumn}, {},
               {.report = table, .zachto = zachto},
               {.childCount = shell::appState().P_CHILD_NUM, .dcsNot = "0"}) {
        form.setUp();
        form.identity() = identityOf(args);
        window = std::make_unique<report::ui::ReportFormWindow>(
            form, report::ui::ReportFormWindow::RowPicker{}, kColumns);
        window->setToolbars(&bars);
        window->show();
        // Connects the shared toolbars to this window, so that a toolbar click in the test reaches
        // its form.
        bars.activate(*window);
    }

    QString cell(int row, int column) const { return grid().cell(row, column); }
    QStringList column(int column) const { return grid().column(column); }
    void type(int row, int column, const QString& text) const { grid().type(row, column, text); }
    test::GridDriver grid() const { return {window.get()}; }

    // The order of these members matters. The tables need the open container, the form is built
    // from the tables and the window from the form; destruction runs the other way, so the window
    // goes first.
    db::Container db;
    db::Table table;
    db::Table zachto;
    TreeReport form;
    std::unique_ptr<report::ui::ReportFormWindow> window;
};

// The tree of the fixture with the middle organisation A current: A's books and rules, and the rows
// its subordinates A1, A2 and its parent R already hold.
struct CurrentOrgA : test::OrgTreeFixture {
    CurrentOrgA() {
        // From here on the global application state is changed; saved already holds the earlier
        // one, since members are initialised before this body runs.
        makeMiddleCurrent(std::to_string(kCodeSet));
        shell::AppState& state = shell::appState();
        state.setSetting("G_OR_M_BUD", std::string("0"));

        db::Container a(reportDb("A"));
        db::TableDecl book = schema::zachto();
        // The row number column is not taken from the schema but added to this copy of the
        // declaration, which then serves both to create the table and to open it.
        book.fields.push_back(db::fields::N(kRowColumn, 3, 0));
        db::ensureTable(a, book);
        db::Table zachto(a, book);
        for (auto [kekv, row, name] : {std::tuple{2000, 10, "Поточні видатки"},
                                       {2100, 20, "Оплата праці"},
                                       {2110, 30, "Заробітна плата"},
                                       {2120, 40, "Нарахування"}})
            zachto.insert({{"kekv", kekv}, {kRowColumn, row}, {"cname", name}});
        // Has no row number in rad_tst, so it must stay out when the form takes its rows from the
        // book.
        zachto.insert({{"kekv", 3000}, {"cname", "Не в цьому звіті"}});
        db::Table kpk(a, schema::kpk());
        kpk.insert({{"kpk", test::kKpk}, {"ckpk", "Програма"}, {"kvk", kCodeSet}});
        // Belongs to code 999 instead of 110, so the dialog must not offer it.
        kpk.insert({{"kpk", 120000}, {"ckpk", "Чужа програма"}, {"kvk", 999}});
        db::Table(a, schema::adi_tp()).insert({{"uid", 1}, {"cname", "Загальний фонд"}, {"tp", 1}});
        const db::TableDecl rules = rules::ruleTable(rules::kQuarterRules);
        db::ensureTable(a, rules);
        db::Table ruleRows(a, rules);
        // A reference names table, field and row. This rule holds as long as the report is
        // totalled, because row 20 is the sum of rows 30 and 40; the next one compares plan with
        // fact in row 10 and is there to fail.
        ruleRows.insert(
            {{"expr1", "[form7;s1;20]"}, {"expr2", "[form7;s1;30]+[form7;s1;40]"}, {"desc", "рядок 20"}});
        ruleRows.insert({{"expr1", "[form7;s1;10]"}, {"expr2", "[form7;s2;10]"}, {"desc", "план = факт"}});

        row("A1", test::kDate, 30, "10.00");
        row("A1", db::DateText{"2026-07-01"}, 30, "1000.00");  // another report
        row("A2", test::kDate, 40, "0.50");
        row("B", test::kDate, 10, "100.00");
        row("R", test::kDate, 10, "777.00");
    }
    ~CurrentOrgA() { shell::appState() = saved; }
    // A copy would write the saved state back a second time from its own destructor.
    CurrentOrgA(const CurrentOrgA&) = delete;
    CurrentOrgA& operator=(const CurrentOrgA&) = delete;

    // Opens the database for this one insert and closes it on return, so no handle of the fixture
    // is left open while the windows work on the files.
    void row(const std::string& org, const db::DateText& date, std::int64_t nstr, const char* s1) {
        db::Container c(reportDb(org));
        db::Table(c, test::smallReport())
            .insert({{"datvz", date},
                     {"kpk", test::kKpk},
                     {"nstr", nstr},
                     {"p_adi_tp", 1},
                     {"s1", *db::Decimal::parse(s1)},
                     {"s2", db::Decimal()}});
    }
    // nstr -> s1 of the organisation's copy of the report.
    std::map<std::int64_t, std::string> plan(const std::string& org) {
        // Opened afresh on each call, so the result shows what is stored on disk and not what a
        // window still holds. The condition leaves out reports of other dates, such as A1's
        // 1000.00 of July.
        db::Container c(reportDb(org), db::OpenMode::ReadOnly);
        std::map<std::int64_t, std::string> rows;
        for (const db::Record& r :
             db::Table(c, test::smallReport()).fetch(condition().toQuery(test::smallReport())))
            rows[r["nstr"].decimal().mantissa()] = r["s1"].decimal().toString();
        return rows;
    }

    shell::AppState saved = shell::appState();
};

using Plan = std::map<std::int64_t, std::string>;

}  // namespace

// Qt Test runs the private slots as test functions. The single slot here is one long session, in
// which each step builds on the amounts left by the one before.
class ConsolidatingWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The order of the locals matters at the end: the check windows are destroyed before the
    // reports whose databases they point to, and those before the toolbars and the tree.
    void reportTravelsFromTheDialogUpTheTree() {
        test::ScopedMessages messages;
        CurrentOrgA tree;
        menu::ToolbarController bars;
        std::vector<std::unique_ptr<OpenedReport>> opened;
        std::vector<std::unique_ptr<rules::CheckReportsWindow>> checks;
        const std::map<std::string, std::function<void(const menu::FormValues&)>> registry = {
            {"tst", [&](const menu::FormValues& args) {
                 // The report sits behind a unique_ptr, so r stays valid for the callbacks below
                 // when the vector grows for the second window.
                 auto& r =
                     *opened.emplace_back(std::make_unique<OpenedReport>(tree.reportDb("A"), args, bars));
                 rules::connectReportCheck(
                     *r.window, r.form,
                     [&r] {
                         return rules::CheckWindowSetup{.reports = &r.db,
                                                        .ruleDb = r.db.path(),
                                                        .codeSet = kCodeSet,
                                                        .curDate = {2026, 10, 15}};
                     },
                     [&](rules::CheckReportsWindow* check) { checks.emplace_back(check); });
             }}};

        // The dialog does not create the window itself: on OK it passes a name and arguments to
        // this callback, which looks the name up in the registry. An unknown name would throw from
        // at().
        std::unique_ptr<QDialog> dialog(params::openPreForm(
            {menu::text("tst"), menu::text("Тестовий звіт"), menu::number(0)},
            [&](const params::ReportOpening& o) { registry.at(o.window)(o.args); }, nullptr));
        QVERIFY(dialog != nullptr);
        auto* kpk = test::childNamed<QComboBox>(*dialog, "cboKpk");
        QCOMPARE(kpk->count(), 1);  // only the programme of this spending unit
        kpk->setCurrentIndex(0);
        test::childNamed<QComboBox>(*dialog, "cboAdiTp")->setCurrentIndex(0);
        // The day comes first, so this is 1 October 2026, the date of the fixture's rows.
        test::childNamed<QLineEdit>(*dialog, "txtDate")->setText("01/10/2026");
        test::childNamed<QPushButton>(*dialog, "cmdOk")->click();
        QCOMPARE(opened.size(), std::size_t{1});
        OpenedReport& first = *opened[0];
        QCOMPARE(first.form.identity().ddate, (text::Date{2026, 10, 1}));
        QCOMPARE(first.form.identity().nkpk, test::kKpk);
        // A has no rows for this report yet; the next click brings them in from the row book.
        QCOMPARE(first.window->model().rowCount(), 0);

        first.window->cmdAddList->click();
        QCOMPARE(first.column(0), (QStringList{"10", "20", "30", "40"}));
        QCOMPARE(first.column(1), (QStringList{"2000", "2100", "2110", "2120"}));
        first.type(2, kPlan, "5");
        // A decimal comma is accepted on input, though the cells show a point.
        first.type(3, kPlan, "7,25");
        first.type(2, kFact, "3");
        first.window->cmdDoSum->click();
        // 5.00 + 7.25 = 12.25 goes into row 20 and from there into row 10.
        QCOMPARE(first.column(kPlan), (QStringList{"12.25", "12.25", "5.00", "7.25"}));
        QCOMPARE(first.cell(0, kFact), QString("3.00"));

        // The subordinates A1 and A2 go into this report and it is totalled again.
        QVERIFY(bars.click(B::cmdSumAll));
        // Row 30 is 5.00 + 10.00 from A1, row 40 is 7.25 + 0.50 from A2, and both totals are 15.00
        // + 7.75. A1's July row of 1000.00 must not come in.
        QCOMPARE(first.column(kPlan), (QStringList{"22.75", "22.75", "15.00", "7.75"}));
        QVERIFY(bars.switches().isEnabled(B::cmdMinusAll));
        // Adding the subordinates changes A alone; the parent has to wait until the window closes.
        QCOMPARE(tree.plan("R"), (Plan{{10, "777.00"}}));

        // Closing carries the report up: the parent becomes its own 777 plus A and B.
        QVERIFY(first.window->close());
        // Row 10 is 777.00 + 22.75 from A + 100.00 from B. The other rows come from A alone, as B
        // holds nothing but row 10.
        QCOMPARE(tree.plan("R"), (Plan{{10, "899.75"}, {20, "22.75"}, {30, "15.00"}, {40, "7.75"}}));
        // The subordinate keeps its own amount, since sums travel upwards.
        QCOMPARE(tree.plan("A1"), (Plan{{30, "10.00"}}));

        // The dialog stays open; the same report again, where an edit alone is carried up on closing.
        test::childNamed<QPushButton>(*dialog, "cmdOk")->click();
        QCOMPARE(opened.size(), std::size_t{2});
        OpenedReport& second = *opened[1];
        // The new window reads A's report from the database, so the first window's amounts were
        // stored.
        QCOMPARE(second.column(kPlan), (QStringList{"22.75", "22.75", "15.00", "7.75"}));
        second.type(3, kPlan, "9.75");
        second.window->cmdDoSum->click();
        // The edit replaces 7.75, giving 15.00 + 9.75.
        QCOMPARE(second.cell(0, kPlan), QString("24.75"));

        // Sends the window's signal directly in place of a user's click; the handler connected at
        // opening creates the check window.
        emit second.window->checkRequested(false);
        QCOMPARE(checks.size(), std::size_t{1});
        // Opening the check window runs nothing yet. The rules are evaluated when its button is
        // pressed, found below by its caption.
        QVERIFY(checks[0]->lines().isEmpty());
        for (auto* button : checks[0]->findChildren<QPushButton*>())
            if (button->text() == "Проверить") button->click();
        // The rule for row 20 holds, 24.75 = 15.00 + 9.75, and is not listed. Plan against fact in
        // row 10 fails, and the line gives the rule's description with both values.
        QCOMPARE(checks[0]->lines(),
                 (QStringList{"Были найдены следующие ошибки:", "", "план = факт (24.75 <> 3.00) "}));

        QVERIFY(second.window->close());
        // Row 10 is again 777.00 + 100.00 plus A's new 24.75. A's earlier 22.75 is replaced and
        // not added a second time, so the parent grows by 2.00.
        QCOMPARE(tree.plan("R"), (Plan{{10, "901.75"}, {20, "24.75"}, {30, "15.00"}, {40, "9.75"}}));
        QVERIFY(messages->shown.empty());
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// moc code has to be included after it.
QTEST_MAIN(ConsolidatingWindowTest)
#include "consolidating_window_qtest.moc"
