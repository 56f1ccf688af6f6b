// The communal-tax calculation and the income-tax declaration reached through the registry as the pad's bars
// reach them: created, filled from the organisation, totalled and written as their XML declarations.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTimer>

#include "app/form_registry.h"
#include "app/lotrix_library.h"
#include "app/main_window.h"
#include "app/other_tax_forms.h"
#include "app/tables/all_report_tables.h"
#include "framework/imports/payroll_files.h"
#include "framework/rowbook/ui/section_book_window.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/fs/program_folder.h"
#include "platform/text/ini_file.h"
#include "reports/tax/bol_import.h"
#include "reports/tax/ndsf_import.h"
#include "reports/tax/ui/bol_windows.h"
#include "reports/tax/ui/ndsf_windows.h"
#include "reports/tax/ui/prkp_windows.h"
#include "reports/tax/ui/strrax_pages.h"
#include "shell/core/data_folders.h"
#include "support/demo_state.h"
#include "support/grid_typing.h"
#include "support/open_windows.h"
#include "support/recording_messages.h"

using namespace pelt;
using reports::tax::ui::NdsfWindows;
using reports::tax::ui::PrkpWindows;

namespace {

// `text` typed over the box and Enter pressed.
void type(QLineEdit* box, const char* text) {
    // Return makes a QLineEdit report that editing has finished. Typing alone would leave out
    // whatever the form does at that moment, such as checking the length of the value.
    test::typeOver(box, QString::fromUtf8(text));
    QTest::keyClick(box, Qt::Key_Return);
}

// Clicks the button of `window` that reads `caption`.
void press(QWidget* window, const char* caption) {
    // Searches the window and everything nested in it, and clicks each button whose text equals
    // the caption exactly. A caption found nowhere fails the test and is printed as the reason.
    bool found = false;
    for (auto* button : window->findChildren<QAbstractButton*>())
        if (button->text() == QString::fromUtf8(caption)) {
            found = true;
            button->click();
        }
    QVERIFY2(found, caption);
}

// Builds a date value for a table field from plain numbers: day(2010, 3, 15) is 15 March 2010.
dbf::Value day(int y, unsigned m, unsigned d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
}

// Answers the next path question with `path`.
void answerPath(const QString& path) {
    // Call this before the click that opens the path question, because that click does not return
    // until the modal dialog is closed. The zero timer fires inside the dialog's own event loop,
    // fills its first line edit and accepts it. The path is captured by value since the lambda
    // runs after answerPath() has returned.
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // With no dialog open the timer does nothing, and the checks after the click show that no
        // answer was given.
        if (dialog == nullptr) return;
        dialog->findChild<QLineEdit*>()->setText(path);
        dialog->accept();
    });
}

// Returns the child code of the first hierarchy record whose parent is empty, or an empty string
// when there is none. The database is the one shell::appState() points to, so an installation has
// to be open already.
std::string rootOrg() {
    db::Container system(shell::appState().DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
    for (const db::Record& r : db::Table::stored(system, "hierarchy").fetch())
        if (r["p_parent"].text().empty()) return std::string(r["p_child"].text());
    return {};
}

// The organisation's telephone, longer than the seven characters the tax cards once kept.
constexpr const char* kPhone = "(056) 746-00-00";

// A demo installation with the forms registered over a shown main window.
struct Registered {
    // Members are destroyed in reverse order, so declaring the folder first makes it go last,
    // after the main window and the registry.
    test::TempDir dir;
    std::unique_ptr<app::MainWindow> main;
    app::FormRegistry forms;

    // The order matters: the demo installation gives rootOrg() a database to read, and the
    // organisation's details are in place before a form can be opened and take its heading from
    // them. The tests expect exactly these values in the boxes and in the XML.
    Registered() {
        app::registerAllReportTables();
        test::openDemoInstallation(dir.path());
        auto& state = shell::appState();
        state.CURRENT_ORG = rootOrg();
        state.setSetting("R_NAME", std::string("Університет"));
        state.setSetting("USTANOVA", std::string("Університет"));
        state.setSetting("EDRPOU", std::string("12345678"));
        state.gadres = "вул. Січова, 5";
        state.gtelef = kPhone;
        {
            // The inner block closes the system database before the main window is made and the
            // forms are registered.
            db::Container system(state.DB_SYS_PATH / shell::kSystemDatabase);
            db::Table org = db::Table::stored(system, "org");
            // Only the row of the current organisation gets the telephone. The state above holds
            // the same number, so a form finds one value whichever of the two it reads.
            for (const db::Record& row : org.fetch())
                if (row["pkey"].text() == state.CURRENT_ORG) org.update(row.recno(), {{"telef", kPhone}});
        }
        main = std::make_unique<app::MainWindow>();
        main->show();
        // Registration takes the main window by reference, so the window has to exist first and
        // stay alive as long as forms are opened from the registry.
        app::registerOtherTaxForms(forms, *main);
    }
    // The destructor's body runs before its members are destroyed, so the other windows are closed
    // while the main window, the registry and the folder are still there.
    ~Registered() { test::closeWindowsBut(main.get()); }
};

}  // namespace

