// The Form 4-3 and 4-3.1 windows of a subordinate organisation opened through the form registry: typed
// cells, "+" with every row's end remainder, and closing carries the report up to the root.
#include <QtTest>
#include <memory>

#include "app/tables/all_report_tables.h"
#include "framework/report/cells.h"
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

// The report's total line (KEKV 0, row 5) in every organisation's book, which the currency totals follow.
void addTotalLine(test::TreeScope& scope) {
    for (const char* org : {"R", "A", "B", "A1", "A2"}) {
        db::Container reports(scope.tree.reportDb(org));
        db::Table::stored(reports, "zachto")
            .insert({{"kekv", 0}, {"rad43kd1", 5}, {"cname", "Усього"}, {"lbold", true}});
    }
}

// nstr -> "ostn_c nkodval" of the organisation's Form 4-3.1 report.
std::map<std::int64_t, std::string> byRow(const std::filesystem::path& reportDb) {
    db::Container reports(reportDb);
    const db::Table form431(reports, reports::treasury::form431());
    std::map<std::int64_t, std::string> out;
    for (const db::Record& r : form431.fetch({.where = "datvz = '2026-09-30'"}))
        out[framework::report::wholeOf(r["nstr"])] =
            r["ostn_c"].decimal().toString() + " " + std::to_string(framework::report::wholeOf(r["nkodval"]));
    return out;
}

// 2111 in dollars and 2112 in euros: the total line, 2000, 2100 and 2110 take the first code below them,
// 100.00; the euros' total row 1978.
const std::map<std::int64_t, std::string> kCodesApart = {{5, "100.00 0"},    {10, "100.00 0"},
                                                         {20, "100.00 0"},   {30, "100.00 0"},
                                                         {40, "100.00 840"}, {50, "50.00 978"},
                                                         {1978, "50.00 978"}};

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

    // A subordinate's dollars in 2111 (100.00) and euros in 2112 (50.00): carried up on closing, each
    // ancestor's 2110 totals the first code below it, 100.00, and the euros have their own total row.
    void currencyCodesStayApartInTheAncestors() {
        test::TreeScope scope;
        addTotalLine(scope);
        std::unique_ptr<QWidget> opened = scope.open("4_3_kd_1");
        auto* window = qobject_cast<test::TreasuryWindow*>(opened.get());
        QVERIFY(window != nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->cmdAddList->click();
        QVERIFY(test::typeInto(*window, 2111, "nkodval", "840"));
        QVERIFY(test::typeInto(*window, 2111, "ostn_c", "100"));
        QVERIFY(test::typeInto(*window, 2112, "nkodval", "978"));
        QVERIFY(test::typeInto(*window, 2112, "ostn_c", "50"));
        window->cmdDoSum->click();
        QVERIFY(window->close());
        for (const char* org : {"A1", "A", "R"}) QVERIFY2(byRow(scope.tree.reportDb(org)) == kCodesApart, org);
    }

    // Adding the subordinates at the parent, taking them back and adding them again keeps the codes
    // apart as the subordinate has them.
    void currencyCodesStayApartWhenTheParentAdds() {
        test::TreeScope scope({}, "A");
        addTotalLine(scope);
        {
            db::Container reports(scope.tree.reportDb("A1"));
            db::Table form431(reports, reports::treasury::form431());
            for (auto [nstr, kekv, code, amount] :
                 {std::tuple{40, 2111, 840, 100}, {50, 2112, 978, 50}, {1978, 0, 978, 50}})
                form431.insert({{"datvz", db::DateText{"2026-09-30"}}, {"kpk", test::kKpk}, {"p_adi_tp", 1},
                                {"d_m", 1}, {"m_k", 1}, {"oderg", false}, {"nstr", nstr}, {"kekv", kekv},
                                {"nkodval", code}, {"ostn_c", db::Decimal(amount)}});
        }
        std::unique_ptr<QWidget> opened = scope.open("4_3_kd_1");
        auto* window = qobject_cast<test::TreasuryWindow*>(opened.get());
        QVERIFY(window != nullptr);
        window->show();
        window->cmdAddList->click();
        const std::filesystem::path parent = scope.tree.reportDb("A");
        window->do_sum_uorg(0);
        QCOMPARE(byRow(parent), kCodesApart);
        window->do_sum_uorg(1);
        QCOMPARE(byRow(parent), (std::map<std::int64_t, std::string>{{5, "0.00 0"},
                                                                     {10, "0.00 0"},
                                                                     {20, "0.00 0"},
                                                                     {30, "0.00 0"},
                                                                     {40, "0.00 840"},
                                                                     {50, "0.00 978"}}));
        window->do_sum_uorg(0);
        QCOMPARE(byRow(parent), kCodesApart);
        QVERIFY2(scope.messages->shown.empty(),
                 scope.messages->shown.empty() ? "" : scope.messages->shown.front().text.c_str());
        window->close();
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
