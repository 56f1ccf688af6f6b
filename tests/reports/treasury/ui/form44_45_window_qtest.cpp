// The Form 4-4 and 4-5 windows of a subordinate organisation opened through the form registry: the
// receipt rows take the receipts whatever their code, "+" totals, and closing carries the report up.
#include <QTest>
#include <memory>

#include "app/tables/all_report_tables.h"
#include "reports/treasury/treasury_tables.h"
#include "treasury_tree_fixture.h"
#include "window_cells.h"

using namespace pelt;
using test::columnOf;
using test::editorOf;
using test::kKpk;
using test::rowOf;
using test::TreeScope;
using test::typeInto;

namespace {

// Form 4-4's rows in the row book: the total line, two receipt rows, the expenditure total and the
// fixture's KEKV branch.
void addForm44Rows(const std::filesystem::path& reportDb) {
    db::Container reports(reportDb);
    db::Table zachto = db::Table::stored(reports, "zachto");
    for (auto [kekv, row] : {std::pair{1, 10}, {2, 20}, {3, 30}, {0, 40}})
        zachto.insert({{"kekv", kekv}, {"rad44k", row}, {"cname", "рядок " + std::to_string(row)}});
    for (const db::Record& r : zachto.fetch()) {
        const std::int64_t kekv = r["kekv"].decimal().rescaled(0).mantissa();
        if (kekv >= 2000)
            zachto.update(r.recno(), {{"rad44k", 50 + r["rad2k"].decimal().rescaled(0).mantissa() - 10}});
    }
}

// nstr -> the cell `field` of the organisation's Form 4-4 report.
std::map<std::int64_t, std::string> cellsOf(const std::filesystem::path& reportDb, const char* field) {
    const auto key = framework::report::ReportCondition()
                         .add("datvz", db::DateText{"2026-09-30"})
                         .add("kpk", kKpk)
                         .add("p_adi_tp", 1)
                         .add("tp", 1);
    return test::storedCells(reportDb, reports::treasury::form44(), key, "nstr", field);
}

}  // namespace

class Form44WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::registerAllReportTables(); }

    void receiptsTotalAndCarryUp() {
        TreeScope scope;
        for (const char* org : {"R", "A", "A1"}) addForm44Rows(scope.tree.reportDb(org));
        std::unique_ptr<QWidget> opened = scope.open("4_4_kd");
        auto* window = qobject_cast<reports::treasury::ui::TreasuryWindow*>(opened.get());
        QVERIFY(window != nullptr);
        QCOMPARE(window->objectName(), QStringLiteral("frm44kd"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Форма №4-4Д (квартальна)"));
        QVERIFY(window->cmdKazna != nullptr);  // the treasury-client import
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->cmdAddList->click();
        QCOMPARE(window->model().rowCount(), 9);

        // 2110 ends in 0 and is not listed: its cash expenditure is closed, its opening balance open.
        const QModelIndex closed = window->model().index(rowOf(*window, 2110), columnOf(*window, "f5"));
        window->grid().setCurrentIndex(closed);
        window->grid().edit(closed);
        QVERIFY(editorOf(*window, closed) == nullptr);
        QVERIFY(typeInto(*window, 2, "f4", "40"));
        QVERIFY(typeInto(*window, 2111, "f5", "30"));
        QVERIFY(typeInto(*window, 1, "f2", "5"));
        window->cmdDoSum->click();
        const auto f7r = cellsOf(scope.tree.reportDb("A1"), "f7r");
        QCOMPARE(f7r.at(10), std::string("15.00"));
        QCOMPARE(f7r.at(80), std::string("-1.00"));
        QCOMPARE(cellsOf(scope.tree.reportDb("A1"), "f5").at(40), std::string("30.00"));

        QVERIFY(window->close());
        for (const char* ancestor : {"A", "R"}) {
            QCOMPARE(cellsOf(scope.tree.reportDb(ancestor), "f4").at(10), std::string("40.00"));
            QCOMPARE(cellsOf(scope.tree.reportDb(ancestor), "f5").at(50), std::string("30.00"));
        }
        // Opened again on its totals line: code 1 shows as "X" in the label as in the grid.
        std::unique_ptr<QWidget> reopened = scope.open("4_4_kd");
        auto* again = qobject_cast<reports::treasury::ui::TreasuryWindow*>(reopened.get());
        QVERIFY(again != nullptr);
        QCOMPARE(again->infoLabels().row, std::string("10"));
        QCOMPARE(again->infoLabels().code, std::string("X"));
    }

    // Form 4-4 shows the accounting-product button without an import of its own: the message of a form
    // without it, whatever import the window was given.
    void form44ImportButtonGivesTheBaseMessage() {
        bool imported = false;
        TreeScope scope(
            {.importVorlen = [&imported](reports::treasury::TreasuryReport&) { imported = true; }});
        std::unique_ptr<QWidget> opened = scope.open("4_4_kd");
        auto* window = qobject_cast<reports::treasury::ui::TreasuryWindow*>(opened.get());
        QVERIFY(window != nullptr);
        QVERIFY(window->cmdImport->isVisibleTo(window));
        window->cmdImport->click();
        QVERIFY(!imported);
        QCOMPARE(scope.messages->shown.size(), std::size_t{1});
        QCOMPARE(scope.messages->shown.front().text,
                 std::string("Для получения этой возможности обратитесь к руководству фирмы."));
    }

    // Form 4-5 shows no opening balance; an edited KEKV row reaches its parents on "+".
    void form45TotalsItsTree() {
        TreeScope scope;
        {
            db::Container reports(scope.tree.reportDb("A1"));
            db::Table zachto = db::Table::stored(reports, "zachto");
            for (const db::Record& r : zachto.fetch()) zachto.update(r.recno(), {{"rad45k", r["rad2k"]}});
        }
        std::unique_ptr<QWidget> opened = scope.open("4_5_kd");
        auto* window = qobject_cast<reports::treasury::ui::TreasuryWindow*>(opened.get());
        QVERIFY(window != nullptr);
        QCOMPARE(window->objectName(), QStringLiteral("frm45kd"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Форма № 4-5Д (квартальна)"));
        window->cmdAddList->click();
        QCOMPARE(window->model().rowCount(), 5);
        QCOMPARE(columnOf(*window, "sum_ostn"), -1);
        QVERIFY(typeInto(*window, 2111, "sum_fin", "150.25"));
        window->cmdDoSum->click();
        QCOMPARE(window->model()
                     .data(window->model().index(rowOf(*window, 2000), columnOf(*window, "sum_fin")))
                     .toString(),
                 QStringLiteral("150.25"));
    }
};

QTEST_MAIN(Form44WindowTest)
#include "form44_45_window_qtest.moc"
