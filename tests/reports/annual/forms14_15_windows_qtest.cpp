// The windows of annual Forms 14 and 15 over the demo installation: closing totals and checks by the
// settings of vuz.ini, the formula button's caption, and Form 14's fund name on its print.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/tables/all_report_tables.h"
#include "framework/report/cells.h"
#include "platform/text/ini_file.h"
#include "reports/annual/form14.h"
#include "reports/annual/form15.h"
#include "reports/annual/ui/annual_form_window.h"
#include "support/demo_state.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"

using namespace pelt;
using reports::annual::ui::AnnualFormWindow;

namespace {

const framework::report::ReportIdentity kReport{.ddate = {2026, 12, 31}, .nkpk = -1, .naditp = 1};

// Finds a row by its number, since its position in the grid depends on which rows the form lists.
// Gives -1 when there is none, which the model turns into an invalid index.
int rowOf(AnnualFormWindow& w, std::int64_t nstr) {
    for (int r = 0; r < w.model().rowCount(); ++r)
        if (framework::report::wholeOf((*w.model().recordAt(r))["nstr"]) == nstr) return r;
    return -1;
}

// Finds a column by its field name, again with -1 when the form does not show that field.
int columnOf(AnnualFormWindow& w, const std::string& field) {
    for (int c = 0; c < w.model().columnCount(); ++c)
        if (w.model().column(c).field == field) return c;
    return -1;
}

}  // namespace

