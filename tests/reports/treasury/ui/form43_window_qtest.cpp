// The Form 4-3 and 4-3.1 windows of a subordinate organisation opened through the form registry: typed
// cells, "+" with every row's end remainder, and closing carries the report up to the root.
#include <QtTest>
#include <memory>

#include "app/tables/all_report_tables.h"
#include "reports/treasury/treasury_tables.h"
#include "treasury_tree_fixture.h"
#include "window_cells.h"

using namespace pelt;

namespace {

// kekv -> the field of the organisation's Form 4-3 (or 4-3.1) report.
std::map<std::int64_t, std::string> byKekv(const std::filesystem::path& reportDb, const char* field,
                                           const db::TableDecl& decl = reports::treasury::form43()) {
    db::Container reports(reportDb);
    const db::Table form43(reports, decl);
    const auto key = framework::report::ReportCondition()
                         .add("datvz", db::DateText{"2026-09-30"})
                         .add("kpk", test::kKpk)
                         .add("p_adi_tp", 1)
                         .add("d_m", 1)
                         .add("m_k", 1)
                         .add("oderg", false);
    std::map<std::int64_t, std::string> out;
    for (const db::Record& r : form43.fetch(key.toQuery(form43.decl())))
        out[r["kekv"].decimal().rescaled(0).mantissa()] = r[field].decimal().toString();
    return out;
}

}  // namespace

class Form43WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::registerAllReportTables(); }

    void editTotalAndCarryUp() {
        test::TreeScope scope;
        std::unique_ptr<QWidget> opened = scope.open("4_3_kd");
        auto* window = qobject_cast<test::TreasuryWindow*>(opened.get());
        QVERIFY(window != nullptr);
        QCOMPARE(window->objectName(), QStringLiteral("frm43kd"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Форма №4-3Д (квартальна)"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->cmdImport->isVisible());  // "З Ворлен-Бухгалтерії"
        window->cmdAddList->click();
        QCOMPARE(window->model().rowCount(), 5);

        QVERIFY(!test::typeInto(*window, 2110, "finans", "1"));  // a tens code without a list entry
        QVERIFY(test::typeInto(*window, 2111, "finans", "500"));
        QVERIFY(test::typeInto(*window, 2111, "rasx", "120.5"));
        QVERIFY(test::typeInto(*window, 2112, "ostkr", "77"));  // replaced by the remainder
        QVERIFY(window->form().is_save);
        window->cmdDoSum->click();
        const auto own = byKekv(scope.tree.reportDb("A1"), "ostkr");
        QCOMPARE(own.at(2111), std::string("379.50"));
        QCOMPARE(own.at(2112), std::string("0.00"));
        QCOMPARE(own.at(2000), std::string("379.50"));

        QVERIFY(window->close());
        for (const char* ancestor : {"A", "R"}) {
            QCOMPARE(byKekv(scope.tree.reportDb(ancestor), "finans").at(2000), std::string("500.00"));
            QCOMPARE(byKekv(scope.tree.reportDb(ancestor), "rasx").at(2111), std::string("120.50"));
        }
        QVERIFY2(scope.messages->shown.empty(),
                 scope.messages->shown.empty() ? "" : scope.messages->shown.front().text.c_str());
    }

    // Form 4-3.1: the currency code is typed into any row, the balances in both currencies total.
    void currencyFormTotalsBothCurrencies() {
        test::TreeScope scope;
        std::unique_ptr<QWidget> opened = scope.open("4_3_kd_1");
        auto* window = qobject_cast<test::TreasuryWindow*>(opened.get());
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QStringLiteral("Форма №4-3.1Д (квартальна)"));
        QCOMPARE(window->model().columnCount(), 18);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(!window->cmdImport->isVisible());  // Form 4-3.1 has no accounting import
        window->cmdAddList->click();
        QVERIFY2(scope.messages->shown.empty(),
                 scope.messages->shown.empty() ? "" : scope.messages->shown.front().text.c_str());
        QCOMPARE(window->model().rowCount(), 5);
        QVERIFY(test::typeInto(*window, 2000, "nkodval", "840"));
        QVERIFY(!test::typeInto(*window, 2000, "ostn_c", "1"));
        QVERIFY(test::typeInto(*window, 2111, "ostn_c", "100"));
        QVERIFY(test::typeInto(*window, 2112, "finans_c", "25"));
        window->cmdDoSum->click();
        const auto balances = byKekv(scope.tree.reportDb("A1"), "ostk_c", reports::treasury::form431());
        QCOMPARE(balances.at(2111), std::string("100.00"));
        QCOMPARE(balances.at(2000), std::string("125.00"));
        QCOMPARE(byKekv(scope.tree.reportDb("A1"), "nkodval", reports::treasury::form431()).at(2000),
                 std::string("840"));
        QVERIFY(window->close());
    }

    // Form 4-2's receipt lines (codes up to 11) show "X" in the code column and in the code label.
    void form42CodeLabelShowsXLikeTheGrid() {
        test::TreeScope scope;
        {
            db::Container reports(scope.tree.reportDb("A1"));
            db::Table zachto = db::Table::stored(reports, "zachto");
            zachto.insert({{"kekv", 1}, {"rad42k", 10}, {"cname", "Надходження коштів - усього"}});
            zachto.insert({{"kekv", 2111}, {"rad42k", 130}, {"cname", "Заробітна плата"}});
        }
        std::unique_ptr<QWidget> opened = scope.open("4_2_kd");
        auto* window = qobject_cast<test::TreasuryWindow*>(opened.get());
        QVERIFY(window != nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->cmdAddList->click();
        auto* code = window->findChild<QLabel*>(QStringLiteral("lblCode"));
        QVERIFY(code != nullptr);
        for (const auto& [kekv, shown] : {std::pair{1, "X"}, {2111, "2111"}}) {
            window->grid().setCurrentIndex(window->model().index(test::rowOf(*window, kekv), 0));
            QCOMPARE(code->text(), QString::fromUtf8(shown));
        }
        QVERIFY(window->close());
    }
};

QTEST_MAIN(Form43WindowTest)
#include "form43_window_qtest.moc"
