// The labour report window set reached through the registry as the pad's bar reaches it: the monthly
// report computed from the accounting product's tables, printed, and shown again in its layout at the
// next opening; a second opening while trud is held gets a message.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "app/command_handler.h"
#include "app/form_registry.h"
#include "app/labour_forms.h"
#include "app/main_window.h"
#include "app/tables/all_report_tables.h"
#include "framework/imports/payroll_files.h"
#include "platform/text/ini_file.h"
#include "shell/core/app_state.h"
#include "support/demo_state.h"
#include "support/dialog_place.h"
#include "support/grid_typing.h"
#include "support/pre_dialog_typing.h"
#include "support/recording_messages.h"

using namespace pelt;

namespace {

// The casts are needed because chrono's month and day don't convert from plain numbers.
dbf::Value day(int y, unsigned m, unsigned d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
}

// January 2026 with every day worked for 8 hours (31 × 8 = 248, clock 248 over 31 days).
framework::imports::PayrollRow everyDay(framework::imports::PayrollRow row) {
    // Adds daty1 to daty31 after the fields already given, each with the text "8". The row is
    // taken by value, so the caller's own stays as it was.
    for (int d = 1; d <= 31; ++d) row.push_back({"daty" + std::to_string(d), std::string("8")});
    return row;
}

// A demo installation with payroll tables in a folder of its own and the labour forms registered.
// The timer deals with modal windows, because a click that opens one doesn't return until it is
// closed. Tests write their payroll tables first and then open forms.
struct Registered {
    test::TempDir dir;
    // Built from `dir`, so it must stay declared after it.
    std::filesystem::path vorlen = dir / "vorlen";
    std::unique_ptr<app::MainWindow> main;
    app::FormRegistry forms;
    // Counts the previews closed since the start and is never reset, so the tests compare running
    // totals.
    int previews = 0;
    // Declared last and so destroyed first: its handler uses this object and can't fire while the
    // other members are being taken down.
    QTimer closer;

    Registered() {
        app::registerAllReportTables();
        test::openDemoInstallation(dir.path());
        std::filesystem::create_directories(vorlen);
        // Points the ini file at `vorlen`, so the forms find the tables that write() puts there.
        framework::imports::writePayrollPaths(shell::appState().lcfileini, vorlen);
        main = std::make_unique<app::MainWindow>();
        main->show();
        app::registerLabourForms(forms, *main);
        // Each print preview is closed as soon as it shows.
        QObject::connect(&closer, &QTimer::timeout, [this] {
            // Looks at the active modal window on each tick. A preview is counted and then closed;
            // once closed it is no longer the active one, so it counts once. The window it_grad2
            // gets 190 in its second box before it closes, a value looked for later in the ini
            // file. Other modal windows are left alone, so an unexpected one would stop the test
            // at that click.
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
                ++previews;
                preview->close();
            } else if (modal != nullptr && modal->objectName() == "it_grad2") {
                if (auto* first = modal->findChild<QLineEdit*>("Vqtextbox2")) first->setText("190");
                modal->close();
            }
        });
        // Started here so that it is running before a test can click anything.
        closer.start(20);
    }
    // The alias picks both the file and its table layout. With an empty list it still writes the
    // table, just without rows, which the tests use for tables they have no data for.
    void write(const char* alias, const std::vector<framework::imports::PayrollRecord>& rows) const {
        framework::imports::writePayrollTable(framework::imports::payrollFile(vorlen, alias), alias, rows);
    }
};

// Searches all levels below the widget and gives null when no child has both the type and the
// name.
template <class T>
T* child(QWidget* w, const char* name) {
    return w->findChild<T*>(QString::fromUtf8(name));
}

}  // namespace

