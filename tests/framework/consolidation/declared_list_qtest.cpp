// A list annex declared here alone (free numbered rows, the total in row 9999, the subordinates'
// rows appended) run by the framework: opened from the parameter dialog, its rows taken from the row
// book and typed in, totalled, its subordinates added, taken out and added again, carried up to the
// root on closing, and printed.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include "framework/consolidation/grid_driver.h"
#include "framework/consolidation/tree_fixture.h"
#include "framework/consolidation/ui/declared_form_window.h"
#include "framework/params/ui/pre_dialog.h"
#include "framework/print/print_service.h"
#include "framework/report/cells.h"
#include "platform/text/trim.h"
#include "schema/reference_books.h"
#include "shell/core/app_state.h"
#include "shell/menu/toolbar_controller.h"
#include "support/recording_messages.h"

using namespace pelt;
using namespace pelt::framework;
namespace menu = pelt::shell::menu;

namespace {

// The number is shared by the row book, the cell rule, the total arithmetic and the carry's
// leftOut list, so these have to agree on it.
constexpr std::int64_t kTotalRow = 9999;
// Grid column positions. They follow the order of .columns in listAnnex(), so reordering the
// columns there means changing these too.
constexpr int kName = 0, kRow = 1, kPlan = 2;

// Append carries the subordinates' rows up as separate rows instead of merging equal row numbers.
// Row 9999 is left out because totalRow() computes it afresh for the organisation that receives
// the rows.
report::FormDeclaration listAnnex() {
    return {
        .formName = "d_list",
        .table = "form7",
        .c_str_name = test::kBookColumn,
        .rowMode = report::RowMode::NumberedOneKpk,
        .columns = {{"cname", "Найменування", 1, 40},
                    {"nstr", "Рядок", 2, 6},
                    {"s1", "План", 3, 14},
                    {"s2", "Факт", 4, 14}},
        .amountFields = {"s1", "s2"},
        .sumFields = {"s1", "s2"},
        .mergeFields = {"s1", "s2"},
        .carryUp =
            report::CarryUp{.policy = report::CarryPolicy::Append, .leftOut = {kTotalRow}, .fromOrg = "uorg"},
        .printLayout = "d_list",
        .cellRule = {.evaluate =
                         [](std::string_view field, const report::GridRowKeys& row, bool crossed,
                            report::CellEvent event) {
                             // Amounts are typed, except in the total row.
                             const bool open =
                                 (field == "s1" || field == "s2") && row.nstr != kTotalRow && !crossed;
                             // The verdict depends on the event: an open cell is stored on Leave,
                             // while for other events the rule just reports whether it is open. A
                             // crossed or total cell is neither marked nor stored.
                             return report::CellVerdict{.open = open,
                                                        .marksSaved = open,
                                                        .stores = open && event == report::CellEvent::Leave};
                         },
                     .crossTestOnEnter = true}};
}

// The annex's own arithmetic: row 9999 holds the sums of the other rows, made where it is missing.
void totalRow(report::DeclaredReportForm& form, db::Table& t, const report::ReportCondition& shown) {
    // Two steps: sum the rows other than 9999, then write the result into that row. The old total
    // is never summed, so running this again is harmless: 12.50 typed plus 5.00 appended gives
    // 17.50, not 30.00 with the former 12.50 counted in.
    std::map<std::string, db::Decimal> sums;
    std::optional<std::int64_t> total;
    for (const db::Record& r : t.fetch(shown.toQuery(t.decl()))) {
        if (report::wholeOf(r["nstr"]) == kTotalRow) {
            // Remember where the row is; its amounts are about to be replaced and must not enter
            // the sums.
            total = r.recno();
            continue;
        }
        // A crossed -1 has to add nothing here: 12.50 beside -1 totals 12.50, not 11.50.
        for (const std::string& f : form.declaration().sumFields) sums[f] += report::summedAmountOf(r[f]);
    }
    // Holds the summed fields alone, so updating an existing total row does not touch its name or
    // keys.
    db::FieldValues values;
    for (const auto& [f, v] : sums) values.emplace_back(f, v);
    if (total) {
        t.update(*total, values);
        return;
    }
    // A new total row takes its key values from the same condition that selected the rows. Without
    // them the next run would not find it and would insert a second one.
    db::Record row = t.blank();
    for (const report::FieldTerm& term : shown.terms()) row[term.field] = term.value;
    row["nstr"] = kTotalRow;
    row["cname"] = "Усього";
    for (const auto& [f, v] : values) row[f] = v;
    t.insert(row);
}

// The tree with A current: A's row book, programmes and report type; rows of A1, A2 and B.
struct CurrentOrgA : test::OrgTreeFixture {
    CurrentOrgA() {
        // Comes before the state changes below, which adjust the application state for A as the
        // current organisation.
        makeMiddleCurrent("110");
        shell::AppState& state = shell::appState();
        state.lcfileini = dir / "vuz.ini";
        // The stream is a temporary, closed at the end of the statement, so the setting is on disk
        // before a window can read it.
        std::ofstream(state.lcfileini) << "DCS_NOT=0\n";  // closing carries the report up
        bookRow("A", 0, 10, "Рахунок у банку");
        bookRow("A", 0, 20, "Каса");
        bookRow("A", 0, kTotalRow, "Усього");
        db::Container a(reportDb("A"));
        db::Table(a, schema::kpk()).insert({{"kpk", test::kKpk}, {"ckpk", "Програма"}, {"kvk", 110}});
        // uid 1 is the p_adi_tp that row() writes; the dialog's choice must lead to the same key
        // for the subordinates' rows to be found.
        db::Table(a, schema::adi_tp()).insert({{"uid", 1}, {"cname", "Загальний фонд"}, {"tp", 1}});
        // A1 has a total row of its own, A2 has none and holds a crossed amount. This covers both
        // leaving out row 9999 and appending a -1 without summing it. B is not under A, so its
        // 100.00 appears only at the root.
        row("A1", 10, "Банк А1", "5.00");
        row("A1", kTotalRow, "Усього", "5.00");
        row("A2", 10, "Банк А2", "-1");
        row("B", 10, "Банк Б", "100.00");
        row("B", kTotalRow, "Усього", "100.00");
    }
    ~CurrentOrgA() { shell::appState() = saved; }
    CurrentOrgA(const CurrentOrgA&) = delete;
    CurrentOrgA& operator=(const CurrentOrgA&) = delete;