// Every test starts with its own Registered, which gives it a new folder and demo data and sets
// the shared application state again. ScopedMessages records what the forms would tell the user in
// shown, and questions take their replies from answers, so no message box waits for a click.
class OtherTaxFormsTest : public QObject {
    Q_OBJECT

private slots:
    void prkpFromTheRegistryToTheXmlFile() {
        Registered r;
        test::ScopedMessages messages;
        // The registry hands back a plain widget, and of() finds the set of windows it belongs to.
        // The list and the card are both reached through that set, so a null set ends the test
        // here.
        PrkpWindows* set = PrkpWindows::of(r.forms.open("prkp", {}, nullptr));
        QVERIFY(set != nullptr);
        auto* list = set->listWindow();
        test::typeOver(list->txtDate, "31022010");  // no date: refused, nothing created
        list->cmdCreate->click();
        QCOMPARE(messages->shown.back().text, std::string("Введите пожалуйста дату!"));
        QCOMPARE(list->lstRepList->count(), 0);
        test::typeOver(list->txtDate, "05032010");
        list->cmdCreate->click();
        QCOMPARE(list->lstRepList->count(), 1);
        auto* card = set->card();
        QVERIFY(card->isVisible());
        // The new card is filled from the installation before anything is typed. The telephone has
        // to arrive whole, with all fifteen of its characters.
        QCOMPARE(card->box("txt2")->text(), QStringLiteral("12345678"));
        QCOMPARE(card->box("addr")->text(), QStringLiteral("вул. Січова, 5"));
        QCOMPARE(card->box("n2")->text(), QStringLiteral("17.00"));
        QCOMPARE(card->box("txt6")->text(), QString::fromUtf8(kPhone));
        // Longer than the telephone may be: told, and what is stored stays.
        type(card->box("txt7"), std::string(41, '1').c_str());
        // The message quotes the first 40 characters followed by an ellipsis, while the count of
        // 41 is that of the whole text typed.
        QCOMPARE(messages->shown.back().text,
                 "Невірне значення «" + std::string(40, '1') + "…»: не більше 40 символів, а введено 41");
        type(card->box("n1"), "10");
        type(card->box("n4"), "10");
        card->check("b6")->click();  // quarter: the period text starts again from zeros
        QCOMPARE(card->box("txt1")->text(), QStringLiteral("0кв0000"));
        // The plus button works out the totals: n1's 10 times the 17.00 in n2 gives 170.00 in n3,
        // and 10 per cent of that gives 17.00 in n5.
        press(card, "+");
        QCOMPARE(card->box("n3")->text(), QStringLiteral("170.00"));
        QCOMPARE(card->box("n5")->text(), QStringLiteral("17.00"));

        const QString path = QString::fromStdString((r.dir / "j0300104.xml").string());
        // The answer is armed before the XML button is pressed, since the press itself brings up
        // the question.
        answerPath(path);
        press(card, "XML");
        QCOMPARE(messages->shown.back().text, "Выгрузка успешно завершена.\nФайл " + path.toStdString());
        const std::string bytes = test::readBytes(r.dir / "j0300104.xml");
        // The searched text includes the indent and the end of the line, so the layout is checked
        // along with the values. HFAX has no space before its line end, unlike the others, and
        // carries the same number as HTEL.
        QVERIFY(bytes.find("  <R03G3>170.00</R03G3> \n") != std::string::npos);
        QVERIFY(bytes.find("  <HKV>1</HKV> \n") != std::string::npos);
        QVERIFY(bytes.find("  <C_RAJ>01</C_RAJ> \n") != std::string::npos);
        QVERIFY(bytes.find("  <HTEL>(056) 746-00-00</HTEL> \n") != std::string::npos);
        QVERIFY(bytes.find("  <HFAX>(056) 746-00-00</HFAX>\n") != std::string::npos);

        answerPath(QString::fromStdString((r.dir / "missing" / "j.xml").string()));  // no such folder
        press(card, "XML");
        QVERIFY(messages->shown.back().text.find("не записано") != std::string::npos);
        // A failed export has to leave the disk as it was, without making the missing folder.
        QVERIFY(!std::filesystem::exists(r.dir / "missing"));
        set->listWindow()->close();
    }

