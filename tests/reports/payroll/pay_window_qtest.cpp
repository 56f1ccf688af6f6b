// Annex 5 driven like a user over an organisation tree on disk: opened from the parameter dialog, its
// rows taken from the row book, a cell typed, totalled, the subordinates' reports added, closed.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <tuple>

#include "framework/params/ui/pre_dialog.h"
#include "reports/payroll/pay_fixture.h"
#include "reports/payroll/ui/pay_window.h"
#include "schema/reference_books.h"
#include "shell/menu/toolbar_controller.h"
#include "support/grid_typing.h"

using namespace pelt;
namespace menu = pelt::shell::menu;
namespace payroll = pelt::reports::payroll;
using B = menu::ToolbarButton;

namespace {

// One value serves twice, as the CODE_SET setting and as the kvk of the programme inserted below,
// so the two agree.
constexpr std::int64_t kCodeSet = 651;
// Zero-based model columns: kPersons shows n1 and kSum shows n2, which the form numbers 3 and 4.
constexpr int kPersons = 2;
constexpr int kSum = 3;

// Organisation A gets the books and settings, while A1 and A2 get one d_5 row each, so an amount
// added later can be traced to its source. PayTree's constructor runs first, which is why tableOf
// and bookRow work in this body.
struct Annex5Tree : test::PayTree {
    Annex5Tree() {
        shell::AppState& state = shell::appState();
        state.P_CHILD_NUM = 2;
        state.setSetting("CUR_DATE", text::Date{2012, 7, 15});
        state.setSetting("CODE_SET", std::to_string(kCodeSet));
        state.setSetting("G_OR_M_BUD", std::string("0"));
        db::Table(tableOf("A", "kpk").container(), schema::kpk())
            .insert({{"kpk", test::kPayReport.nkpk}, {"ckpk", "Програма"}, {"kvk", kCodeSet}});
        db::Table(tableOf("A", "adi_tp").container(), schema::adi_tp())
            .insert({{"uid", 1}, {"cname", "Загальний фонд"}, {"tp", 1}});
        // The only book row with a formula, s2+s3, so it is the total the test follows: 150.50
        // after summing, 1400.50 after adding.
        bookRow("A", "d_5_spr",
                {{"nstr", 1}, {"kod", "1"}, {"cname", "Усього"}, {"form", "s2+s3"}, {"type_id", 1}});
        bookRow("A", "d_5_spr", {{"nstr", 2}, {"kod", "1.1"}, {"cname", "Оклади"}, {"type_id", 1}});
        bookRow("A", "d_5_spr", {{"nstr", 3}, {"kod", "1.2"}, {"cname", "Премії"}, {"type_id", 1}});
        // A1 reports row 2 only and A2 row 3 only, so a subordinate left out would show in its own
        // row.
        row("A1", "d_5", 2, {{"n1", 4}, {"n2", 1000}});
        row("A2", "d_5", 3, {{"n1", 1}, {"n2", 250}});
    }
};

// Finds a descendant widget by type and object name. A missing one ends the whole run through
// qFatal, so callers use the result without a null check.
template <class T>
T* child(QWidget& parent, const char* name) {
    auto* found = parent.findChild<T*>(name);
    if (found == nullptr) qFatal("no child %s", name);
    return found;
}

// Reads one column from top to bottom as the text the model displays, so expected values are
// written in that form, such as 150.50.
QStringList column(payroll::ui::PayWindow& window, int c) {
    QStringList out;
    for (int r = 0; r < window.model().rowCount(); ++r)
        out << window.model().data(window.model().index(r, c)).toString();
    return out;
}

// QVERIFY returns only from this helper: a refused typing marks the test failed, and the caller
// still goes on to its next step.
void type(payroll::ui::PayWindow& window, int row, int c, const QString& text) {
    QVERIFY(test::typeIntoCell(window.grid(), window.model().index(row, c), text));
}

}  // namespace

class PayWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Takes one report through its life in a fixed order, each step building on the rows and
    // amounts left by the one before.
    void annex5FromTheDialogToClosing() {
        // Declaration order matters: locals are destroyed in reverse, so the dialog goes before
        // the window its callback fills, and the window before the toolbars and the tree it works
        // on.
        Annex5Tree tree;
        menu::ToolbarController bars;
        std::unique_ptr<payroll::ui::PayWindow> window;
        std::unique_ptr<QDialog> dialog(framework::params::openPreForm(
            {menu::text("d_5"), menu::text("Додаток 5"), menu::number(0), menu::logical(true)},
            [&](const framework::params::ReportOpening& o) {
                const auto id = payroll::payIdentity(o.args);
                // A failure here leaves only the lambda, with window still null; the null check
                // after the click on cmdOk then stops the test.
                QVERIFY(id.has_value());
                window = std::make_unique<payroll::ui::PayWindow>(
                    std::make_unique<payroll::PayReport>(payroll::payDeclaration(o.window), *id,
                                                         framework::report::currentEnv(shell::appState()),
                                                         framework::report::currentPlaces(shell::appState())),
                    payroll::ui::PayActions{});
                window->setToolbars(&bars);
                window->show();
                bars.activate(*window);
            },
            nullptr));
        QVERIFY(dialog != nullptr);
        auto* kpk = child<QComboBox>(*dialog, "cboKpk");
        // MatchContains finds the entry by the number alone, whatever else its text holds.
        kpk->setCurrentIndex(kpk->findText(QString::number(test::kPayReport.nkpk), Qt::MatchContains));
        child<QComboBox>(*dialog, "cboAdiTp")->setCurrentIndex(0);
        // Has to be the date under which the rows of A1 and A2 are stored, or the later adding
        // would find nothing. It is not CUR_DATE, which is 15/07/2012.
        child<QLineEdit>(*dialog, "txtDate")->setText("30/06/2012");
        child<QPushButton>(*dialog, "cmdOk")->click();
        QVERIFY(window != nullptr);
        QCOMPARE(window->form().identity().nkpk, test::kPayReport.nkpk);
        // Opening creates no rows, although the row book already has three; cmdAddList brings them
        // in.
        QCOMPARE(window->model().rowCount(), 0);

        window->cmdAddList->click();
        // Three rows come from the book and ten are the form's own, starting at index 3.
        QCOMPARE(window->model().rowCount(), 13);
        QCOMPARE(column(*window, 0).mid(0, 3), (QStringList{"1", "1.1", "1.2"}));
        QCOMPARE(window->model().data(window->model().index(3, 1)).toString(),
                 QString("Призначено на 2012 рік"));
        // Column 3 of a fixed row of section 3 takes no typing; its column 4 does.
        QVERIFY(!test::typeIntoCell(window->grid(), window->model().index(3, kPersons), "5"));
        // Index 3 lies outside s2+s3, so this 7 must not show in the total, which would otherwise
        // be 157.50.
        type(*window, 3, kSum, "7");
        type(*window, 1, kSum, "100");
        // A decimal comma is accepted: 50,5 reads back as 50.50.
        type(*window, 2, kSum, "50,5");
        window->cmdDoSum->click();
        // Index 0 is book row 1, whose s2+s3 gives 100 + 50.5.
        QCOMPARE(column(*window, kSum).mid(0, 3), (QStringList{"150.50", "100.00", "50.50"}));

        // The explanation typed is stored in every row of the report.
        window->boxes().front()->setFocus();
        QTest::keyClicks(window->boxes().front(), "OK 2012");
        // The count is checked first, because the loop below would pass on an empty table.
        QCOMPARE(tree.cells("A", "d_5", {"n2"}).size(), std::size_t{13});
        for (const db::Record& r : tree.tableOf("A", "d_5").fetch())
            QCOMPARE(QString::fromStdString(std::string(r["vid1"].text())), QString("OK 2012"));

        // Adding keeps A's own amounts: 100 + 1000 = 1100 and 50.5 + 250 = 300.50, and row 1 is
        // totalled anew to 1400.50.
        QVERIFY(bars.click(B::cmdSumAll));
        QCOMPARE(column(*window, kSum).mid(0, 3), (QStringList{"1400.50", "1100.00", "300.50"}));
        // Nothing was typed into this column, so it shows the subordinates' 4 and 1 alone.
        QCOMPARE(column(*window, kPersons).mid(1, 2), (QStringList{"4.00", "1.00"}));
        QVERIFY(bars.switches().isEnabled(B::cmdMinusAll));

        // Closing carries nothing up.
        QVERIFY(window->close());
        QVERIFY(tree.cells("R", "d_5", {"n2"}).empty());
        QVERIFY(tree.messages->shown.empty());
    }

    // The toolbar's adding where A1 and A2 hold only the report of 31/03/2012 says so. Annex 5 totals its own
    // rows (row 1 = 100 + 50.5); the breakdown, whose adding never totals, leaves f1 = f2 + f3 as it was and
    // says only that there is nothing to add.
    void addingWithoutASubordinatesReportSaysSo() {
        const std::string nothing =
            "Жодна з підзвітних організацій не має цього звіту за 30/06/2012, тож додавати нічого.";
        // Each case is one form taken through the same steps. The columns typed and total differ
        // for raz1, where the amounts go into one column and a total would appear in another.
        const struct {
            const char* form;
            const char* table;
            const char* book;
            std::vector<db::FieldValues> bookRows;
            int typed;  // the column of the two amounts typed into rows 1 and 2
            int total;  // the column read back on rows 0 to 2
            QStringList shown;
            std::string said;
        } cases[] = {
            {"d_5",
             "d_5",
             "d_5_spr",
             {{{"nstr", 1}, {"kod", "1"}, {"cname", "Усього"}, {"form", "s2+s3"}, {"type_id", 1}},
              {{"nstr", 2}, {"kod", "1.1"}, {"cname", "Оклади"}, {"type_id", 1}},
              {{"nstr", 3}, {"kod", "1.2"}, {"cname", "Премії"}, {"type_id", 1}}},
             kSum,
             kSum,
             {"150.50", "100.00", "50.50"},
             nothing + " Звіт підсумовано з власних рядків."},
            {"raz1",
             "roz1",
             "roz1_spr",
             {{{"nstr", 1}, {"cname", "Рядок"}},
              {{"nstr", 2}, {"cname", "Рядок"}},
              {{"nstr", 3}, {"cname", "Рядок"}}},
             3,
             2,
             {"0.00", "0.00", "0.00"},
             nothing},
        };
        for (const auto& c : cases) {
            // A new tree for each case keeps the rows and messages of one form out of the other;
            // being declared first, it also outlives the window.
            test::PayTree tree;
            for (const db::FieldValues& row : c.bookRows) tree.bookRow("A", c.book, row);
            // Has the same nkpk and naditp as the open report, so the date alone keeps this row
            // from being added.
            const framework::report::ReportIdentity march{
                .ddate = {2012, 3, 31}, .nkpk = test::kPayReport.nkpk, .naditp = test::kPayReport.naditp};
            tree.row("A1", c.table, 2, {}, march);
            menu::ToolbarController bars;
            payroll::ui::PayWindow window(
                std::make_unique<payroll::PayReport>(payroll::payDeclaration(c.form), test::kPayReport,
                                                     framework::report::currentEnv(shell::appState()),
                                                     framework::report::currentPlaces(shell::appState())),
                payroll::ui::PayActions{});
            window.setToolbars(&bars);
            window.show();
            bars.activate(window);
            window.cmdAddList->click();
            type(window, 1, c.typed, "100");
            type(window, 2, c.typed, "50,5");
            // Drops whatever listing and typing may have said, so the count below belongs to the
            // click alone.
            tree.messages->shown.clear();

            QVERIFY(bars.click(B::cmdSumAll));
            // For raz1, totalling by f1 = f2 + f3 would have put 100.00 at index 1 instead of
            // 0.00.
            QCOMPARE(column(window, c.total).mid(0, 3), c.shown);
            QCOMPARE(tree.messages->shown.size(), std::size_t{1});
            QCOMPARE(tree.messages->shown.front().text, c.said);
            // Finding nothing leaves the button enabled. The form name in the failure text tells
            // which case broke.
            QVERIFY2(bars.switches().isEnabled(B::cmdSumAll), c.form);
        }
    }

    void theBreakdownFillsItsListAndStandsOnRow50() {
        test::PayTree tree;
        // Row 50 sits between two others, so landing on index 1 cannot be mistaken for going to
        // the first or the last row.
        for (std::int64_t n : {10, 50, 60}) tree.bookRow("A", "roz1_spr", {{"nstr", n}, {"cname", "Рядок"}});
        payroll::ui::PayWindow window(
            std::make_unique<payroll::PayReport>(payroll::payDeclaration("raz1"), test::kPayReport,
                                                 framework::report::ReportEnv{},
                                                 framework::report::currentPlaces(shell::appState())),
            payroll::ui::PayActions{});
        window.show();
        window.cmdAddList->click();
        // The list holds the three book rows and nothing more, unlike annex 5 with its fixed ones.
        QCOMPARE(window.model().rowCount(), 3);
        QCOMPARE(window.grid().currentIndex().row(), 1);
        // The KPK label names the report's programme; the breakdown's code label stays empty.
        QCOMPARE(child<QLabel>(window, "lblKpk")->text(), QStringLiteral("6511010"));
        QCOMPARE(child<QLabel>(window, "lblCode")->text(), QString());
        QVERIFY(tree.messages->shown.empty());
    }

    // The sum button leaves the headcount report on its last row's total and the breakdown on its first row.
    void theSumButtonLeavesHeadcountOnItsLastTotal() {
        test::PayTree tree;
        // Both books hold three rows, so the last one is at index 2.
        for (const char* book : {"ch1_spr", "roz1_spr"})
            for (std::int64_t n : {1, 2, 3}) tree.bookRow("A", book, {{"nstr", n}, {"cname", "Рядок"}});
        // Each entry holds a form and the grid row and column expected after summing. The first
        // fixes the element type as tuple<const char*, int, int>, which lets the second be plain
        // braces.
        for (const auto& [form, row, column] : {std::tuple{"ch1", 2, 11}, {"raz1", 0, 0}}) {
            payroll::ui::PayWindow window(
                std::make_unique<payroll::PayReport>(payroll::payDeclaration(form), test::kPayReport,
                                                     framework::report::ReportEnv{},
                                                     framework::report::currentPlaces(shell::appState())),
                payroll::ui::PayActions{});
            window.show();
            window.cmdAddList->click();
            window.cmdDoSum->click();
            QCOMPARE(window.grid().currentIndex().row(), row);
            QCOMPARE(window.grid().currentIndex().column(), column);
        }
        QVERIFY(tree.messages->shown.empty());
    }

    // Annex 5.1's estimate boxes follow the current row; a typed amount goes into every row.
    void annex51BoxesShowTheCurrentRowsAmounts() {
        test::PayTree tree;
        // Stored before the window is built, so it opens with both rows. Row 1 leaves sum2 unset
        // and row 2 leaves sum3 unset; those boxes show 0.00.
        tree.row("A", "d_5_1", 1, {{"sum1", 100}, {"sum3", 7}});
        tree.row("A", "d_5_1", 2, {{"sum1", 200}, {"sum2", 50}});
        payroll::ui::PayWindow window(
            std::make_unique<payroll::PayReport>(payroll::payDeclaration("d_5_1"), test::kPayReport,
                                                 framework::report::ReportEnv{},
                                                 framework::report::currentPlaces(shell::appState())),
            payroll::ui::PayActions{});
        window.show();
        QCOMPARE(window.boxes().size(), std::size_t{3});
        // Reads the boxes afresh at each call, in the order sum1, sum2, sum3.
        const auto texts = [&] {
            QStringList out;
            for (QLineEdit* box : window.boxes()) out << box->text();
            return out;
        };
        window.grid().setCurrentIndex(window.model().index(0, 0));
        QCOMPARE(texts(), (QStringList{"100.00", "0.00", "7.00"}));
        window.grid().setCurrentIndex(window.model().index(1, 0));
        QCOMPARE(texts(), (QStringList{"200.00", "50.00", "0.00"}));
        window.boxes()[1]->setFocus();
        // Selecting everything makes the typing replace 50.00 instead of being inserted into it.
        window.boxes()[1]->selectAll();
        QTest::keyClicks(window.boxes()[1], "12,5");
        // The current row is row 2, yet row 1, where sum2 was unset, gets 12.50 as well.
        QCOMPARE(tree.cells("A", "d_5_1", {"sum2"}), (test::Cells{{1, "12.50"}, {2, "12.50"}}));
        QVERIFY(tree.messages->shown.empty());
    }
};

// Supplies main with a QApplication. The .moc file is included after it because the Q_OBJECT class
// is defined in this .cpp.
QTEST_MAIN(PayWindowTest)
#include "pay_window_qtest.moc"
