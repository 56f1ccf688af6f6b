// Form 5 opened through the parameter dialog: both parts listed from the installed book, an amount
// typed on the second page, totalled by the book's formulas, and the report stored when closed.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "framework/params/ui/pre_dialog.h"
#include "framework/report/cells.h"
#include "framework/two_part/ui/two_part_window.h"
#include "reports/annual/form5.h"
#include "reports/annual/ui/annual_two_part_window.h"
#include "schema/report_schema.h"
#include "support/demo_state.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"

using namespace pelt;
using framework::two_part::ui::TwoPartWindow;
namespace menu = shell::menu;

namespace {

// Finds a row by its number, since its place in the grid depends on what the book lists; gives -1
// when the page has no such row.
int rowOf(TwoPartWindow& w, std::size_t page, std::int64_t nstr) {
    for (int row = 0; row < w.model(page).rowCount(); ++row)
        if (framework::report::wholeOf((*w.model(page).recordAt(row))["nstr"]) == nstr) return row;
    return -1;
}

// Columns are found by the name of the stored field, whatever their order or heading; -1 when
// there is none.
int columnOf(TwoPartWindow& w, std::size_t page, const std::string& field) {
    for (int c = 0; c < w.model(page).columnCount(); ++c)
        if (w.model(page).column(c).field == field) return c;
    return -1;
}

QString cell(TwoPartWindow& w, std::size_t page, std::int64_t nstr, const std::string& field) {
    return w.model(page).index(rowOf(w, page, nstr), columnOf(w, page, field)).data().toString();
}

// Types into a grid cell of the page shown.
bool type(TwoPartWindow& w, std::size_t page, std::int64_t nstr, const std::string& field,
          const QString& text) {
    return test::typeIntoCell(w.grid(page),
                              w.model(page).index(rowOf(w, page, nstr), columnOf(w, page, field)), text);
}

}  // namespace

class Form5WindowTest : public QObject {
    Q_OBJECT
private slots:
    void listedEditedTotalledAndClosed() {
        test::TempDir dir;
        test::openDemoInstallation(dir.path());
        shell::appState().PATH_MAIN_DB = shell::appState().MAIN_DB_PATH;
        test::ScopedMessages messages;
        const reports::annual::AnnualTwoPartDecl decl = reports::annual::form5();
        // decl and opened are declared before the dialog because its callback refers to both.
        // Locals are destroyed in reverse order, so the dialog goes first.
        std::unique_ptr<QWidget> opened;
        std::unique_ptr<QDialog> dialog(framework::params::openPreForm(
            {menu::text("d_14y_1"), menu::text("Форма №5 - перша частина"), menu::number(1),
             menu::logical(true), menu::text("1")},
            [&](const framework::params::ReportOpening& o) {
                QCOMPARE(QString::fromStdString(o.window), QString("d_14y_1"));
                const auto id = reports::annual::ui::annualIdentity(o.args);
                // A failed check in here leaves only the callback. opened then stays empty, and
                // the check of window below ends the test.
                QVERIFY(id.has_value());
                opened.reset(reports::annual::ui::openAnnualTwoPart(decl, *id, {}, nullptr));
            },
            nullptr));
        QVERIFY(dialog != nullptr);
        dialog->findChild<QLineEdit*>("txtDate")->setText("31/12/2026");
        // The callback has run by the time click() returns, so opened can be read on the next
        // line.
        dialog->findChild<QPushButton*>("cmdOk")->click();
        auto* window = dynamic_cast<TwoPartWindow*>(opened.get());
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QString("про рух необоротних активів - Форма №5"));
        QCOMPARE(window->report().identity().nkpk, std::int64_t{-1});
        window->show();

        // One click lists both parts, 7 and 18 rows, from the installed book.
        window->cmdAddList->click();
        QCOMPARE(window->model(0).rowCount(), 7);
        QCOMPARE(window->model(1).rowCount(), 18);
        QCOMPARE(window->pages().tabText(1), QString("Вторая часть"));

        // Typing goes to the grid of the page shown, so the page has to be switched before its
        // cells are filled.
        window->pages().setCurrentIndex(1);
        QVERIFY(type(*window, 1, 611, "sum", "100"));
        // A decimal comma is accepted: 25,5 is read as 25.50.
        QVERIFY(type(*window, 1, 630, "sum", "25,5"));
        QVERIFY(type(*window, 1, 721, "sum", "40"));
        window->pages().setCurrentIndex(0);
        QVERIFY(type(*window, 0, 10, "sum_b", "1000"));
        QVERIFY(type(*window, 0, 110, "sum_b", "300"));
        window->cmdDoSum->click();
        // Row 601 is 100 + 25.50 from rows 611 and 630, row 700 repeats the 40 of row 721, and row
        // 200 of the first part is 1000 - 300 = 700.
        QCOMPARE(cell(*window, 1, 601, "sum"), QString("125.50"));
        QCOMPARE(cell(*window, 1, 700, "sum"), QString("40.00"));
        QCOMPARE(cell(*window, 0, 200, "sum_b"), QString("700.00"));
        QVERIFY(messages->shown.empty());

        // Closing is what stores the report. The window is then destroyed before the report
        // database is opened anew, so the sum below is read from what was stored.
        QVERIFY(window->close());
        opened.reset();
        db::Container reports(shell::reportDatabaseOf(shell::appState().DB_R_PATH));
        const db::Table second(reports, *schema::reportSchema().find("form_dod14y_2"));
        // Typed and computed rows together: 100 + 25.50 + 40 typed, 125.50 + 40 computed, 331.00
        // in all.
        QCOMPARE(second.sum("sum").toString(), std::string("331.00"));
    }
};

// The test class uses Q_OBJECT inside a source file, so the .moc include has to follow it, or its
// meta-object would be undefined at link time.
QTEST_MAIN(Form5WindowTest)
#include "form5_window_qtest.moc"