    // At its opening size in a main window of 1366x768 the card shows every caption and check box whole.
    void prkpCardOpensWithNothingCut() {
        Registered r;
        // The size is set before the form is opened, because the card takes its opening size from
        // the room it finds then.
        r.main->resize(1366, 768);
        test::ScopedMessages messages;
        PrkpWindows* set = PrkpWindows::of(r.forms.open("prkp", {}, nullptr));
        QVERIFY(set != nullptr);
        test::typeOver(set->listWindow()->txtDate, "05032010");
        set->listWindow()->cmdCreate->click();
        auto* card = set->card();
        // Geometry is final only after the card has been shown and its layout events have run, so
        // both are waited for before anything is measured.
        QVERIFY(QTest::qWaitForWindowExposed(card));
        QCoreApplication::processEvents();
        // Positions are taken relative to the viewport, and mapTo() needs it to be an ancestor of
        // the widget measured. The captions and check boxes therefore have to lie inside the
        // scroll area.
        const QWidget* viewport = card->findChild<QScrollArea*>()->viewport();
        for (QWidget* shown : card->findChildren<QWidget*>()) {
            if (!shown->isVisibleTo(card)) continue;
            const auto* label = qobject_cast<QLabel*>(shown);
            const auto* check = qobject_cast<QCheckBox*>(shown);
            // A label that wraps may be narrower than its text on one line without losing any of
            // it, so those are left out. Of the other widgets only check boxes are measured.
            if ((label == nullptr || label->wordWrap()) && check == nullptr) continue;
            const QString text = label != nullptr ? label->text() : check->text();
            // Whole: as wide as its text needs, and inside the part of the page the card shows.
            const QRect at(shown->mapTo(viewport, QPoint(0, 0)), shown->size());
            QVERIFY2(shown->width() >= shown->sizeHint().width() && at.right() <= viewport->width(),
                     qPrintable(QStringLiteral("%1: %2 of %3 wide, ends at %4 of %5")
                                    .arg(text)
                                    .arg(shown->width())
                                    .arg(shown->sizeHint().width())
                                    .arg(at.right())
                                    .arg(viewport->width())));
        }
        set->listWindow()->close();
    }

    // The staff import ends saying how many cells it filled, and on a second run with the same staff that
    // it found nothing new.
    void prkpImportSaysWhatItFilled() {
        Registered r;
        test::ScopedMessages messages;
        using framework::imports::PayrollRecord;
        const auto folder = r.dir / "vorlen";
        std::filesystem::create_directories(folder);
        // Numbers go into the payroll tables as decimals, so the plain integers are wrapped here.
        const auto kind = [](int v) { return dbf::Value(db::Decimal(v)); };
        // March 2010 counts the first two: on the staff before and hired in the month; the third left in
        // February, the fourth is of a kind not counted.
        const std::vector<PayrollRecord> staff = {
            {{{"vidr", kind(0)}, {"datap", day(2009, 1, 10)}}},
            {{{"vidr", kind(1)}, {"datap", day(2010, 3, 15)}}},
            {{{"vidr", kind(0)}, {"datap", day(2009, 1, 10)}, {"datay", day(2010, 2, 20)}}},
            {{{"vidr", kind(2)}, {"datap", day(2009, 1, 10)}}}};
        framework::imports::writePayrollTable(framework::imports::payrollFile(folder, "stabn"), "stabn",
                                              staff);
        // The import finds the payroll tables through the paths in the ini file, so the tables and
        // this entry are both written before the button is pressed.
        framework::imports::writePayrollPaths(shell::appState().lcfileini, folder);

        PrkpWindows* set = PrkpWindows::of(r.forms.open("prkp", {}, nullptr));
        QVERIFY(set != nullptr);
        test::typeOver(set->listWindow()->txtDate, "05032010");
        set->listWindow()->cmdCreate->click();
        auto* card = set->card();
        // The kind of period is chosen before the period is typed, because changing the kind
        // starts the text again from zeros.
        card->check("b5")->click();  // a month: "03/2010"
        type(card->box("txt1"), "032010");
        press(card, "Взяти из Ворлен-Бухгалтерии");
        QCOMPARE(card->box("n1")->text(), QStringLiteral("2"));
        // Only n1 changed, from empty to 2, so one cell is reported. On the second run the same 2
        // is found there already and nothing counts as filled.
        QCOMPARE(messages->shown.back().text, std::string("Імпорт завершено: заповнено клітинок: 1."));
        press(card, "Взяти из Ворлен-Бухгалтерии");
        QCOMPARE(
            messages->shown.back().text,
            std::string("Імпорт завершено: за період звіту нічого нового не знайдено, звіт не змінено."));
        set->listWindow()->close();
    }

