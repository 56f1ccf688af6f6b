// The estimate editor opened through "Выбор типа" on the demo installation: a row is added and typed,
// and the year is totalled from the months; on the demo estimate the subordinates are added and
// subtracted from the toolbar and "K" takes the treasury client's estimate once.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <memory>

#include "app/tables/all_report_tables.h"
#include "framework/params/ui/list_combo.h"
#include "platform/db/container.h"
#include "reports/estimate/allocation_book.h"
#include "reports/estimate/demo_estimate.h"
#include "reports/estimate/estimate_books.h"
#include "reports/estimate/ui/estimate_grid_model.h"
#include "reports/estimate/ui/estimate_type_dialog.h"
#include "reports/estimate/ui/estimate_window.h"
#include "reports/treasury/imports/demo_sources.h"
#include "schema/maintenance/estimate_correction.h"
#include "shell/core/local_time.h"
#include "shell/menu/toolbar_controller.h"
#include "support/demo_state.h"
#include "support/recording_messages.h"

using namespace pelt;
using reports::estimate::ui::EstimateWindow;

namespace {

int columnOf(EstimateWindow& w, const std::string& field) {
    for (int c = 0; c < w.model()->columnCount(); ++c)
        if (w.model()->column(c).field == field) return c;
    return -1;
}

void typeInto(EstimateWindow& w, int row, const std::string& field, const char* text) {
    const QModelIndex cell = w.model()->index(row, columnOf(w, field));
    w.grid()->setCurrentIndex(cell);
    w.grid()->scrollTo(cell);
    w.grid()->edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(w.grid()->indexWidget(cell));
    QVERIFY(editor != nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The closed editor goes at the next turn of the event loop.
    QCoreApplication::processEvents();
}

void choose(QComboBox& list, const std::string& value) {
    for (int i = 0; i < list.count(); ++i) {
        list.setCurrentIndex(i);
        if (framework::params::comboValue(list) == value) return;
    }
    QFAIL(("no entry " + value).c_str());
}

std::string summeOf(EstimateWindow& w, std::int64_t kekv) {
    for (const auto& row : w.editor().rowsInView())
        if (row["kekv"].decimal().toString(0) == std::to_string(kekv) && row["zminflag"].decimal().isZero())
            return row["summe"].decimal().toString(2);
    return {};
}

// The demo installation in `dir` with its treasury sources and estimates of `year`, its root current; the
// root's Form 2 report.
std::string openDemoRoot(const test::TempDir& dir, int year) {
    test::openDemoInstallation(dir.path());
    const auto ini = dir / "demo" / "vuz.ini";
    reports::treasury::imports::writeDemoSources(ini, year);
    reports::estimate::writeDemoEstimate(dir / "demo" / "data", ini, year);
    auto& state = shell::appState();
    db::Container system(state.DB_SYS_PATH / shell::kSystemDatabase);
    for (const auto& row : db::Table::stored(system, "hierarchy").fetch())
        if (row["p_parent"].text().empty()) state.THIS_ORG = state.CURRENT_ORG = row["p_child"].text();
    return schema::maintenance::estimateLinks(system).form2;
}

}  // namespace

class EstimateWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::registerAllReportTables(); }

    void choiceOpensEditorThatAddsTypesAndTotals() {
        test::TempDir dir;
        test::openDemoInstallation(dir.path());
        test::ScopedMessages messages;
        std::vector<std::unique_ptr<EstimateWindow>> editors;
        const auto books = reports::estimate::EstimateBooks::openCurrent();
        reports::estimate::ui::EstimateTypeDialog dialog(
            reports::estimate::typeEntries(*books->adiTp), reports::estimate::reportEntries(*books->vuzInfo),
            [&editors](const std::string& argument) {
                editors.push_back(std::make_unique<EstimateWindow>(
                    reports::estimate::EstimateBooks::openCurrent(), argument));
            });
        QVERIFY(dialog.typeList()->count() > 0);
        QVERIFY(dialog.reportList()->count() > 0);
        dialog.show();

        // Without a type nothing opens.
        dialog.typeList()->setCurrentIndex(-1);
        dialog.pressOk();
        QCOMPARE(editors.size(), std::size_t{0});
        QCOMPARE(messages->shown.back().text, std::string("Заполните обязательные поля!"));
        QVERIFY(!dialog.result());
        QVERIFY(dialog.isVisible());

        dialog.typeList()->setCurrentIndex(0);
        dialog.reportList()->setCurrentIndex(0);
        dialog.yearSpinner()->setValue(2026);
        dialog.pressOk();
        QCOMPARE(editors.size(), std::size_t{1});
        QVERIFY(dialog.result());
        QVERIFY(dialog.result()->ends_with("!2026"));
        // The accepted choice closes the dialog, so the editor is not left behind a modal window.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.QDialog::result(), int(QDialog::Accepted));

        EstimateWindow& w = *editors.front();
        w.show();
        QCOMPARE(w.model()->rowCount(), 0);
        w.button(QStringLiteral("cmdNew"))->click();
        QCOMPARE(w.model()->rowCount(), 1);
        QCOMPARE(w.grid()->currentIndex().column(), columnOf(w, "kpk"));
        typeInto(w, 0, "kpk", "1234");
        typeInto(w, 0, "kekv", "2210");
        typeInto(w, 0, "summe12", "20");
        typeInto(w, 0, "summe1", "100.50");
        w.button(QStringLiteral("cmdSumE"))->click();

        const auto rows = w.editor().rowsInView();
        QCOMPARE(rows.size(), std::size_t{1});
        QCOMPARE(rows[0]["kpk"].decimal().toString(0), std::string("1234"));
        QCOMPARE(rows[0]["summe1"].decimal().toString(2), std::string("100.50"));
        QCOMPARE(rows[0]["summe12"].decimal().toString(2), std::string("20.00"));
        QCOMPARE(rows[0]["summe"].decimal().toString(2), std::string("120.50"));
        QVERIFY(w.infoLabel()->text().contains(QStringLiteral("2210")));
    }

    // The toolbar's adding into next year's estimate, which no demo subordinate holds, says so and leaves
    // the root's row as it is; the button stays on.
    void addingWithoutASubordinatesEstimateSaysSo() {
        test::TempDir dir;
        const int year = shell::today().year;
        const std::string form2 = openDemoRoot(dir, year);
        test::ScopedMessages messages;
        shell::menu::ToolbarController bars;  // outlives the window, which lets go of it when destroyed
        EstimateWindow w(
            reports::estimate::EstimateBooks::openCurrent(),
            reports::estimate::estimateArgument({.type = "1", .report = form2, .year = year + 1}));
        w.setToolbars(&bars);
        w.show();
        bars.activate(w);
        w.addRow();
        QCOMPARE(w.model()->rowCount(), 1);
        messages->shown.clear();

        QVERIFY(bars.click(shell::menu::ToolbarButton::cmdSumAll));
        QCOMPARE(messages->shown.size(), std::size_t{1});
        QCOMPARE(messages->shown.front().text, "Жодна з підзвітних організацій не має цього звіту за " +
                                                   std::to_string(year + 1) + " рік, тож додавати нічого.");
        QCOMPARE(w.model()->rowCount(), 1);
        QVERIFY(!w.editor().rowsInView().front()["is_sum"].logical());
        QVERIFY(bars.switches().isEnabled(shell::menu::ToolbarButton::cmdSumAll));
    }

    void demoEstimateTakesSubordinatesAndTreasuryRows() {
        test::TempDir dir;
        const int year = shell::today().year;
        const std::string form2 = openDemoRoot(dir, year);
        test::ScopedMessages messages;
        std::unique_ptr<EstimateWindow> opened;
        const auto books = reports::estimate::EstimateBooks::openCurrent();
        reports::estimate::ui::EstimateTypeDialog dialog(
            reports::estimate::typeEntries(*books->adiTp), reports::estimate::reportEntries(*books->vuzInfo),
            [&opened](const std::string& argument) {
                opened = std::make_unique<EstimateWindow>(reports::estimate::EstimateBooks::openCurrent(),
                                                          argument);
            });
        choose(*dialog.typeList(), "1");
        choose(*dialog.reportList(), form2);
        dialog.yearSpinner()->setValue(year);
        dialog.pressOk();
        QVERIFY(opened);
        EstimateWindow& w = *opened;
        shell::menu::ToolbarController bars;
        w.setToolbars(&bars);
        w.show();
        bars.activate(w);
        using shell::menu::ToolbarButton;
        QCOMPARE(w.model()->rowCount(), 7);
        QCOMPARE(summeOf(w, 2111), std::string("1440000.00"));
        QVERIFY(bars.switches().isEnabled(ToolbarButton::cmdSumAll));
        QVERIFY(!bars.switches().isEnabled(ToolbarButton::cmdMinusAll));

        // The three direct subordinates hold a quarter of the root's amounts each.
        QVERIFY(bars.click(ToolbarButton::cmdSumAll));
        QCOMPARE(summeOf(w, 2111), std::string("2520000.00"));
        QVERIFY(!bars.switches().isEnabled(ToolbarButton::cmdSumAll));
        QVERIFY(bars.click(ToolbarButton::cmdMinusAll));
        QCOMPARE(summeOf(w, 2111), std::string("1440000.00"));
        QVERIFY(bars.switches().isEnabled(ToolbarButton::cmdSumAll));

        // The treasury client's 2111 row is held already; 2282 and its change are added, once. The grid
        // then shows every estimate: the two special-fund rows too.
        w.setKaznaPicker([year](const auto& funds, const auto& budgets) {
            return funds.empty() || budgets.empty() ? std::string() : "F1#B1#0#" + std::to_string(year) + "#";
        });
        w.button(QStringLiteral("cmdKazna"))->click();
        QCOMPARE(w.model()->rowCount(), 11);
        QCOMPARE(summeOf(w, 2282), std::string("36000.00"));
        w.button(QStringLiteral("cmdKazna"))->click();
        QCOMPARE(w.model()->rowCount(), 11);

        // Its book of allocations takes two sheets: eleven codes with the coarser ones and the total.
        const std::map<std::int64_t, std::int64_t> classes = {{1, 1}, {2, 2}};
        const auto book =
            reports::estimate::allocationSheets(w.books().koshto->fetch(), classes, 2201160, year);
        QVERIFY(!book.first.empty());
        QVERIFY(!book.further.empty());
        QVERIFY2(messages->shown.empty(),
                 messages->shown.empty() ? "" : messages->shown.front().text.c_str());
        bars.deactivate(w);
        opened.reset();  // the window leaves the toolbars it was given while they still stand
    }
};

QTEST_MAIN(EstimateWindowTest)
#include "estimate_window_qtest.moc"
