// The Form 4-3 and 4-3.1 windows of a subordinate organisation opened through the form registry: typed
// cells, "+" with every row's end remainder, and closing carries the report up to the root.
#include <QTest>
#include <memory>

#include <tuple>
#include <utility>

#include "app/tables/all_report_tables.h"
#include "framework/report/cells.h"
#include "reports/treasury/treasury_tables.h"
#include "shell/menu/toolbar_controller.h"
#include "treasury_tree_fixture.h"
#include "window_cells.h"

using namespace pelt;
using B = shell::menu::ToolbarButton;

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

using ByCode = std::map<std::pair<std::int64_t, std::int64_t>, std::string>;  // (nstr, nkodval): ostn_c

// The organisation's Form 4-3.1 report, one entry per row number and currency code.
ByCode byRowAndCode(const std::filesystem::path& reportDb) {
    db::Container reports(reportDb);
    const db::Table form431(reports, reports::treasury::form431());
    ByCode out;
    for (const db::Record& r : form431.fetch({.where = "datvz = '2026-09-30'"})) {
        const auto key =
            std::pair(framework::report::wholeOf(r["nstr"]), framework::report::wholeOf(r["nkodval"]));
        if (!out.emplace(key, r["ostn_c"].decimal().toString()).second) out[key] = "twice";
    }
    return out;
}

