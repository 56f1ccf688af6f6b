// The annual windows over the demo installation: Form 5 opened through the parameter dialog, both parts
// listed from the installed book, an amount typed on the second page, totalled, printed and stored when
// closed; Form 9 listed from zachto for the organisation's budget kind, totalled by its book and printed.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/tables/all_report_tables.h"
#include "framework/params/ui/pre_dialog.h"
#include "framework/report/cells.h"
#include "framework/two_part/ui/two_part_window.h"
#include "platform/db/schema_sync.h"
#include "platform/text/ini_file.h"
#include "reports/annexes/ui/annex_window.h"
#include "reports/annual/balance_annexes.h"
#include "reports/annual/form5.h"
#include "reports/annual/form9.h"
#include "reports/annual/older_annexes.h"
#include "reports/annual/part_prints.h"
#include "reports/annual/second_parts.h"
#include "reports/annual/ui/annex_header_window.h"
#include "reports/annual/ui/annual_form_window.h"
#include "reports/annual/ui/annual_two_part_window.h"
#include "reports/annual/ui/operation_lists_dialog.h"
#include "schema/report_schema.h"
#include "shell/menu/toolbar_controller.h"
#include "support/demo_state.h"
#include "support/grid_typing.h"
#include "support/pre_dialog_typing.h"
#include "support/recording_messages.h"

using namespace pelt;
using framework::two_part::ui::TwoPartWindow;
namespace menu = shell::menu;

namespace {

// Finds a row by its code, since its position depends on what was listed. The code is read from
// the record and not from the text shown. Gives -1 when the page has no such row.
int rowOf(TwoPartWindow& w, std::size_t page, std::int64_t nstr) {
    for (int row = 0; row < w.model(page).rowCount(); ++row)
        if (framework::report::wholeOf((*w.model(page).recordAt(row))["nstr"]) == nstr) return row;
    return -1;
}

// Looks the column up by its field name, so the tests do not depend on the order of the grid's
// columns; -1 when the page has no such field.
int columnOf(TwoPartWindow& w, std::size_t page, const std::string& field) {
    for (int c = 0; c < w.model(page).columnCount(); ++c)
        if (w.model(page).column(c).field == field) return c;
    return -1;
}

// Returns the text as the grid shows it, so expected amounts are written with two decimals, like
// "125.50".
QString cell(TwoPartWindow& w, std::size_t page, std::int64_t nstr, const std::string& field) {
    return w.model(page).index(rowOf(w, page, nstr), columnOf(w, page, field)).data().toString();
}

// Types into a grid cell of the page shown.
bool type(TwoPartWindow& w, std::size_t page, std::int64_t nstr, const std::string& field,
          const QString& text) {
    return test::typeIntoCell(w.grid(page),
                              w.model(page).index(rowOf(w, page, nstr), columnOf(w, page, field)), text);
}

// Form 5 of 31/12/2026 opened through its parameter dialog.
QWidget* openForm5(const reports::annual::AnnualTwoPartDecl& decl,
                   const reports::annual::ui::AnnualWiring& wiring) {
    // Set from inside the callback below and still null if the dialog never opened the report, so
    // callers test the result. The window is created without a parent and belongs to the caller.
    QWidget* opened = nullptr;
    std::unique_ptr<QDialog> dialog(framework::params::openPreForm(
        {menu::text("d_14y_1"), menu::text("Форма №5 - перша частина"), menu::number(1), menu::logical(true),
         menu::text("1")},
        [&](const framework::params::ReportOpening& o) {
            // A failed check here returns from the callback alone. The test goes on with a null
            // window and is stopped by the caller's own check.
            QCOMPARE(QString::fromStdString(o.window), QString("d_14y_1"));
            // The arguments of the menu item, completed by the dialog, become the report's
            // identity; arguments that do not form one give an empty optional.
            const auto id = reports::annual::ui::annualIdentity(o.args);
            QVERIFY(id.has_value());
            opened = reports::annual::ui::openAnnualTwoPart(decl, *id, wiring, nullptr);
        },
        nullptr));
    if (dialog == nullptr) return nullptr;
    // The callback has to run within this call: opened is returned on the next line, and the
    // dialog is destroyed with this function.
    test::typeDateAndOk(*dialog, QStringLiteral("31122026"));
    return opened;
}

// Form 5 opened on the demo without checks or previews, its toolbar given.
std::unique_ptr<QWidget> openBareForm5(const reports::annual::AnnualTwoPartDecl& decl,
                                       menu::ToolbarController& bars) {
    // Check and preview are given as functions that do nothing, so commands that call them can run
    // without opening further windows.
    std::unique_ptr<QWidget> opened(
        openForm5(decl, {.check = [](const framework::report::ReportForm&, bool) {},
                         .preview = [](const std::string&) {}}));
    // If the opening failed the cast gives null and the toolbar is left alone; the null pointer is
    // still returned for the caller to report.
    if (auto* window = dynamic_cast<TwoPartWindow*>(opened.get())) {
        window->setToolbars(&bars);
        window->show();
    }
    return opened;
}

}  // namespace