    void ndsfBookAddsAndMarksRows() {
        Registered r;
        test::ScopedMessages messages;
        auto* book =
            qobject_cast<framework::rowbook::SectionBookWindow*>(r.forms.open("ndsf_spr", {}, nullptr));
        // A cast that fails gives null, so this also checks that the registry opened the right
        // kind of window.
        QVERIFY(book != nullptr);
        const int rows = book->model().rowCount();
        QCOMPARE(rows, 17);  // the template's codes 01 to 15, 11.1 and 11.2
        book->cmbSection->setCurrentIndex(3);
        test::typeOver(book->txtName, QStringLiteral("Власний рядок"));
        press(book, "Добавить");  // no code
        QCOMPARE(messages->shown.back().text,
                 std::string("Для добавления записи необходимо ввести номер строки"));
        // The refused row must not be added, so the count is compared as well as the message.
        QCOMPARE(book->model().rowCount(), rows);
        test::typeOver(book->txtCode, QStringLiteral("16"));
        press(book, "Добавить");
        QCOMPARE(book->model().rowCount(), rows + 1);
        // Rows count from 0, so the index equal to the old count of 17 is the row just added. It
        // has to be made current because the mark is toggled on the current row.
        book->grid->setCurrentIndex(book->model().index(rows, 0));
        book->toggleCurrentMark();
        QCOMPARE(book->model().rowCount(), rows + 1);  // marked rows stay shown
        QCOMPARE(book->model().index(rows, 4).data().toString(), QStringLiteral("*"));
        book->close();
    }

    void ndsfFromTheRegistryToTheXmlFile() {
        Registered r;
        auto& forms = r.forms;
        const auto& dir = r.dir;
        test::ScopedMessages messages;

        // Asked first, so that a form absent from the registry fails here and not as a null window
        // below.
        QVERIFY(forms.isRegistered("ndsf"));
        NdsfWindows* set = NdsfWindows::of(forms.open("ndsf", {}, nullptr));
        QVERIFY(set != nullptr);
        auto* list = set->listWindow();
        test::typeOver(list->txtFrom, "05032011");
        test::typeOver(list->txtTo, "31032011");
        list->cmdCreate->click();
        QCOMPARE(list->lstRepList->count(), 1);
        // The caption in the list is made from both dates of the period and the group, which is 0
        // as none was chosen.
        QCOMPARE(list->lstRepList->item(0)->text(), QStringLiteral("05/03/2011 - 31/03/2011 група 0"));
        auto* page1 = set->page1();
        QVERIFY(page1->isVisible());
        // The month and year in the heading come from the period typed in the list, March 2011.
        QCOMPARE(page1->box("h1")->text(), QStringLiteral("03"));
        QCOMPARE(page1->box("h2")->text(), QStringLiteral("2011"));
        QCOMPARE(page1->box("h5")->text(), QStringLiteral("Університет"));
        QCOMPARE(page1->box("h13")->text(), QString::fromUtf8(kPhone));
        QVERIFY(page1->check("l1")->isChecked());

        // Rows 03, 05 and 06 typed on the rows page give row 07 = 100 + 20 - 30.
        set->showOnly(set->page2());
        auto& model = set->rowsModel();
        // Finds a row by its code in column 1 and returns its amount cell in column 2, so the test
        // does not depend on where the template puts the row. An unknown code gives an invalid
        // index. The index is looked up again at each use and so stays right if the model is
        // rebuilt between steps.
        const auto cell = [&](const char* code) {
            for (int row = 0; row < model.rowCount(); ++row)
                if (model.index(row, 1).data().toString().trimmed() == QString::fromUtf8(code))
                    return model.index(row, 2);
            return QModelIndex();
        };
        QVERIFY(cell("07").isValid());
        auto* rowsGrid = set->page2()->findChild<QTableView*>();
        QVERIFY(rowsGrid != nullptr);
        QVERIFY(test::typeIntoCell(*rowsGrid, cell("03"), QStringLiteral("100")));
        QVERIFY(test::typeIntoCell(*rowsGrid, cell("05"), QStringLiteral("20")));
        QVERIFY(test::typeIntoCell(*rowsGrid, cell("06"), QStringLiteral("30")));
        // Row 07 is worked out when the plus button is pressed, so it is read only after the three
        // amounts are in.
        press(set->page2(), "+");
        QCOMPARE(cell("07").data().toString(), QStringLiteral("90.00"));

        type(set->page2()->box("h27"), "15");
        const QString path = QString::fromStdString((dir / "out" / "j.xml").string());
        answerPath(path);
        press(set->page2(), "XML");
        QCOMPARE(messages->shown.back().text, "Выгрузка успешно завершена.\nФайл " + path.toStdString());
        const std::string bytes = test::readBytes(dir / "out" / "j.xml");
        // Row 07's 90.00 comes out under R0070G3 and the 15 typed into h27 under R00G01I. The tabs
        // and the spaces before the line ends belong to what is compared.
        QVERIFY(bytes.find("\t\t<R0070G3>90.00</R0070G3> \n") != std::string::npos);
        QVERIFY(bytes.find("\t\t<R00G01I>15</R00G01I> \n") != std::string::npos);
        QVERIFY(bytes.find("\t\t<TIN>12345678</TIN>\n") != std::string::npos);
        QVERIFY(bytes.find("<HTEL>(056) 746-00-00</HTEL>") != std::string::npos);
        QVERIFY(bytes.find("<C_STI_ORIG>0401</C_STI_ORIG>") != std::string::npos);
        set->listWindow()->close();
    }