    // Opens and closes the organisation's container on each call, so nothing stays open when the
    // form later works on it.
    void row(const std::string& org, std::int64_t nstr, const char* name, const char* s1) {
        db::Container c(reportDb(org));
        db::Table(c, test::smallReport())
            .insert({{"datvz", test::kDate},
                     {"kpk", test::kKpk},
                     {"nstr", nstr},
                     {"p_adi_tp", 1},
                     {"cname", name},
                     {"s1", *db::Decimal::parse(s1)},
                     {"s2", db::Decimal()}});
    }
    // "nstr name s1" of each row of the organisation's copy of the report, sorted.
    QStringList lines(const std::string& org) {
        // Sorting is by text, which makes the result independent of storage order. It puts 9999
        // last here, but a row 100 would come before row 20. A crossed amount reads "-1.00" here,
        // where the grid shows X.
        db::Container c(reportDb(org), db::OpenMode::ReadOnly);
        db::Query q = condition().toQuery(test::smallReport());
        QStringList out;
        for (const db::Record& r : db::Table(c, test::smallReport()).fetch(q))
            out << QString::fromStdString(std::to_string(report::wholeOf(r["nstr"])) + " " +
                                          std::string(text::trimBlanks(r["cname"].text())) + " " +
                                          report::amountOf(r["s1"]).toString(2));
        out.sort();
        return out;
    }

    // Initialised before the constructor body runs, so it holds the state as it was before
    // makeMiddleCurrent() and the settings file; the destructor puts that back.
    shell::AppState saved = shell::appState();
};

}  // namespace