// Qt Test runs each private slot as a test of its own. The slots share shell::appState(), which
// belongs to the whole process, so each one that needs the demo opens it in its own TempDir before
// touching any window.
class AnnualWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void listedEditedTotalledAndClosed() {
        test::TempDir dir;
        test::openDemoInstallation(dir.path());
        // Copied after the demo is open, so that the path taken is the demo's. The tests that list
        // rows from an installed book all set it.
        shell::appState().PATH_MAIN_DB = shell::appState().MAIN_DB_PATH;
        // Collects the program's messages instead of showing them, so the test can count and read
        // them and no dialog waits for a click.
        test::ScopedMessages messages;
        const reports::annual::AnnualTwoPartDecl decl = reports::annual::form5();
        // Both lists are captured by reference in the wiring, so they are declared before the
        // window and outlive it, closing included.
        std::vector<std::string> previews;
        std::vector<std::string> checked;  // the tables the check window was opened for at once
        const reports::annual::ui::AnnualWiring wiring{
            .check =
                [&checked](const framework::report::ReportForm& form, bool runAtOnce) {
                    // Only openings that run the check at once are noted; one that merely shows
                    // the check window leaves no trace here.
                    if (runAtOnce) checked.push_back(form.decl().vuz_name);
                },
            .preview = [&previews](const std::string& html) { previews.push_back(html); }};
        std::unique_ptr<QWidget> opened(openForm5(decl, wiring));
        auto* window = dynamic_cast<TwoPartWindow*>(opened.get());
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QString("про рух необоротних активів - Форма №5"));
        QCOMPARE(window->report().identity().nkpk, std::int64_t{-1});
        window->show();

        // One click lists both parts, the hidden page as well: seven rows in part 1 and eighteen
        // in part 2.
        window->cmdAddList->click();
        QCOMPARE(window->model(0).rowCount(), 7);
        QCOMPARE(window->model(1).rowCount(), 18);
        QCOMPARE(window->pages().tabText(1), QString("Вторая часть"));

        // The page is brought to the front first, because the typing goes through the grid that is
        // shown.
        window->pages().setCurrentIndex(1);
        QVERIFY(type(*window, 1, 611, "sum", "100"));
        // Typed with a decimal comma; the total further down shows it was read as 25.50.
        QVERIFY(type(*window, 1, 630, "sum", "25,5"));
        QVERIFY(type(*window, 1, 721, "sum", "40"));
        window->pages().setCurrentIndex(0);
        QVERIFY(type(*window, 0, 10, "sum_b", "1000"));
        QVERIFY(type(*window, 0, 110, "sum_b", "300"));
        // Pressed while the first page is shown, yet it totals both. On part 2, 601 = 100 + 25.50
        // = 125.50 and 700 = 40; on part 1, row 200 takes row 10 less row 110, 1000 - 300 = 700.
        window->cmdDoSum->click();
        QCOMPARE(cell(*window, 1, 601, "sum"), QString("125.50"));
        QCOMPARE(cell(*window, 1, 700, "sum"), QString("40.00"));
        QCOMPARE(cell(*window, 0, 200, "sum_b"), QString("700.00"));
        QVERIFY(messages->shown.empty());

        window->cmdGetRep->click();  // both parts, in preview
        // One preview per part, in the order of the parts; the sheet below adds two more, so its
        // second part is previews[3].
        QCOMPARE(previews.size(), std::size_t{2});
        QVERIFY(previews[0].find("(форма №5) (річна)") != std::string::npos);
        // The report of 31/12/2026 is headed with the day after it, so both the month and the year
        // change.
        QVERIFY(previews[0].find("на 1 Січня 2027 року") != std::string::npos);
        QVERIFY(previews[1].find("125.50") != std::string::npos);
        window->cmdSvTotalStr->click();  // the demo subordinates' sheet of both parts, empty rows left out
        QCOMPARE(previews.size(), std::size_t{4});
        // The second of the two messages is the question about empty rows. No answer was queued
        // for it, and the sheet is made without them.
        QCOMPARE(messages->shown.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(messages->shown[1].text), QString("Печатать пустыe строки?"));
        QVERIFY(previews[3].find("частина 2") != std::string::npos);
        messages->shown.clear();

        QVERIFY(window->close());  // the demo's vuz.ini asks for the check on closing
        // Closing a window of two parts asks for one check, under the table of the first part.
        QCOMPARE(checked, std::vector<std::string>{"form_dod14y_1"});
        // The window is destroyed before the database is opened again, so the sum below is read
        // from what was stored and not from an open grid.
        opened.reset();
        db::Container reports(shell::reportDatabaseOf(shell::appState().DB_R_PATH));
        const db::Table second(reports, *schema::reportSchema().find("form_dod14y_2"));
        // The totals are stored as rows too and count in the sum: 100 + 25.50 + 40 typed, 125.50
        // in row 601 and 40 in row 700 make 331.00.
        QCOMPARE(second.sum("sum").toString(), std::string("331.00"));
    }

    // The toolbar's adding where no demo subordinate holds either part of Form 5 of 31/12/2026 says so and
    // totals both parts: 601 = 611 + 630 = 100 + 25.5, and row 200 takes 700 from rows 10 and 110 (1000 and
    // 300) as the sum button gives it. The button stays on.
    void addingWithoutASubordinatesReportSaysSoAndTotals() {
        test::TempDir dir;
        test::openDemoInstallation(dir.path());
        shell::appState().PATH_MAIN_DB = shell::appState().MAIN_DB_PATH;
        test::ScopedMessages messages;
        const reports::annual::AnnualTwoPartDecl decl = reports::annual::form5();
        menu::ToolbarController bars;
        std::unique_ptr<QWidget> opened = openBareForm5(decl, bars);
        auto* window = dynamic_cast<TwoPartWindow*>(opened.get());
        QVERIFY(window != nullptr);
        // Makes this window the one the toolbar acts on; without it the click below would have no
        // window to reach.
        bars.activate(*window);
        window->cmdAddList->click();
        window->pages().setCurrentIndex(1);
        QVERIFY(type(*window, 1, 611, "sum", "100"));
        QVERIFY(type(*window, 1, 630, "sum", "25,5"));
        window->pages().setCurrentIndex(0);
        QVERIFY(type(*window, 0, 10, "sum_b", "1000"));
        QVERIFY(type(*window, 0, 110, "sum_b", "300"));
        // Cleared after the typing, so the single message counted below can only come from the
        // toolbar's command.
        messages->shown.clear();

        QVERIFY(bars.click(menu::ToolbarButton::cmdSumAll));
        QCOMPARE(messages->shown.size(), std::size_t{1});
        QCOMPARE(messages->shown.front().text,
                 std::string("Жодна з підзвітних організацій не має цього звіту за 31/12/2026, тож додавати "
                             "нічого. Звіт підсумовано з власних рядків."));
        QCOMPARE(cell(*window, 1, 601, "sum"), QString("125.50"));
        QCOMPARE(cell(*window, 0, 200, "sum_b"), QString("700.00"));
        QVERIFY(bars.switches().isEnabled(menu::ToolbarButton::cmdSumAll));
    }

    void codeListsStoredOnOkOnly() {
        test::TempDir dir;
        const auto ini = dir.path() / "vuz.ini";
        using reports::annual::ui::OperationListsDialog;
        {
            // Each dialog lives in its own block and is gone before the file is read or the next
            // dialog opens, so nothing passes between them except through the file.
            OperationListsDialog dialog(reports::annual::form5Lists(), ini);
            QCOMPARE(dialog.boxes().size(), std::size_t{13});
            QStringList items;  // the part's item numbers tell the three lists "( по ОС)" apart
            // Picks the item numbers out of all the labels by their shape, three characters with a
            // point, such as "1.1". There are eleven of them for thirteen boxes.
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                if (label->text().contains('.') && label->text().size() == 3) items << label->text();
            QCOMPARE(items, (QStringList{"1.1", "1.2", "1.3", "1.5", "1.6", "1.7", "2.1", "2.2", "2.3", "2.5",
                                         "1.9"}));
            dialog.boxes()[0]->setText("12,15");
            dialog.reject();  // Esc: nothing stored, the section stays absent
        }
        // The key must be absent, not empty. After OK the same key exists with an empty text, and
        // the two cases are told apart by the optional.
        QVERIFY(!text::ReadFileIni(ini, "form5", "edit1").has_value());
        {
            OperationListsDialog dialog(reports::annual::form5Lists(), ini);
            // Box 12 is stored as edit13, as the keys count from one. The blanks at the ends are
            // trimmed, the one inside stays, and the letter is kept, so the text is not checked
            // for being a list of numbers.
            dialog.boxes()[12]->setText(" 7, x ");
            // OK stores the untouched boxes as well, which is why edit1 is read back as an empty
            // text and not as 12,15 from the rejected dialog.
            dialog.findChild<QPushButton*>("ok")->click();
        }
        QCOMPARE(QString::fromStdString(*text::ReadFileIni(ini, "form5", "edit13")), QString("7, x"));
        QCOMPARE(QString::fromStdString(*text::ReadFileIni(ini, "form5", "edit1")), QString(""));
        OperationListsDialog reread(reports::annual::form5Lists(), ini);
        QCOMPARE(reread.boxes()[12]->text(), QString("7, x"));
    }

    void form9ListedForTheBudgetKindAndTotalled() {
        app::registerAllReportTables();
        test::TempDir dir;
        test::openDemoInstallation(dir.path());
        shell::appState().PATH_MAIN_DB = shell::appState().MAIN_DB_PATH;
        test::ScopedMessages messages;
        const reports::annual::AnnualFormDecl decl = reports::annual::form9();
        std::vector<std::string> previews;
        std::vector<std::string> checked;
        const reports::annual::ui::AnnualWiring wiring{
            .check =
                [&checked](const framework::report::ReportForm& form, bool runAtOnce) {
                    if (runAtOnce) checked.push_back(form.decl().vuz_name);
                },
            .preview = [&previews](const std::string& html) { previews.push_back(html); }};
        // Opened straight from an identity, without the parameter dialog; the window belongs to
        // the test, as no parent is given.
        std::unique_ptr<QWidget> opened(reports::annual::ui::openAnnualForm(
            decl, {.ddate = {2026, 12, 31}, .nkpk = -1, .naditp = 1}, wiring, nullptr));
        auto* window = dynamic_cast<reports::annual::ui::AnnualFormWindow*>(opened.get());
        QVERIFY(window != nullptr);
        window->show();
        window->cmdAddList->click();
        QCOMPARE(window->model().rowCount(), 22);
        // Gives "(none)" when the row or the field is not there, so that the blank expected of a
        // heading row cannot be mistaken for a row that was never listed.
        const auto shown = [&](std::int64_t nstr, const char* field) {
            for (int r = 0; r < window->model().rowCount(); ++r)
                if (framework::report::wholeOf((*window->model().recordAt(r))["nstr"]) == nstr)
                    for (int c = 0; c < window->model().columnCount(); ++c)
                        if (window->model().column(c).field == field)
                            return window->model().index(r, c).data().toString();
            return QString("(none)");
        };
        // The heading rows do hold the codes 99 and 399, by which they are found here; the grid
        // only shows them blank.
        QCOMPARE(shown(99, "nstr"), QString());  // the heading rows show no code
        QCOMPARE(shown(399, "nstr"), QString());
        QCOMPARE(shown(99, "now_y"), QString());  // nor amounts they do not hold
        QCOMPARE(shown(100, "nstr"), QString("100"));
        // An ordinary row shows a zero amount as 0.00, unlike the headings, whose amounts stay
        // blank.
        QCOMPARE(shown(100, "now_y"), QString("0.00"));
        QCOMPARE(shown(100, "cname"), QString("Доходи за рахунок власних надходжень - усього"));
        const auto column = [&](const char* field) {
            for (int c = 0; c < window->model().columnCount(); ++c)
                if (window->model().column(c).field == field) return c;
            return -1;
        };
        const auto rowOf = [&](std::int64_t nstr) {
            for (int r = 0; r < window->model().rowCount(); ++r)
                if (framework::report::wholeOf((*window->model().recordAt(r))["nstr"]) == nstr) return r;
            return -1;
        };
        // Four amounts are typed and the sums follow from them: 100 = 10 + 5, 410 = 7, 400 = 7 +
        // 3. Row 90 is left untouched, so 900 = 0 + 15 - 10 = 5.
        for (auto [nstr, text] : {std::pair{110, "10"}, {120, "5"}, {420, "7"}, {490, "3"}})
            QVERIFY(test::typeIntoCell(window->grid(), window->model().index(rowOf(nstr), column("now_y")),
                                       text));
        window->cmdDoSum->click();
        const auto now = [&](std::int64_t nstr) {
            return window->model().index(rowOf(nstr), column("now_y")).data().toString();
        };
        QCOMPARE(now(100), QString("15.00"));
        QCOMPARE(now(410), QString("7.00"));
        QCOMPARE(now(400), QString("10.00"));
        QCOMPARE(now(900), QString("5.00"));  // the year's closing balance: 90 + 100 - 400
        QVERIFY(messages->shown.empty());

        window->cmdGetRep->click();
        QCOMPARE(previews.size(), std::size_t{1});
        // This report names the month of its own date, December, where Form 5 names the January
        // that follows.
        QVERIFY(previews[0].find("Грудень") != std::string::npos);
        QVERIFY(previews[0].find("15.00") != std::string::npos);
        QVERIFY(window->cmdSvTotalStr->isEnabled());
        QVERIFY(window->close());
        // The check is asked for on closing here too, once, with the form's only table.
        QCOMPARE(checked, std::vector<std::string>{"form_dod22y"});
    }

    // Form 5's part 2 alone: its rows listed from the installed book, totalled over part 2 only.
    void form5SecondPartListedAndTotalled() {
        app::registerAllReportTables();
        test::TempDir dir;
        test::openDemoInstallation(dir.path());
        shell::appState().PATH_MAIN_DB = shell::appState().MAIN_DB_PATH;
        test::ScopedMessages messages;
        const reports::annual::AnnualFormDecl decl = reports::annual::form5SecondPart();
        // The wiring is empty: this test presses neither the print nor the check button, so no
        // callback is needed.
        std::unique_ptr<QWidget> opened(reports::annual::ui::openAnnualForm(
            decl, {.ddate = {2026, 12, 31}, .nkpk = -1, .naditp = 1}, {}, nullptr));
        auto* window = dynamic_cast<reports::annual::ui::AnnualFormWindow*>(opened.get());
        QVERIFY(window != nullptr);
        window->show();
        // Read after show(), because Qt reports a child widget as not visible until its window is
        // shown.
        QVERIFY(window->cmdImport->isVisible());
        QVERIFY(!window->cmduv->isVisible());
        window->cmdAddList->click();
        // The same eighteen rows that the window of two parts lists on its second page.
        QCOMPARE(window->model().rowCount(), 18);
        const auto rowOf = [&](std::int64_t nstr) {
            for (int r = 0; r < window->model().rowCount(); ++r)
                if (framework::report::wholeOf((*window->model().recordAt(r))["nstr"]) == nstr) return r;
            return -1;
        };
        QCOMPARE(rowOf(601), 0);
        const auto background = [&](std::int64_t nstr) {
            return window->model().index(rowOf(nstr), 0).data(Qt::BackgroundRole);
        };
        // Row 700 is shown on grey and row 601 is not, though both are totals. A null value means
        // the model gives no colour of its own.
        QCOMPARE(background(700).value<QColor>(), QColor(233, 233, 233));
        QVERIFY(background(601).isNull());
        // The amounts go into column 2, this time with a decimal point. Row 601 becomes 10 + 2.50
        // = 12.50 and row 700 takes the 4 of row 710.
        for (auto [nstr, text] : {std::pair{611, "10"}, {612, "2.50"}, {710, "4"}})
            QVERIFY(test::typeIntoCell(window->grid(), window->model().index(rowOf(nstr), 2), text));
        window->cmdDoSum->click();
        QCOMPARE(window->model().index(rowOf(601), 2).data().toString(), QString("12.50"));
        QCOMPARE(window->model().index(rowOf(700), 2).data().toString(), QString("4.00"));
        QVERIFY(messages->shown.empty());
    }

    void annexHeadersCreatedOpenedAndDeleted() {
        test::TempDir dir;
        // The table is created before the container is moved into the window, which owns it from
        // then on; the pointer here is empty afterwards. The folder is declared first and so is
        // removed last.
        auto reports = std::make_unique<db::Container>(dir / "kazna.db", db::OpenMode::Create);
        db::ensureTable(*reports, *schema::reportSchema().find("dod15_pre"));
        test::ScopedMessages messages;
        std::vector<std::string> opened;
        reports::annual::ui::AnnexHeaderWindow window(
            std::move(reports), "dod15_pre", "Додаток 15",
            [&opened](const std::string& key, text::Date date) {
                opened.push_back(key + " " + text::toDayMonthYear(date));
            });
        // February has no 31st, so the text is not a date: the window asks for one, opens nothing
        // and adds nothing to the list.
        window.dateBox()->setText("31/02/2012");
        window.create();
        QCOMPARE(messages->shown.back().text, std::string("Введите пожалуйста дату!"));
        QVERIFY(opened.empty());
        window.dateBox()->setText("31/12/2012");
        window.create();
        // The same date is allowed twice. Each header gets a key of its own, which is what the two
        // unequal entries show.
        window.create();
        QCOMPARE(opened.size(), std::size_t{2});
        QVERIFY(opened[0] != opened[1]);
        QVERIFY(opened[0].ends_with(" 31/12/2012"));
        QCOMPARE(window.list()->count(), 2);

        // Creating a header selects nothing in the list, so editing at this point only brings the
        // message asking for a choice.
        window.edit();
        QCOMPARE(messages->shown.back().text,
                 std::string("Выберете пожалуйста на какую дату вы хотите просмотреть отчет!"));
        window.list()->setCurrentRow(1);
        window.edit();
        QCOMPARE(opened.back(), opened[1]);
        // The answer is queued before the call, because remove() asks for confirmation and reads
        // it at once.
        messages->answers.push_back(true);
        window.remove();
        QCOMPARE(window.list()->count(), 1);
    }

    // The annual annexes on the annex window: their own insertion, print and sum button.
    void annualAnnexesOnTheAnnexWindow() {
        app::registerAllReportTables();
        test::TempDir dir;
        test::openDemoInstallation(dir.path());
        test::ScopedMessages messages;
        const shell::AppState& state = shell::appState();
        const framework::report::ReportIdentity id{.ddate = {2026, 12, 31}, .nkpk = -1, .naditp = 1};
        std::vector<std::string> previews;
        const reports::annexes::ui::AnnexDialogs dialogs{
            .preview = [&previews](const std::string& html) { previews.push_back(html); }};
        // Turns a print declaration into the function the annex window calls for its print. The
        // declaration is captured by value, since the function is called long after this helper
        // has returned.
        const auto printing = [](reports::annual::AnnexPrintDecl print) {
            return [print](reports::annexes::AnnexReport& r) {
                return reports::annual::annexReportPrint(r.form(), r.host(), print, 0);
            };
        };

        // This annex brings its own insertion: a programme row with fixed values takes the place
        // of anything the user would choose, so the test can press the button directly.
        reports::annexes::ui::AnnexExtras programmes{.formPrint = printing(reports::annual::annex29yPrint()),
                                                     .insert = [](reports::annexes::AnnexReport& r) {
                                                         reports::annual::insertProgrammeRow(r.form(),
                                                                                             1111111, 123);
                                                     }};
        reports::annexes::ui::AnnexWindow older(
            std::make_unique<reports::annexes::AnnexReport>(
                reports::annual::annex29y(), id, framework::report::currentEnv(state),
                framework::report::currentPlaces(state), reports::annual::annex29yHooks()),
            dialogs, programmes);
        older.show();
        // The annex has neither sums nor a list of rows to add, so the one button is disabled and
        // the other hidden.
        QVERIFY(!older.cmdDoSum->isEnabled());
        QVERIFY(!older.cmdAddList->isVisible());
        older.cmdInsert->click();
        older.cmdInsert->click();
        QCOMPARE(older.model().rowCount(), 2);
        // The second inserted row gets the code 20, ten for each place in the list.
        QCOMPARE(framework::report::wholeOf((*older.model().recordAt(1))["nstr"]), std::int64_t{20});
        older.cmdGetRep->click();
        QCOMPARE(previews.size(), std::size_t{1});
        // The 123 handed to the insertion must come out in the printed page, which ties the
        // insertion, the table and the print together.
        QVERIFY(previews[0].find("123") != std::string::npos);

        reports::annexes::ui::AnnexWindow accounts(
            std::make_unique<reports::annexes::AnnexReport>(
                reports::annual::annex22(), id, framework::report::currentEnv(state),
                framework::report::currentPlaces(state), reports::annual::annex22Hooks()),
            dialogs, {.formPrint = printing(reports::annual::gridPrint(reports::annual::annex22()))});
        accounts.show();
        QVERIFY(accounts.cmdDoSum->isEnabled());
        accounts.cmdInsert->click();
        accounts.cmdDoSum->click();
        // One insertion and one summing leave two rows.
        QCOMPARE(accounts.model().rowCount(), 2);
        accounts.cmdGetRep->click();
        // Both windows share the dialogs, so the second print is added to the same list.
        QCOMPARE(previews.size(), std::size_t{2});
        // The heading names the day after 31/12/2026, which falls in the next year.
        QVERIFY(previews[1].find("2027") != std::string::npos);
        QVERIFY(messages->shown.empty());
    }
    // A value typed on the second page and left open in its editor is stored before each command of the
    // two-part window runs: the toolbars', the buttons', the keys' and the closing.
    void everyCommandFindsTheOpenEditStored() {
        using B = menu::ToolbarButton;
        // Every command types a different number, so a value left from the command before cannot
        // pass for its own. Dividing shows the order best: 7770 becomes 7.77 only if the edit is
        // stored before the division runs. Closing stays last, as the other commands need an open
        // window.
        const struct {
            const char* name;
            std::function<void(TwoPartWindow&, menu::ToolbarController&)> run;
            const char* typed;
            const char* stored;  // by hand
        } commands[] = {
            {"round", [](auto&, auto& bars) { QVERIFY(bars.click(B::cmdRound)); }, "777", "777.00"},
            {"divide by 1000", [](auto&, auto& bars) { QVERIFY(bars.click(B::cmdDiv1000)); }, "7770", "7.77"},
            {"copy a column", [](auto&, auto& bars) { QVERIFY(bars.click(B::cmdCopyColBuf)); }, "778",
             "778.00"},
            {"+", [](TwoPartWindow& w, auto&) { w.cmdDoSum->click(); }, "779", "779.00"},
            {"Ctrl+F3",
             [](TwoPartWindow& w, auto&) { QTest::keyClick(&w.grid(1), Qt::Key_F3, Qt::ControlModifier); },
             "780", "780.00"},
            {"Звіт", [](TwoPartWindow& w, auto&) { w.cmdGetRep->click(); }, "781", "781.00"},
            {"Ctrl+F2",
             [](TwoPartWindow& w, auto&) { QTest::keyClick(&w.grid(1), Qt::Key_F2, Qt::ControlModifier); },
             "782", "782.00"},
            {"Додати списком", [](TwoPartWindow& w, auto&) { w.cmdAddList->click(); }, "783", "783.00"},
            {"Ув'язки", [](TwoPartWindow& w, auto&) { w.cmduv->click(); }, "784", "784.00"},
            {"close", [](TwoPartWindow& w, auto&) { QVERIFY(w.close()); }, "785", "785.00"},
        };
        test::TempDir dir;
        test::openDemoInstallation(dir.path());
        shell::appState().PATH_MAIN_DB = shell::appState().MAIN_DB_PATH;
        test::ScopedMessages messages;
        const reports::annual::AnnualTwoPartDecl decl = reports::annual::form5();
        menu::ToolbarController bars;  // outlives the window, which leaves it on closing
        std::unique_ptr<QWidget> opened = openBareForm5(decl, bars);
        auto* window = dynamic_cast<TwoPartWindow*>(opened.get());
        QVERIFY(window != nullptr);
        // The cell editor and the key presses need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        bars.activate(*window);
        // Row 611 exists only once the rows are listed, so this precedes any typing.
        window->cmdAddList->click();
        window->pages().setCurrentIndex(1);
        framework::report::ReportForm& part = window->report().part(1);
        // Reads the amount from the table under the part's own condition, not from the grid, where
        // an unfinished edit could look like a stored one. With no row 611 it gives an empty text,
        // which equals none of the expected values.
        const auto stored = [&] {
            for (const db::Record& row : part.table().fetch(part.condition().toQuery(part.table().decl())))
                if (framework::report::wholeOf(row["nstr"]) == 611)
                    return QString::fromStdString(row["sum"].toString());
            return QString();
        };
        for (const auto& command : commands) {
            // Looked up again for each command, because a command may refill the model and an old
            // index would then no longer be valid.
            const QModelIndex cell =
                window->model(1).index(rowOf(*window, 1, 611), columnOf(*window, 1, "sum"));
            // Leaves the editor open with the text in it, and a null result means no editor was
            // opened. Only the command that follows can have the value stored.
            QVERIFY(test::typeLeavingOpen(window->grid(1), cell, command.typed) != nullptr);
            command.run(*window, bars);
            // Adds the command's name to the failure, since all ten share this line.
            QVERIFY2(stored() == QString(command.stored), command.name);
        }
    }
};

// Supplies main() with the application object that the widgets need. The include after it brings
// in the meta-object code, required here because the Q_OBJECT class is declared in a source file
// and not in a header.
QTEST_MAIN(AnnualWindowsTest)
#include "annual_windows_qtest.moc"