class Forms14And15WindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function, not before each entry of a table inside one.
    // Every function therefore starts from a fresh demo installation, while the cases looped over
    // within a function share one database.
    void init() {
        app::registerAllReportTables();
        dir_ = std::make_unique<test::TempDir>();
        test::openDemoInstallation(dir_->path());
        shell::appState().PATH_MAIN_DB = shell::appState().MAIN_DB_PATH;
    }

    // Form 15 totals on closing unless DCS_NOT is "1"; both forms total and check under FormUv 1.
    void closingTotalsAndChecksByTheSettings() {
        const struct {
            bool form15;
            const char *dcsNot, *formUv;
            bool totalled, checked;
        } cases[] = {
            {true, "0", "0", true, false},   {true, "1", "0", false, false}, {true, "1", "1", true, true},
            {false, "0", "0", false, false}, {false, "0", "1", true, true},
        };
        // Grows with each case, so the typed amounts are 100, 200 and so on up to 500. A total
        // left in the shared database by an earlier case can therefore not be taken for the one
        // expected now.
        int typed = 0;
        for (const auto& c : cases) {
            const QByteArray name =
                QByteArray(c.form15 ? "Form 15" : "Form 14") + " DCS_NOT " + c.dcsNot + " FormUv " + c.formUv;
            const auto& ini = shell::appState().lcfileini;
            QVERIFY(text::WriteFileIni(ini, "CONF", "DCS_NOT", c.dcsNot));
            QVERIFY(text::WriteFileIni(ini, "CONF", "FormUv", c.formUv));
            const reports::annual::AnnualFormDecl decl =
                c.form15 ? reports::annual::form15() : reports::annual::form14();
            const std::string amount = c.form15 ? "sumr" : "n1";
            // The typed row feeds the total row of the same form: 20 goes into 10 on Form 15, and
            // 120 into 110 on Form 14.
            const std::int64_t entered = c.form15 ? 20 : 120, total = c.form15 ? 10 : 110;
            test::ScopedMessages messages;
            // Declared before the window because the callback holds a reference to it and may be
            // called while the window closes.
            std::vector<bool> checks;
            const reports::annual::ui::AnnualWiring wiring{
                .check = [&checks](const framework::report::ReportForm&, bool runAtOnce) {
                    checks.push_back(runAtOnce);
                }};
            std::unique_ptr<QWidget> opened(
                reports::annual::ui::openAnnualForm(decl, kReport, wiring, nullptr));
            auto* window = dynamic_cast<AnnualFormWindow*>(opened.get());
            QVERIFY2(window != nullptr, name);
            window->show();
            // The rows are stored, so only the first case of each form has to list them; later
            // cases find them in place.
            if (window->model().rowCount() == 0) window->cmdAddList->click();
            if (!c.form15) window->cmdInsert->click();  // Form 14 totals the formulas its rows took
            // Totals once before typing, so that the amount read next is up to date and can differ
            // afterwards only through the totalling on close.
            window->cmdDoSum->click();
            const QString before =
                window->model().index(rowOf(*window, total), columnOf(*window, amount)).data().toString();
            QVERIFY2(
                test::typeIntoCell(window->grid(),
                                   window->model().index(rowOf(*window, entered), columnOf(*window, amount)),
                                   QString::number(++typed * 100)),
                name);
            QVERIFY2(window->close(), name);
            // Destroys the window before the table is read, so the check sees what was stored and
            // not what the grid held.
            opened.reset();

            db::Container reports(shell::reportDatabaseOf(shell::appState().DB_R_PATH));
            const db::Table table = db::Table::stored(reports, decl.form.table);
            const auto rows = table.fetch(framework::report::ReportCondition()
                                              .add("nstr", total)
                                              .add("p_adi_tp", 1)
                                              .toQuery(table.decl()));
            QVERIFY2(rows.size() == 1, name);
            const QString after =
                QString::fromStdString(framework::report::amountOf(rows[0][amount]).toString(2));
            // With totalling, the total equals the typed amount, 100 giving "100.00". Without it
            // the earlier total stays: the second case types 200 and still finds the 100.00 of the
            // first.
            QCOMPARE_EQ(after, c.totalled ? QString::number(typed * 100) + ".00" : before);
            // A checked case must call the check exactly once and with true; the other cases must
            // not call it at all.
            QCOMPARE_EQ(checks, c.checked ? std::vector<bool>{true} : std::vector<bool>{});
        }
    }

    void formulaButtonsAndTheFundName() {
        // Outlives both windows, whose wiring refers to it.
        std::vector<std::string> previews;
        const reports::annual::ui::AnnualWiring wiring{
            .preview = [&previews](const std::string& html) { previews.push_back(html); }};
        // A window reads its declaration for as long as it is open.
        const reports::annual::AnnualFormDecl form15 = reports::annual::form15();
        const reports::annual::AnnualFormDecl form14 = reports::annual::form14();
        std::unique_ptr<QWidget> fifteen(reports::annual::ui::openAnnualForm(form15, kReport, wiring, nullptr));
        auto* shortages = dynamic_cast<AnnualFormWindow*>(fifteen.get());
        QVERIFY(shortages != nullptr);
        shortages->show();
        QCOMPARE(shortages->cmdInsert->text(), QString("Взять. формул."));
        // Form 15 has no fund name field, so the accessor gives null; on Form 14 it must give a
        // visible field.
        QVERIFY(shortages->fundName() == nullptr);
        // Neither form carries anything in at the start, and "Коректувати" is shown for all programmes
        // without an operation.
        QCOMPARE(shortages->cmdE->text(), QString("Еще"));
        QVERIFY(!shortages->cmdE->isEnabled());
        QVERIFY(shortages->cmdCorrect->isVisible() && !shortages->cmdCorrect->isEnabled());

        std::unique_ptr<QWidget> fourteen(reports::annual::ui::openAnnualForm(form14, kReport, wiring, nullptr));
        auto* spending = dynamic_cast<AnnualFormWindow*>(fourteen.get());
        QVERIFY(spending != nullptr);
        spending->show();
        QCOMPARE(spending->cmdInsert->text(), QString("Взять. Формул."));
        QVERIFY(spending->fundName() != nullptr && spending->fundName()->isVisible());
        bool labelled = false;
        // The label is searched for by its text among all labels of the window, so its place in
        // the layout does not matter.
        for (const QLabel* label : spending->findChildren<QLabel*>())
            labelled = labelled || label->text() == QString("Назва фонду");
        QVERIFY(labelled);
        spending->cmdAddList->click();
        // Entered with blanks at both ends. The search below wants the name directly between two
        // tags, so it succeeds only if the print trims it.
        spending->fundName()->setText("  Фонд охорони природи ");
        spending->cmdGetRep->click();
        // Must come before the element is read: a failed comparison leaves the function, so an
        // empty list is never indexed.
        QCOMPARE(previews.size(), std::size_t{1});
        QVERIFY(previews[0].find(">Фонд охорони природи<") != std::string::npos);
    }

    // The amount column, sized while it held only zeros, grows to a typed amount.
    void typedAmountWidensItsColumn() {
        const reports::annual::AnnualFormDecl form15 = reports::annual::form15();
        std::unique_ptr<QWidget> opened(reports::annual::ui::openAnnualForm(form15, kReport, {}, nullptr));
        auto* window = dynamic_cast<AnnualFormWindow*>(opened.get());
        QVERIFY(window != nullptr);
        window->show();
        window->cmdAddList->click();
        const int column = columnOf(*window, "sumr");
        // Measured after the rows are listed and before anything is typed, which makes it the
        // width for zeros.
        const int narrow = window->grid().columnWidth(column);
        QVERIFY(test::typeIntoCell(window->grid(), window->model().index(rowOf(*window, 20), column),
                                   "123456789.25"));
        QVERIFY(window->grid().columnWidth(column) > narrow);
        // Growing is not enough: the column must also be wider than the text itself in the grid's
        // font, or the amount would be cut off.
        QVERIFY(window->grid().columnWidth(column) >
                window->grid().fontMetrics().horizontalAdvance(QString("123456789.25")));
    }

private:
    // Held by pointer so that init can replace it with a new folder for each test function.
    std::unique_ptr<test::TempDir> dir_;
};

// Supplies main with the application object that widgets need. The moc file is included after it
// because a class with Q_OBJECT defined in a source file needs its generated code in the same
// file.
QTEST_MAIN(Forms14And15WindowsTest)
#include "forms14_15_windows_qtest.moc"