    void ndsfTakesItsRowsFromThePayrollTables() {
        Registered r;
        test::ScopedMessages messages;
        using framework::imports::PayrollRecord;
        const auto folder = r.dir / "vorlen";
        std::filesystem::create_directories(folder);
        const auto num = [](int v) { return dbf::Value(db::Decimal(v)); };
        const auto march = dbf::Value(
            std::chrono::year_month_day{std::chrono::year(2011), std::chrono::March, std::chrono::day(1)});
        // A table is written for every alias in the list, and those not filled below are written
        // without rows. The import therefore meets a complete set of files, and the result depends
        // on snu and nak alone.
        for (const std::string_view alias : reports::tax::kIncomeTaxFiles) {
            std::vector<PayrollRecord> rows;
            // snu lists the accrual codes and nak the accruals that use them. Code 6001 receives
            // 1000 and code 700 receives 150, both in March 2011, so each amount can be recognised
            // in the rows of the report.
            if (alias == "snu")
                rows = {{{{"kdnu", num(6001)}, {"oznaka", std::string("101")}, {"upod", num(1)}}},
                        {{{"kdnu", num(700)}}}};
            if (alias == "nak")
                rows = {{{{"kdo", num(1)},
                          {"tbn", num(1)},
                          {"kdnu", num(6001)},
                          {"datvz", march},
                          {"smp", num(1000)}}},
                        {{{"kdo", num(1)},
                          {"tbn", num(1)},
                          {"kdnu", num(700)},
                          {"datvz", march},
                          {"smp", num(150)}}}};
            framework::imports::writePayrollTable(framework::imports::payrollFile(folder, alias), alias,
                                                  rows);
        }
        framework::imports::writePayrollPaths(shell::appState().lcfileini, folder);

        NdsfWindows* set = NdsfWindows::of(r.forms.open("ndsf", {}, nullptr));
        QVERIFY(set != nullptr);
        test::typeOver(set->listWindow()->txtFrom, "01032011");
        test::typeOver(set->listWindow()->txtTo, "31032011");
        set->listWindow()->cmdCreate->click();
        set->showImport();
        auto* dialog = set->importWindow();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("З ворлен-Бухгалтерії"));
        test::typeOver(dialog->box("mes1"), "01032011");
        test::typeOver(dialog->box("pmes1"), QStringLiteral("100"));
        // The code is typed with four digits and a comma after it, and matches the number 700 in
        // the tables.
        test::typeOver(dialog->box("podnal"), QStringLiteral("0700,"));
        // The reply is put in place before the click, because the question comes while the import
        // is running.
        messages->answers = {false};  // no social insurance paid in the period
        dialog->cmdClose->click();