// One slot walks through the whole life of the annex, each step building on the rows the last one
// left. A failed check returns from the slot, so later steps do not run on a wrong state.
class DeclaredListTest : public QObject {
    Q_OBJECT

private slots:
    void listAnnexTravelsFromTheDialogUpTheTreeAndPrints() {
        test::ScopedMessages messages;
        CurrentOrgA tree;
        // Declaration order matters: locals are destroyed in reverse, so the dialog goes before
        // the window and job its callback refers to, the window before the toolbars it points to,
        // and the tree restores the application state after them.
        menu::ToolbarController bars;
        std::unique_ptr<QWidget> window;
        std::optional<print::PrintJob> printed;
        std::unique_ptr<QDialog> dialog(params::openPreForm(
            {menu::text("d_list"), menu::text("Список рахунків"), menu::number(0)},
            [&](const params::ReportOpening& o) {
                // Runs when the dialog is accepted, not when it is made; the window stays null
                // until cmdOk is clicked.
                window.reset(consolidation::ui::openDeclaredForm(
                    listAnnex(), {.totalsOver = totalRow}, o.args,
                    [&](const print::PrintJob& job) { printed = job; }, nullptr));
            },
            nullptr));
        QVERIFY(dialog != nullptr);
        test::childNamed<QComboBox>(*dialog, "cboKpk")->setCurrentIndex(0);
        test::childNamed<QComboBox>(*dialog, "cboAdiTp")->setCurrentIndex(0);
        test::childNamed<QLineEdit>(*dialog, "txtDate")->setText("01/10/2026");
        test::childNamed<QPushButton>(*dialog, "cmdOk")->click();
        // The cast gives null both when no window was opened and when it is of another type, so
        // one check covers both.
        auto* opened = dynamic_cast<consolidation::ui::DeclaredFormWindow*>(window.get());
        QVERIFY(opened != nullptr);
        opened->setToolbars(&bars);
        opened->show();
        bars.activate(*opened);
        const test::GridDriver grid{opened};

        opened->cmdAddList->click();
        QCOMPARE(grid.column(kRow), (QStringList{"10", "20", "9999"}));
        // The declared cell rule keeps the total row closed.
        opened->grid().edit(opened->model().index(2, kPlan));
        // An editor may exist yet be hidden; what matters is that none is visible after the edit
        // request on the total row.
        for (auto* editor : opened->grid().viewport()->findChildren<QLineEdit*>())
            QVERIFY(!editor->isVisible());
        // Typed with a decimal comma, shown as 12.50; the -1 below is shown as X.
        grid.type(0, kPlan, "12,5");
        grid.type(1, kPlan, "-1");
        opened->cmdDoSum->click();
        QCOMPARE(grid.column(kPlan), (QStringList{"12.50", "X", "12.50"}));

        // The subordinates' rows are appended as they are, their total rows left out, and totalled.
        QVERIFY(bars.click(menu::ToolbarButton::cmdSumAll));
        QCOMPARE(grid.column(kName),
                 (QStringList{"Рахунок у банку", "Банк А2", "Банк А1", "Каса", "Усього"}));
        // 12.50 + 5.00 = 17.50; the two crossed rows add nothing, and A1's own total of 5.00 is
        // not appended.
        QCOMPARE(grid.column(kPlan), (QStringList{"12.50", "X", "5.00", "X", "17.50"}));

        // Taking them out leaves the typed rows; adding again gives what the first adding gave.
        QVERIFY(bars.click(menu::ToolbarButton::cmdMinusAll));
        QCOMPARE(grid.column(kName), (QStringList{"Рахунок у банку", "Каса", "Усього"}));
        QCOMPARE(grid.column(kPlan), (QStringList{"12.50", "X", "12.50"}));
        QVERIFY(bars.click(menu::ToolbarButton::cmdSumAll));
        QCOMPARE(grid.column(kName),
                 (QStringList{"Рахунок у банку", "Банк А2", "Банк А1", "Каса", "Усього"}));
        QCOMPARE(grid.column(kPlan), (QStringList{"12.50", "X", "5.00", "X", "17.50"}));

        // The print callback only keeps the job, so the test can render it itself against a layout
        // folder of its own.
        emit opened->printRequested();
        QVERIFY(printed.has_value());
        const test::TempDir rep;
        // The file name must match the declared printLayout. The template has nothing but the rows
        // band, so the heading "План" found below comes from the declared columns.
        std::ofstream(rep / "d_list.txh") << "<html><body>{{band:rows}}</body></html>";
        const print::PrintResult result = print::renderPrint(*printed, rep.path());
        QVERIFY2(result.ok, result.error.c_str());
        for (const char* shown : {"Банк А1", "Рахунок у банку", "17.50", "9999", "План"})
            QVERIFY2(result.html.find(shown) != std::string::npos, shown);

        // Closing carries the list up: the root holds A's and B's rows and its own total.
        QVERIFY(opened->close());
        // 12.50 + 5.00 + 100.00 = 117.50, with one row 9999: the totals of A and B are not
        // carried, and the two -1 amounts arrive as they are but add nothing.
        QCOMPARE(tree.lines("R"),
                 (QStringList{"10 Банк А1 5.00", "10 Банк А2 -1.00", "10 Банк Б 100.00",
                              "10 Рахунок у банку 12.50", "20 Каса -1.00", "9999 Усього 117.50"}));
        // Carrying up reads the subordinate's report and leaves it as it was.
        QCOMPARE(tree.lines("A1"), (QStringList{"10 Банк А1 5.00", "9999 Усього 5.00"}));
        QVERIFY(messages->shown.empty());
    }
};

// Supplies main() with the Qt application that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(DeclaredListTest)
#include "declared_list_qtest.moc"
