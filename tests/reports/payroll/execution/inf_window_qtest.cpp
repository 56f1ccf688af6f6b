// The execution report driven like a user: the chooser creates a period, the report window adds a row,
// its cells are typed, totalled, divided by 1000 and printed with the report generator replaced by a
// recorder; the period is then listed in the chooser and deleted there.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "framework/consolidation/tree_fixture.h"
#include "platform/dbf/reader.h"
#include "reports/payroll/execution/ui/inf_kekv_window.h"
#include "reports/payroll/execution/ui/inf_pre_form.h"
#include "shell/menu/toolbar_switches.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"

using namespace pelt;
namespace execution = pelt::reports::payroll::execution;

namespace {

// The shell's state is global. It is copied by a member initializer, before the constructor body
// makes "A" current, and put back by the destructor. The four settings are the signatures for the
// printed report, and sab receives its data table.
struct InfTree : test::OrgTreeFixture {
    InfTree() {
        makeCurrent("A");
        setting("A", "BUH", "Петренко О.І.");
        setting("A", "BOSS", "Коваль М.П.");
        setting("A", "BOSS_NAME", "Ректор");
        setting("A", "BUH_NAME", "Головний бухгалтер");
        std::filesystem::create_directories(sab);
    }
    ~InfTree() { shell::appState() = saved; }
    std::filesystem::path sab = dir / "SAB";
    shell::AppState saved = shell::appState();
    test::ScopedMessages messages;
};

// Text of a cell in row 0, the one row the test adds. Columns 0 to 2 are the number, the name and
// the KFK, so the amount n<i> stands in column i + 2: n5 in 7, n16 in 18, n22 in 24.
QString cell(execution::ui::InfKekvWindow& w, int column) {
    return w.model().data(w.model().index(0, column)).toString();
}

}  // namespace

// The class is declared in a source file, so the moc output for its Q_OBJECT has to be included at
// the end of it; without that the program does not link.
class InfWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aRowThroughTheChooserIsTypedTotalledAndPrinted() {
        InfTree tree;
        // Filled by the chooser's callback, which holds a reference to it, so it is declared
        // before the chooser and outlives it.
        std::unique_ptr<execution::ui::InfKekvWindow> window;
        std::vector<std::filesystem::path> ran;
        std::size_t printedRows = 0;
        std::string printedPlan;
        // The recorder opens inf.dbf at the moment it is called, which proves that the data table
        // is complete before a generator would start.
        execution::ui::InfActions actions{
            .sabFolder = tree.sab, .runRep = [&](const std::filesystem::path& t) {
                ran.push_back(t);
                dbf::Reader reader(tree.sab / "inf.dbf");
                dbf::Row row;
                while (reader.next(row)) {
                    ++printedRows;
                    // Position 9 is N3, the plan's total: ID, DATVZ, DATVE, NSTR, CNAME, KPK, KDO,
                    // N1 and N2 come before it.
                    printedPlan = std::get<db::Decimal>(row.values[9]).toString(2);
                }
            }};
        auto reports = std::make_shared<db::Container>(tree.reportDb("A"));
        execution::ui::InfPreForm chooser(reports, [&](const execution::InfPeriod& p) {
            auto report = std::make_unique<execution::InfReport>(
                p, framework::report::currentPlaces(shell::appState()));
            window = std::make_unique<execution::ui::InfKekvWindow>(std::move(report), actions);
        });
        QCOMPARE(chooser.lstPeriods->count(), 0);
        // No picture is installed for the delete button: it reads its text.
        QCOMPARE(chooser.cmdDel->text(), QStringLiteral("Удалить"));
        // The list is empty, so nothing is chosen and the button answers with a message.
        chooser.cmdEdit->click();
        QCOMPARE(QString::fromStdString(tree.messages->shown.back().text),
                 QStringLiteral("Выберете пожалуйста за какой период вы хотите просмотреть отчет!"));