        QVERIFY(!dialog->isVisible());
        QVERIFY(set->page2()->isVisible());
        auto& model = set->rowsModel();
        const auto sum = [&](const char* code) {
            for (int row = 0; row < model.rowCount(); ++row)
                if (model.index(row, 1).data().toString().trimmed() == QString::fromUtf8(code))
                    return model.index(row, 2).data().toString();
            return QString();
        };
        // Row 01 takes the 1000 of code 6001. The 150 of code 700 appears in rows 03 and 04, and
        // with nothing in row 05 row 07 comes to the same 150.00.
        QCOMPARE(sum("01"), QStringLiteral("1000.00"));
        QCOMPARE(sum("03"), QStringLiteral("150.00"));
        QCOMPARE(sum("04"), QStringLiteral("150.00"));
        QCOMPARE(sum("05"), QStringLiteral("0.00"));
        QCOMPARE(sum("07"), QStringLiteral("150.00"));
        // The import also writes the value typed into pmes1 to the ini file, where a later run can
        // read it.
        QCOMPARE(text::ReadFileIni(shell::appState().lcfileini, "other", "pmes1").value_or(""),
                 std::string("100"));
        set->listWindow()->close();
    }

    void bolFromTheListToItsDocuments() {
        Registered r;
        test::ScopedMessages messages;
        using reports::tax::ui::BolWindows;
        BolWindows* set = BolWindows::of(r.forms.open("bol", {}, nullptr));
        QVERIFY(set != nullptr);
        auto* list = set->listWindow();
        // An empty first date is refused in the same way as a wrong one, and no report may appear
        // in the list.
        test::typeOver(list->txtFrom, "");
        list->cmdCreate->click();
        QCOMPARE(messages->shown.back().text, std::string("Введите пожалуйста дату!"));
        QCOMPARE(list->lstRepList->count(), 0);
        test::typeOver(list->txtFrom, "15032011");
        test::typeOver(list->txtTo, "10042011");
        list->cmdCreate->click();
        QCOMPARE(list->lstRepList->count(), 1);
        QCOMPARE(list->lstRepList->item(0)->text(), QStringLiteral("15/03/2011 - 10/04/2011"));
        QVERIFY(set->part1()->isVisible());

        // The installed book: rows 1 to 4 and the total row; 120.50 and 79.50 typed give 200.00.
        auto& model = set->part1Model();
        QCOMPARE(model.rowCount(), 5);
        auto* grid = set->part1()->findChild<QTableView*>();
        QVERIFY(grid != nullptr);
        // The amounts go into the first and third rows, so the total has to skip the row left
        // empty between them.
        QVERIFY(test::typeIntoCell(*grid, model.index(0, 3), QStringLiteral("120.50")));
        QVERIFY(test::typeIntoCell(*grid, model.index(2, 3), QStringLiteral("79.50")));
        press(set->part1(), "+");
        // The total row, last at index 4, shows X in column 2 instead of a number and the sum in
        // column 3.
        QCOMPARE(model.index(4, 2).data().toString(), QStringLiteral("X"));
        QCOMPARE(model.index(4, 3).data().toString(), QStringLiteral("200.00"));
        const auto right = static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(model.index(0, 3).data(Qt::TextAlignmentRole).toInt(), right);
        // A text column gives no alignment of its own, so the view falls back to its default,
        // which is left.
        QVERIFY(!model.index(0, 1).data(Qt::TextAlignmentRole).isValid());
        // The button copies the heading from the current organisation. The name and address
        // expected here are those set in Registered.
        press(set->part1(), "Узяти Шапку з Реєстрів");
        QCOMPARE(set->part1()->box("c1")->text(), QStringLiteral("Університет"));
        QCOMPARE(set->part1()->box("c2")->text(), QStringLiteral("вул. Січова, 5"));

        // Part 2: a row added, a row numbered 9999 refused and gone at the next redraw.
        set->showOnly(set->part2());
        QVERIFY(set->part2()->isVisible());
        // Part 2 opens maximised in the main window's area.
        auto* frame = qobject_cast<QMdiSubWindow*>(set->part2()->parentWidget());
        QVERIFY(frame != nullptr && frame->isMaximized());
        press(set->part2(), "Добавить");
        press(set->part2(), "Добавить");
        // The reference is taken once and used through the page changes below, so it has to be the
        // model the page keeps, not a copy.
        auto& rows = set->part2()->model();
        QCOMPARE(rows.rowCount(), 2);
        QVERIFY(test::typeIntoCell(*set->part2()->grid(), rows.index(0, 1), QStringLiteral("Петренко")));
        QVERIFY(test::typeIntoCell(*set->part2()->grid(), rows.index(0, 5),
                                   QStringLiteral("15.03.2011 - 20.03.2011")));
        // The days and amounts of part 2 stand to the right, the name to the left.
        for (int column = 6; column <= 9; ++column)
            QCOMPARE(rows.index(0, column).data(Qt::TextAlignmentRole).toInt(), right);
        QVERIFY(!rows.index(0, 1).data(Qt::TextAlignmentRole).isValid());
        QVERIFY(test::typeIntoCell(*set->part2()->grid(), rows.index(1, 0), QStringLiteral("9999")));
        // The button works on the current row, so the row just numbered 9999 is made current
        // before it is pressed.
        set->part2()->grid()->setCurrentIndex(rows.index(1, 0));
        press(set->part2(), "Удалить");
        QCOMPARE(messages->shown.back().title, std::string("Увага"));
        // Leaving part 2 and coming back makes it redraw, and only then does the count fall from 2
        // to 1.
        set->showOnly(set->part1());
        set->showOnly(set->part2());
        QCOMPARE(rows.rowCount(), 1);

        // Word writes both generator tables and fills part 1's template, then the main one; Excel the
        // workbook alone. The report generator runs beside the templates and opens nothing.
        std::vector<std::string> ran;
        // The generator writes its results beside the template, so the templates are copied into
        // the temporary folder and the program folder stays as it was.
        const auto sab = r.dir / "SAB";
        std::filesystem::create_directories(sab);
        for (const char* t : {"boln1.sab", "boln.sab", "boln.sbx"})
            std::filesystem::copy_file(fs::programFolder() / "SAB" / t, sab / t);
        // runRep is a pointer into the loaded library, so lotrix has to stay in scope for as long
        // as the windows below can call it.
        app::LotrixLibrary lotrix(fs::programFolder());
        QVERIFY(lotrix.loaded());
        const auto runRep = reinterpret_cast<int (*)(const char*, int)>(lotrix.symbol("RunRep"));
        reports::tax::ui::TaxHooks hooks{
            .systemDatabase = shell::appState().DB_SYS_PATH / shell::kSystemDatabase,
            .org = shell::appState().CURRENT_ORG};
        // A second set of windows is opened on the same report database, so it finds the report
        // typed above. Unlike the registered set it gets its own template folder and its own way
        // to run the generator.
        auto* direct = new BolWindows(
            std::make_shared<db::Container>(shell::reportDatabaseOf(shell::appState().DB_R_PATH)), hooks,
            {.print = {.nl = 2}, .sabFolder = sab, .runRep = [&](const std::filesystem::path& t) {
                 // The name is recorded before the generator runs, so the list shows which
                 // templates were asked for and in which order, whatever the generator does with
                 // them.
                 ran.push_back(t.filename().string());
                 // The two flags, 17 together, keep the work in the template's folder and stop the
                 // result from being opened.
                 runRep(t.c_str(), 1 | 16);
             }});
        // edit() opens the report chosen in the list, so a row has to be current before it is
        // called, and the documents are made from the report it opens.
        direct->listWindow()->lstRepList->setCurrentRow(0);
        direct->listWindow()->edit();
        direct->word();
        QCOMPARE(ran, (std::vector<std::string>{"boln1.sab", "boln.sab"}));
        // The period typed as "15.03.2011 - 20.03.2011" can be followed through: its first date is
        // found in the generator's table and its last in the finished document. Part 1's document
        // holds the total of 200.00.
        QVERIFY(test::readBytes(sab / "boln.dbf").find("15.03.2011") != std::string::npos);
        QVERIFY(test::readBytes(sab / "boln.rtf").find("20.03.2011") != std::string::npos);
        QVERIFY(test::readBytes(sab / "boln1.rtf").find("200.00") != std::string::npos);
        direct->excel();
        QCOMPARE(ran.back(), std::string("boln.sbx"));
        // The result takes its ending from the kind of template: boln.sbx gives boln.xml, where
        // the .sab templates gave .rtf files.
        const std::string workbook = test::readBytes(sab / "boln.xml");
        QVERIFY(workbook.find("Петренко") != std::string::npos);
        QVERIFY(workbook.find("Університет") != std::string::npos);
        direct->listWindow()->close();

        list->lstRepList->setCurrentRow(0);
        // Deleting asks first, and the reply has to be waiting before the button is clicked.
        messages->answers = {true};
        list->cmdDel->click();
        QCOMPARE(list->lstRepList->count(), 0);
        QCOMPARE(messages->shown.back().text, std::string("Запись удалена"));
        list->close();
    }

    void bolTakesItsPartsFromThePayrollTables() {
        Registered r;
        test::ScopedMessages messages;
        using framework::imports::PayrollRecord;
        const auto folder = r.dir / "vorlen";
        std::filesystem::create_directories(folder);
        const auto num = [](int v) { return dbf::Value(db::Decimal(v)); };
        // Hides the day() defined above within this test and needs only the day, as every date
        // here is in March 2011.
        const auto day = [](unsigned d) {
            return dbf::Value(std::chrono::year_month_day{std::chrono::year(2011), std::chrono::March,
                                                          std::chrono::day(d)});
        };
        // As with the income-tax tables, aliases without rows of their own are still written as
        // empty tables, so the import finds every file it lists.
        for (const std::string_view alias : reports::tax::kBenefitFiles) {
            std::vector<PayrollRecord> rows;
            if (alias == "sotd") rows = {{{{"kdo", num(1)}}}};
            if (alias == "snu") rows = {{{{"kdnu", num(102)}}}};
            // The person and the accrual below carry the same kdo and tbn, both 1, which is what
            // ties the 600 to Петренко.
            if (alias == "stabn")
                rows = {{{{"kdo", num(1)},
                          {"tbn", num(1)},
                          {"fioukr", std::string("Петренко")},
                          {"vidr", num(0)}}}};
            if (alias == "nak")
                rows = {{{{"kdo", num(1)},
                          {"tbn", num(1)},
                          {"kdnu", num(102)},
                          {"datvz", day(1)},
                          {"smp", num(600)},
                          {"t", num(9)},
                          {"datnu", day(1)},
                          {"datku", day(9)}}}};
            framework::imports::writePayrollTable(framework::imports::payrollFile(folder, alias), alias,
                                                  rows);
        }
        framework::imports::writePayrollPaths(shell::appState().lcfileini, folder);

        using reports::tax::ui::BolWindows;
        BolWindows* set = BolWindows::of(r.forms.open("bol", {}, nullptr));
        QVERIFY(set != nullptr);
        // The accrual is dated 1 March and covers 1 to 9 March, before the report's first day of
        // 15 March, and it is still expected in both parts.
        test::typeOver(set->listWindow()->txtFrom, "15032011");
        test::typeOver(set->listWindow()->txtTo, "31032011");
        set->listWindow()->cmdCreate->click();
        set->showImport();
        auto* dialog = set->importWindow();
        QVERIFY(dialog->isVisible());
        // All three boxes get the same code, written with four digits and a comma, to match
        // accrual code 102. The one accrual can then count both in part 1 and in part 2.
        test::typeOver(dialog->box("kod_boln"), QStringLiteral("0102,"));
        test::typeOver(dialog->box("kod_boln2"), QStringLiteral("0102,"));
        test::typeOver(dialog->box("kod_boln11"), QStringLiteral("0102,"));
        dialog->cmdClose->click();
        QVERIFY(!dialog->isVisible());
        // Row 1 and the total row of part 1; one row of part 2, all at the fund's expense.
        auto& part1 = set->part1Model();
        // The 9 days and the 600 of the single accrual land in row 1, and the total row repeats
        // the sum, as no other row has one.
        QCOMPARE(part1.index(0, 2).data().toString(), QStringLiteral("9"));
        QCOMPARE(part1.index(0, 3).data().toString(), QStringLiteral("600.00"));
        QCOMPARE(part1.index(4, 3).data().toString(), QStringLiteral("600.00"));
        auto& part2 = set->part2()->model();
        QCOMPARE(part2.rowCount(), 1);
        QCOMPARE(part2.index(0, 1).data().toString(), QStringLiteral("Петренко"));
        QCOMPARE(part2.index(0, 5).data().toString(), QStringLiteral("01.03.2011 - 09.03.2011"));
        QCOMPARE(part2.index(0, 9).data().toString(), QStringLiteral("600.00"));
        // The model keeps a short value for the cause and the column's delegate turns it into
        // words. The text is therefore asked of the delegate, as the cell's data would not show
        // it.
        auto* causes = static_cast<QStyledItemDelegate*>(set->part2()->grid()->itemDelegateForColumn(4));
        QCOMPARE(causes->displayText(part2.index(0, 4).data(), QLocale()),
                 QStringLiteral("1 - захворювання загальне"));
        // Filled: row 1's days and sum and the total's sum; part 2's number, name, cause, period, the two
        // day counts and the two sums.
        QCOMPARE(messages->shown.back().text, std::string("Імпорт завершено: заповнено клітинок: 11."));
        // Again over the same accruals: part 2 is written anew, as it was.
        messages->answers = {true};
        set->showImport();
        dialog->cmdClose->click();
        // The one row is replaced and not added a second time, so the count stays at 1 and the
        // report counts as unchanged.
        QCOMPARE(part2.rowCount(), 1);
        QCOMPARE(
            messages->shown.back().text,
            std::string("Імпорт завершено: за період звіту нічого нового не знайдено, звіт не змінено."));
        set->listWindow()->close();
    }

    void strraxNewShowsItsPagesAndClosesOnEsc() {
        Registered r;
        // Esc may delete the window as well as hide it. The QPointer turns null in that case, so
        // the last check can look at it either way.
        QPointer<QWidget> window = r.forms.open("strrax_new", {}, nullptr);
        auto* pages = qobject_cast<reports::tax::ui::StrraxPages*>(window.data());
        QVERIFY(pages != nullptr);
        // Pages count from 0, so the tab at index 14 is the fifteenth.
        QCOMPARE(pages->pages->count(), 15);
        QCOMPARE(pages->pages->tabText(14), QStringLiteral("Page15"));
        QCOMPARE(pages->pages->widget(0)->findChildren<QLineEdit*>().size(), qsizetype(16));
        QCOMPARE(pages->pages->widget(0)->findChild<QLabel*>()->text(), QStringLiteral("/"));
        pages->show();
        // A widget gets the keyboard focus only in the active window. Without this call
        // focusWidget() could be null and the Esc below would have nowhere to go.
        QApplication::setActiveWindow(pages->window());
        pages->pages->widget(0)->findChild<QLineEdit*>()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Closing may finish only after more events have run, so the check is repeated while the
        // event loop turns. The test for null comes first, because a deleted window cannot be
        // asked whether it is visible.
        QTRY_VERIFY(window.isNull() || !window->isVisible());
    }
};

// Supplies main() with a QApplication, which the widgets need. The class with Q_OBJECT is defined
// in this source file, so its moc output has to be included after it.
QTEST_MAIN(OtherTaxFormsTest)
#include "other_tax_forms_qtest.moc"