// Each slot has its own Registered, so stored reports and settings carry over between windows
// inside a test but not between tests. Windows are closed and opened again on purpose, to show
// what was really stored. Because trud can be held by one window at a time, the order of closing
// and opening is part of what is tested.
class LabourFormsTest : public QObject {
    Q_OBJECT

private slots:
    // Follows one employee's January through computing, editing and printing. Then other forms add
    // their own rows to the same stored report, and the monthly window is opened again after each
    // to count them.
    void monthlyReportFromTheRegistryToReopening() {
        Registered r;
        const auto jan = day(2026, 1, 1);
        // The rows are tied by shared values: kdo 1 and tbn 1 in the employee, pay and time
        // tables, ngraf 1 to the schedule, and kdnu 6100 from the pay to its "1020". That is how
        // 12000 ends up in row 1020.
        r.write("stabn", {{{{"kdo", db::Decimal(1)},
                            {"tbn", db::Decimal(1)},
                            {"ngraf", db::Decimal(1)},
                            {"procent", db::Decimal(100)}}}});
        r.write("sotd", {{{{"kdo", db::Decimal(1)}}}});
        r.write("snu", {{{{"kdnu", db::Decimal(6100)},
                          {"oznaka", std::string("01")},
                          {"strotru2", std::string("1020")}}}});
        r.write("promzar", {{{{"kdo", db::Decimal(1)},
                              {"tbn", db::Decimal(1)},
                              {"kdnu", db::Decimal(6100)},
                              {"smp", db::Decimal(12000)},
                              {"datar", jan},
                              {"datvz", jan}}}});
        // The schedule holds 8 hours on each of 31 days, so its clock must be 31 × 8 = 248 to
        // agree with them.
        auto schedule = everyDay({{"ngraf", db::Decimal(1)}, {"datar", jan}});
        schedule.push_back({"clock", db::Decimal(248)});
        schedule.push_back({"fakt_otr", db::Decimal(31)});
        r.write("graf", {{schedule}});
        r.write("tabel", {{everyDay({{"kdo", db::Decimal(1)}, {"tbn", db::Decimal(1)}, {"datar", jan}})}});
        // These play no part in the figures, but they are written empty so that their files exist.
        for (const char* alias :
             {"balans", "ostatok", "oper", "nak", "bacnak", "backup", "atabel", "requisit"})
            r.write(alias, {});
        test::ScopedMessages messages;

        QVERIFY(r.forms.isRegistered("trud_mes"));
        QWidget* window = r.forms.open("trud_mes", {}, nullptr);
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QString("Звіт з праці"));
        // The first window is still open, so the second opening must give null and a message, not
        // a second window on the same table.
        QVERIFY(r.forms.open("trud_mes", {}, nullptr) == nullptr);  // trud is held
        QCOMPARE(messages->shown.back().text,
                 std::string("Таблиця trud зайнята іншим вікном; звіт з праці не відкрито."));