        chooser.txtStart->setText(QStringLiteral("01/01/2026"));
        chooser.txtEnd->setText(QStringLiteral("31/03/2026"));
        chooser.cmdCreate->click();
        QVERIFY(window);
        // The children of a window that is not shown count as invisible, so show must come before
        // the labels are collected.
        window->show();
        // The period heads the window alone: the shared labels of date, KEKV, KPK and row stay hidden.
        QStringList labels;
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisible()) labels << label->text();
        QCOMPARE(labels, QStringList{QStringLiteral("Период: 01/01/2026-31/03/2026")});
        QCOMPARE(window->model().rowCount(), 0);
        // The new row gets number 1 and the current cell moves to the name, where typing starts.
        window->cmdInsert->click();
        QCOMPARE(window->model().rowCount(), 1);
        QCOMPARE(cell(*window, 0), QStringLiteral("1"));
        QCOMPARE(window->grid().currentIndex().column(), 1);

        // The values go in through the grid and not straight into the model, because the name
        // loses its blanks on that way; the stored record is checked for it further down. The
        // amounts typed are n1, n2, n5, n16 and n19.
        QVERIFY(
            test::typeIntoCell(window->grid(), window->model().index(0, 1), QStringLiteral("  Faculty ")));
        QVERIFY(test::typeIntoCell(window->grid(), window->model().index(0, 3), QStringLiteral("1000")));
        QVERIFY(test::typeIntoCell(window->grid(), window->model().index(0, 4), QStringLiteral("370")));
        QVERIFY(test::typeIntoCell(window->grid(), window->model().index(0, 7), QStringLiteral("200")));
        QVERIFY(test::typeIntoCell(window->grid(), window->model().index(0, 18), QStringLiteral("50")));
        QVERIFY(test::typeIntoCell(window->grid(), window->model().index(0, 21), QStringLiteral("45")));
        // "№", "Заклад" and the KFK stay at the left edge when the grid scrolls to the last column; the
        // name typed above went through them, trimmed.
        QTableView* frozen = window->grid().frozenView();
        QVERIFY(frozen != nullptr);
        QCOMPARE(window->grid().frozenColumns(), 3);
        window->grid().scrollTo(window->model().index(0, window->model().columnCount() - 1));
        QVERIFY(window->grid().horizontalScrollBar()->value() > 0);
        QVERIFY(frozen->viewport()->rect().contains(frozen->visualRect(window->model().index(0, 1))));
        // The frozen view shows columns 0 to 2, and column 3 is the first that scrolls.
        QVERIFY(!frozen->isColumnHidden(2) && frozen->isColumnHidden(3));
        window->cmdDoSum->click();
        // Plan 1370; actual 200 + 50 = 250, cash 200 + 45 = 245: 18.25 % and 17.88 %.
        QCOMPARE(cell(*window, 5).toDouble(), 1370.0);
        QCOMPARE(cell(*window, 19).toDouble(), 250.0);
        QCOMPARE(cell(*window, 22).toDouble(), 245.0);
        QCOMPARE(cell(*window, 23).toDouble(), 18.25);
        QCOMPARE(cell(*window, 24).toDouble(), 17.88);
        // The totals are run again after the option is set: the 50 of n16 then replaces the 45
        // typed into n19, and the cash percent becomes 250 / 1370, the same 18.25 as the actual
        // one.
        window->optCashAsActual->click();
        window->cmdDoSum->click();
        QCOMPARE(cell(*window, 21).toDouble(), 50.0);
        QCOMPARE(cell(*window, 24).toDouble(), 18.25);

        window->cmdGetRep->click();
        QCOMPARE(ran.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(ran.front().filename().string()), QStringLiteral("inf_kekv.sbx"));
        QCOMPARE(printedRows, std::size_t{1});
        QCOMPARE(QString::fromStdString(printedPlan), QStringLiteral("1370.00"));
        // Read from the table by period and not from the grid, so this also shows that the typed
        // text reached the database under the dates given in the chooser.
        const db::Record stored =
            execution::reportRows(window->report().form().table(), {{2026, 1, 1}, {2026, 3, 31}}).front();
        QCOMPARE(QString::fromUtf8(stored["cname"].text()), QStringLiteral("Faculty"));

        shell::menu::ToolbarSwitches bars;
        window->enable_tbr(bars);
        using B = shell::menu::ToolbarButton;
        QVERIFY(bars.isEnabled(B::cmdRound) && bars.isEnabled(B::cmdDiv1000) && bars.isEnabled(B::cmdSearch));
        QVERIFY(!bars.isEnabled(B::cmdSumAll) && !bars.isEnabled(B::cmdMinusAll) &&
                !bars.isEnabled(B::cmdSetNull));
        QVERIFY(!bars.isEnabled(B::cmdSumForAllKpk) && !bars.isEnabled(B::cmdSendToK) &&
                !bars.isEnabled(B::cmd1));

        // The plan's 1000 becomes 1, and do_sum_uorg must then leave that cell as it is.
        window->do_div_1000();
        QCOMPARE(cell(*window, 3).toDouble(), 1.0);
        window->do_sum_uorg(0);
        QCOMPARE(cell(*window, 3).toDouble(), 1.0);

        // The window is closed and destroyed before the chooser deletes the period it was showing.
        // buildList reads the periods anew, and the one row is enough to list its period.
        window->close();
        window.reset();
        chooser.buildList();
        QCOMPARE(chooser.lstPeriods->count(), 1);
        QCOMPARE(chooser.lstPeriods->item(0)->text(), QStringLiteral("01/01/2026-31/03/2026"));
        chooser.cmdDel->click();
        QCOMPARE(chooser.lstPeriods->count(), 1);  // nothing chosen: nothing deleted
        chooser.lstPeriods->setCurrentRow(0);
        // The queued answer is the consent to the question asked before deleting. Afterwards the
        // list is empty without another call of buildList, so the chooser refreshes it itself.
        tree.messages->answers = {true};
        chooser.cmdDel->click();
        QCOMPARE(chooser.lstPeriods->count(), 0);
    }
};

QTEST_MAIN(InfWindowTest)
#include "inf_window_qtest.moc"