// A subordinate's stored Form 4-3.1 rows: (row, KEKV, currency code, ostn_c).
void storeForm431(const std::filesystem::path& reportDb,
                  std::initializer_list<std::tuple<int, int, int, int>> rows) {
    db::Container reports(reportDb);
    db::Table form431(reports, reports::treasury::form431());
    for (auto [nstr, kekv, code, amount] : rows) {
        db::FieldValues row = test::openedReportKey();
        row.insert(row.end(),
                   {{"nstr", nstr}, {"kekv", kekv}, {"nkodval", code}, {"ostn_c", db::Decimal(amount)}});
        form431.insert(row);
    }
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

    // The subordinate's dollars in 2111 (100.00) and euros in 2112 (50.00), carried up on closing: in each
    // ancestor the groups take the first code below them, 100.00, and the euros have their own total row.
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
        const ByCode apart = {{{5, 0}, "100.00"},    {{10, 0}, "100.00"},   {{20, 0}, "100.00"},
                              {{30, 0}, "100.00"},   {{40, 840}, "100.00"}, {{50, 978}, "50.00"},
                              {{1978, 978}, "50.00"}};
        for (const char* org : {"A1", "A", "R"})
            QVERIFY2(byRowAndCode(scope.tree.reportDb(org)) == apart, org);
        QVERIFY2(scope.messages->shown.empty(),
                 scope.messages->shown.empty() ? "" : scope.messages->shown.front().text.c_str());
    }

    // The parent adds A1 (2111 in dollars 100.00, 2112 in euros 50.00, its euro total row) and A2 (2111 in
    // euros 30.00) from the toolbar, takes them back and adds them again, in both orders of its children:
    // row 40 is held once per code, the groups take the dollars, the euros' total row is 30 + 50.
    void currencyCodesStayApartWhenTheParentAdds() {
        const ByCode added = {{{5, 0}, "100.00"},   {{10, 0}, "100.00"},   {{20, 0}, "100.00"},
                              {{30, 0}, "100.00"},  {{40, 840}, "100.00"}, {{40, 978}, "30.00"},
                              {{50, 978}, "50.00"}, {{1978, 978}, "80.00"}};
        const ByCode taken = {{{5, 0}, "0.00"},    {{10, 0}, "0.00"},   {{20, 0}, "0.00"},  {{30, 0}, "0.00"},
                              {{40, 840}, "0.00"}, {{40, 978}, "0.00"}, {{50, 978}, "0.00"}};
        for (const bool reversed : {false, true}) {
            test::TreeScope scope({}, "A");
            shell::appState().P_CHILD_NUM = 2;  // A1 and A2
            addTotalLine(scope);
            if (reversed) scope.tree.reverseChildren("A");
            storeForm431(scope.tree.reportDb("A1"),
                         {{40, 2111, 840, 100}, {50, 2112, 978, 50}, {1978, 0, 978, 50}});
            storeForm431(scope.tree.reportDb("A2"), {{40, 2111, 978, 30}});
            shell::menu::ToolbarController bars;  // outlives the window, which leaves it on closing
            std::unique_ptr<QWidget> opened = scope.open("4_3_kd_1");
            auto* window = qobject_cast<test::TreasuryWindow*>(opened.get());
            QVERIFY(window != nullptr);
            window->setToolbars(&bars);
            window->show();
            bars.activate(*window);
            window->cmdAddList->click();
            const std::filesystem::path parent = scope.tree.reportDb("A");
            QVERIFY(bars.click(B::cmdSumAll));
            QVERIFY2(byRowAndCode(parent) == added, reversed ? "reversed" : "in order");
            QVERIFY(bars.click(B::cmdMinusAll));
            QVERIFY2(byRowAndCode(parent) == taken, reversed ? "reversed" : "in order");
            QVERIFY(bars.click(B::cmdSumAll));
            QVERIFY2(byRowAndCode(parent) == added, reversed ? "reversed" : "in order");
            QVERIFY2(scope.messages->shown.empty(),
                     scope.messages->shown.empty() ? "" : scope.messages->shown.front().text.c_str());
            window->close();
        }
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

    // A refused entry in Form 4-2 is said and stored nowhere; the cursor stays on the cell it was typed
    // into, in a row near the top and one further down, whether Enter, Tab or Down left it. Leaving the
    // row code re-totals the report, and the cursor still goes where it was moved.
    void form42RefusalKeepsTheCursorOnTheCell() {
        test::TreeScope scope;
        {
            db::Container reports(scope.tree.reportDb("A1"));
            db::Table zachto = db::Table::stored(reports, "zachto");
            int row = 100;
            for (int kekv : {2111, 2112, 2120, 2210, 2220, 2230, 2240, 2250})
                zachto.insert({{"kekv", kekv}, {"rad42k", row += 10}, {"cname", "Видатки"}});
        }
        std::unique_ptr<QWidget> opened = scope.open("4_2_kd");
        auto* window = qobject_cast<test::TreasuryWindow*>(opened.get());
        QVERIFY(window != nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->cmdAddList->click();
        QCOMPARE(window->model().rowCount(), 8);
        const int ostn = test::columnOf(*window, "ostn");
        for (const int kekv : {2120, 2240})  // rows 3 and 7
            for (const Qt::Key commit : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Down}) {
                scope.messages->shown.clear();
                QVERIFY(test::typeInto(*window, kekv, "ostn", "12,345"));
                const QModelIndex cell = window->model().index(test::rowOf(*window, kekv), ostn);
                QTest::keyClick(test::editorOf(*window, cell), commit);
                QTRY_COMPARE(scope.messages->shown.size(), std::size_t{1});
                QVERIFY(scope.messages->shown.front().text.find("більше 2 знаків після коми") !=
                        std::string::npos);
                QCOMPARE(window->grid().currentIndex(), cell);
            }
        const int code = test::columnOf(*window, "nstr");
        window->grid().setCurrentIndex(window->model().index(2, code));
        QTest::keyClick(window->grid().viewport(), Qt::Key_Right);
        QCOMPARE(window->grid().currentIndex(), window->model().index(2, code + 1));
        const auto stored =
            test::storedCells(scope.tree.reportDb("A1"), reports::treasury::form42(),
                              framework::report::ReportCondition().add("kpk", test::kKpk), "kekv", "ostn");
        QCOMPARE(stored.at(2120), std::string("0.00"));
        QCOMPARE(stored.at(2240), std::string("0.00"));
        QVERIFY(window->close());
    }
};

QTEST_MAIN(Form43WindowTest)
#include "form43_window_qtest.moc"