        auto* date = child<QLineEdit>(window, "txtDate");
        // A day in the middle of the month is typed on purpose: the box must go back to the first,
        // so 15/01/2026 becomes 01/01/2026.
        test::typeOver(date, "15012026");
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(date->text(), QString("01/01/2026"));
        QTest::mouseClick(child<QPushButton>(window, "cmdOP67"), Qt::LeftButton);
        QWidget* dialog = child<QWidget>(window, "OPn67");
        QVERIFY(dialog->isVisible());
        // the default code 6000 and the six digits the box is for are shown whole
        auto* codes = child<QLineEdit>(dialog, "txtKdnu1020");
        QCOMPARE(codes->text(), QString("6000"));
        // The width must be greater, not equal, because the box's frame takes some of it.
        QVERIFY(codes->width() > codes->fontMetrics().horizontalAdvance(QString("000000")));
        // This 2 is looked for again after the window is reopened, to show that the dialog's
        // settings are kept.
        test::typeOver(child<QLineEdit>(dialog, "txt2"), "2");
        // The computation and its preview run inside this click. When it returns, the dialog is
        // hidden and the preview has been counted.
        QTest::mouseClick(child<QPushButton>(dialog, "cmdStart"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(r.previews, 1);  // the list of missing employees

        auto* model = child<QTableView>(window, "grdSpr")->model();
        // These 19 rows are the base for the sums further down.
        QCOMPARE(model->rowCount(), 19);
        QCOMPARE(model->headerData(5, Qt::Horizontal).toString(), QString("Всього бюджетні кошти"));
        // Row 1020: 12000 hryvnias in thousands with two decimals; row 1010: one full-time employee.
        QCOMPARE(model->index(1, 2).data().toString(), QString("12.00"));
        QCOMPARE(model->index(0, 2).data().toString(), QString("1.00"));

        // The month grid takes a typed value; ">>" for February computes January again from its sheet.
        QTest::mouseClick(child<QPushButton>(window, "cmdOP67"), Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        auto* monthGrid = child<QTableView>(dialog, "Vqgrid1");
        auto* months = monthGrid->model();
        // Overwrites the computed 1.00 with 0. When 1.00 comes back below, it can only be from a
        // new computation.
        QVERIFY(test::typeIntoCell(*monthGrid, months->index(0, 1), QString("0")));
        QCOMPARE(months->index(0, 1).data().toString(), QString("0.00"));
        // The date is moved to February because the button works on the month before it, January.
        test::typeOver(date, "01022026");
        QTest::mouseClick(child<QPushButton>(dialog, "Vqcommandbutton1"), Qt::LeftButton);
        QCOMPARE(months->index(0, 1).data().toString(), QString("1.00"));

        child<QPushButton>(window, "Mybutton2")->click();
        // One preview from the computation and two from this button.
        QCOMPARE(r.previews, 3);  // trud1_mes and trud2_mes

        window->close();
        // Lets the closed window finish going away and give up trud. Without this the next opening
        // could be refused, as the second one was above.
        QApplication::processEvents();
        QWidget* again = r.forms.open("trud_mes", {}, nullptr);
        QVERIFY(again != nullptr);
        auto* reopened = child<QTableView>(again, "grdSpr")->model();
        // Nothing is computed this time: the 19 rows and 8 columns come from what the first window
        // stored.
        QCOMPARE(reopened->rowCount(), 19);
        QCOMPARE(reopened->columnCount(), 8);
        // The settings were stored when the dialog hid after its computation.
        QCOMPARE(child<QLineEdit>(child<QWidget>(again, "OPn67"), "txt2")->text(), QString("2"));
        // While the window set holds trud the text-mode statement cannot append to it.
        QWidget* statement = r.forms.open("trud.trud_mes", {}, nullptr);
        QVERIFY(statement != nullptr);
        // OK is pressed while `again` holds the table, so the statement gives its message and adds
        // nothing.
        test::typeDateAndOk(*statement, "01012026");
        QCOMPARE(messages->shown.back().text, std::string("Таблиця trud зайнята іншим вікном."));
        // The order here is the point: the window gives up trud, then the same statement, still
        // open with its date, gets OK again and can now add its rows.
        again->close();
        QApplication::processEvents();
        QTest::mouseClick(child<QPushButton>(statement, "cmdOk"), Qt::LeftButton);
        QApplication::processEvents();
        QWidget* third = r.forms.open("trud_mes", {}, nullptr);
        // The statement's 22 rows join the 19 already there, 41 in all; the monthly report is not
        // replaced.
        QCOMPARE(child<QTableView>(third, "grdSpr")->model()->rowCount(), 19 + 22);
        third->close();
        QApplication::processEvents();
        // From here the pattern repeats: the monthly window is closed, another form adds its rows,
        // and the window is opened again only to count. The 39 rows of this form make 80.
        QWidget* workingTime = r.forms.open("trud_3", {}, nullptr);
        QVERIFY(workingTime != nullptr);
        test::typeDateAndOk(*workingTime, "01012026");
        QApplication::processEvents();
        QWidget* fourth = r.forms.open("trud_mes", {}, nullptr);
        QCOMPARE(child<QTableView>(fourth, "grdSpr")->model()->rowCount(), 19 + 22 + 39);
        fourth->close();
        QApplication::processEvents();
        QWidget* quarterly = r.forms.open("trud_kv", {}, nullptr);
        QVERIFY(quarterly != nullptr);
        test::typeDateAndOk(*quarterly, "01012026");
        QApplication::processEvents();
        QWidget* fifth = r.forms.open("trud_mes", {}, nullptr);
        // The quarterly form adds 55, so the total is 135. A form that replaced rows instead of
        // adding them would break the sum.
        QCOMPARE(child<QTableView>(fifth, "grdSpr")->model()->rowCount(), 19 + 22 + 39 + 55);
        fifth->close();
    }

    // Opened as the menu opens it: the monthly and quarterly dialogs open centred over the window, and Esc
    // closes the window with its frame.
    void dialogsOpenOverTheWindowAndEscClosesItWhole() {
        Registered r;
        // Opening through the command handler gives the window an MDI frame, which the Esc check
        // needs.
        app::CommandHandler commands(*r.main, r.forms);
        commands.run({.assign = std::nullopt, .run = shell::menu::OpenForm{.form = "trud_mes"}});
        QMdiArea& area = *r.main->mdiArea();
        QCOMPARE(area.subWindowList().size(), 1);
        QWidget* window = area.subWindowList().front()->widget();
        QCOMPARE(window->windowTitle(), QString("Звіт з праці"));
        // The names differ in letter case, OPn67 and opn62, and findChild tells the two apart, so
        // they must be written exactly so.
        for (const auto& [button, name] : {std::pair{"cmdOP67", "OPn67"}, {"Vqcommandbutton1", "opn62"}}) {
            child<QPushButton>(window, button)->click();
            QWidget* dialog = child<QWidget>(window, name);
            QVERIFY(dialog->isVisible());
            const QString wrong = test::misplacement(*dialog, *window);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            // Hidden so that the second dialog is placed and judged by itself.
            dialog->hide();
        }
        area.setActiveSubWindow(area.subWindowList().front());
        QApplication::setActiveWindow(r.main.get());
        // The focus is put on the grid, not the window, so the key has to get from the grid to the
        // window to close it.
        child<QWidget>(window, "grdSpr")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Waits for the frame as well as the window: an empty frame left behind would keep the
        // count at 1.
        QTRY_COMPARE(area.subWindowList().size(), 0);
    }

    // The same window as the monthly report, but with the quarterly dialog and its own layout. The
    // pay is dated March, inside the quarter being computed.
    void quarterlyReportFromTheRegistry() {
        Registered r;
        const auto mar = day(2026, 3, 1);
        // The "Ж" in pol is what brings this employee's pay into row 7010, the women's row checked
        // below.
        r.write("stabn", {{{{"kdo", db::Decimal(1)},
                            {"tbn", db::Decimal(1)},
                            {"pol", std::string("Ж")},
                            {"procent", db::Decimal(100)}}}});
        r.write("sotd", {{{{"kdo", db::Decimal(1)}}}});
        // The accrual carries two row codes, "1020" and "5020", one in each field.
        r.write("snu", {{{{"kdnu", db::Decimal(6100)},
                          {"strotru2", std::string("1020")},
                          {"strotru", std::string("5020")}}}});
        // 12345 becomes 12.345 in thousands, so losing the third decimal would show.
        r.write("promzar", {{{{"kdo", db::Decimal(1)},
                              {"tbn", db::Decimal(1)},
                              {"kdnu", db::Decimal(6100)},
                              {"smp", db::Decimal(12345)},
                              {"datar", mar},
                              {"datvz", mar}}}});
        // The time tables are empty here too, so the pay figure must come out without any hours.
        for (const char* alias : {"balans", "spnu", "ostatok", "oper", "nak", "bacnak", "backup", "tabel",
                                  "graf", "atabel", "holiday", "requisit"})
            r.write(alias, {});
        test::ScopedMessages messages;
        QWidget* window = r.forms.open("trud_mes", {}, nullptr);
        QVERIFY(window != nullptr);
        // Typed before the quarterly dialog opens, since the dialog takes its year from this date.
        test::typeOver(child<QLineEdit>(window, "txtDate"), "01032026");
        auto* quarterly = child<QPushButton>(window, "Vqcommandbutton1");
        QVERIFY(quarterly->isEnabled());
        QTest::mouseClick(quarterly, Qt::LeftButton);
        QWidget* dialog = child<QWidget>(window, "opn62");
        QVERIFY(dialog->isVisible());
        auto* start = child<QLineEdit>(dialog, "txt4");
        QVERIFY(start->text().startsWith("01/01/"));  // of the working date's year
        test::typeOver(start, "2026");                // the day and month are fixed
        QCOMPARE(start->text(), QString("01/01/2026"));
        // txt5 is one of the boxes read again after reopening, to show that this dialog keeps its
        // settings as well.
        test::typeOver(child<QLineEdit>(dialog, "txt5"), "3");
        test::typeOver(child<QLineEdit>(dialog, "txt8"), "3");
        QTest::mouseClick(child<QPushButton>(dialog, "Vqcommandbutton1"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(r.previews, 1);  // trud_back

        auto* model = child<QTableView>(window, "grdSpr")->model();
        // The quarterly layout has 65 rows and 9 columns, against 19 and 8 for the monthly one, so
        // the grid was rebuilt with new columns.
        QCOMPARE(model->rowCount(), 65);
        QCOMPARE(model->columnCount(), 9);
        // Row 7010: the women's pay fund of 12345 hryvnias in thousands with three decimals.
        const int row7010 = 53;
        // Checks that the fixed position 53 is really row 7010 before its amounts are trusted. If
        // the layout gains or loses a row above it, this line fails first.
        QCOMPARE(model->index(row7010, 1).data().toString(), QString("7010"));
        QCOMPARE(model->index(row7010, 4).data().toString(), QString("12.345"));
        // Amounts above 0 in black, the empty summe of the row pale.
        QCOMPARE(model->index(row7010, 4).data(Qt::ForegroundRole).value<QBrush>().color(),
                 QColor(Qt::black));
        // The same row has one filled and one empty cell, so the colour is shown to depend on each
        // cell's value, not on the row.
        QCOMPARE(model->index(row7010, 2).data(Qt::ForegroundRole).value<QBrush>().color(),
                 QColor(250, 243, 204));
        child<QPushButton>(window, "Mybutton2")->click();
        // One preview from the computation and four from this button.
        QCOMPARE(r.previews, 5);  // trud1 to trud4
        window->close();
        QApplication::processEvents();
        QWidget* again = r.forms.open("trud_mes", {}, nullptr);
        // Both the setting and the computed amount must come back from storage after the window
        // was closed.
        QCOMPARE(child<QLineEdit>(child<QWidget>(again, "opn62"), "txt5")->text(), QString("3"));
        QCOMPARE(child<QTableView>(again, "grdSpr")->model()->index(row7010, 4).data().toString(),
                 QString("12.345"));
        again->close();
    }

    // Goes through five forms in one installation: the part-timers, leave, average headcount and
    // grading forms, with the first opened twice. The preview count runs on across them, so each
    // expected number includes the ones before it.
    void partTimersFromTheRegistry() {
        Registered r;
        // One employee at 50 percent with 80 hours in February 2026, so the period typed below
        // must cover that month.
        r.write("stabn", {{{{"kdo", db::Decimal(1)},
                            {"tbn", db::Decimal(1)},
                            {"fio", std::string("Бойко")},
                            {"vidr", db::Decimal(1)},
                            {"procent", db::Decimal(50)}}}});
        r.write("sotd", {{{{"kdo", db::Decimal(1)}}}});
        r.write("tabel", {{{{"kdo", db::Decimal(1)},
                            {"tbn", db::Decimal(1)},
                            {"datar", day(2026, 2, 1)},
                            {"clock", db::Decimal(80)}}}});
        for (const char* alias : {"balans", "snu", "promzar", "nak", "bacnak", "backup", "ostatok", "oper",
                                  "graf", "atabel", "holiday"})
            r.write(alias, {});
        test::ScopedMessages messages;
        // The yes is queued before the form opens, because a question asked during a click has to
        // find its answer waiting.
        messages->answers.push_back(true);
        QWidget* dialog = r.forms.open("it_sovm", {}, nullptr);
        QVERIFY(dialog != nullptr);
        // The dates' digits only: their boxes hold the separators.
        const char* typed[][2] = {{"Vqtextbox1", "01022026"}, {"Vqtextbox2", "28022026"}, {"Vqtextbox3", "1"},
                                  {"Vqtextbox4", "0"},        {"Vqtextbox5", "100"},      {"Vqtextbox6", ""}};
        // The empty text for the last box clears it, so no value proposed there takes part.
        for (auto [name, value] : typed)
            test::typeOver(child<QLineEdit>(dialog, name), QString::fromUtf8(value));
        QCOMPARE(child<QLineEdit>(dialog, "Vqtextbox1")->text(), QString("01/02/2026"));
        QTest::mouseClick(child<QPushButton>(dialog, "Vqcommandbutton1"), Qt::LeftButton);
        QCOMPARE(r.previews, 1);
        dialog->close();
        // The closed dialog is let go before the form is opened again, so the boxes checked next
        // are filled from storage and not left over.
        QApplication::processEvents();
        // The boxes were stored on closing and come back at the next opening.
        QWidget* again = r.forms.open("it_sovm", {}, nullptr);
        QCOMPARE(child<QLineEdit>(again, "Vqtextbox2")->text(), QString("28/02/2026"));
        // Trimmed because a number box may pad its text with spaces; only the number matters.
        QCOMPARE(child<QLineEdit>(again, "Vqtextbox5")->text().trimmed(), QString("100"));
        again->close();
        // The leave dialog starts from the shared keys.
        QWidget* leave = r.forms.open("it_otp_boln", {}, nullptr);
        QVERIFY(leave != nullptr);
        // This form was never opened before, yet it shows the date and the 1 typed in the
        // part-timers form.
        QCOMPARE(child<QLineEdit>(leave, "Vqtextbox1")->text(), QString("01/02/2026"));
        QCOMPARE(child<QLineEdit>(leave, "Vqtextbox3")->text().trimmed(), QString("1"));
        test::typeOver(child<QLineEdit>(leave, "Vqtextbox9"), "1");
        QTest::mouseClick(child<QPushButton>(leave, "Vqcommandbutton1"), Qt::LeftButton);
        QCOMPARE(r.previews, 2);
        leave->close();
        QWidget* headcount = r.forms.open("it_sredn_chisl", {}, nullptr);
        QVERIFY(headcount != nullptr);
        // Digits only here too; the box puts in the separators.
        test::typeOver(child<QLineEdit>(headcount, "Vqtextbox2"), "28022026");
        QTest::mouseClick(child<QPushButton>(headcount, "Vqcommandbutton1"), Qt::LeftButton);
        QCOMPARE(r.previews, 3);
        headcount->close();
        // The grading asks its bounds first and keeps them; then NoGrad and Grad.
        QWidget* grading = r.forms.open("it_grad", {}, nullptr);
        QVERIFY(grading != nullptr);
        // This one click first opens it_grad2, where the timer types 190 and closes it, and then
        // two previews. The count goes from 3 to 5 before the click returns.
        child<QPushButton>(grading, "Vqcommandbutton1")->click();
        QCOMPARE(r.previews, 5);
        // The 190 typed by the timer must be in the ini file, as text, which shows that the bounds
        // window stores its boxes even when it is simply closed.
        QCOMPARE(text::ReadFileIni(shell::appState().lcfileini, "Grad", "pred22"),
                 std::optional<std::string>("190"));
        grading->close();
    }
};

QTEST_MAIN(LabourFormsTest)
#include "labour_forms_qtest.moc"
