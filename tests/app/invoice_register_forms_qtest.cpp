// The issued-invoice register reached through the registry as the tax pad's bar reaches it: an invoice
// added, its row typed in the grid with the pickers, the head filled from the organisation card, and the
// register written as the J12 declaration from the XML dialog.
#include <fmt/format.h>

#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <sstream>

#include "app/command_handler.h"
#include "app/form_registry.h"
#include "app/invoice_register_forms.h"
#include "app/main_window.h"
#include "app/tables/all_report_tables.h"
#include "framework/base/ui/code_picker.h"
#include "framework/base/ui/vq_form.h"
#include "framework/base/ui/vq_form_set.h"
#include "framework/print/print_service.h"
#include "framework/print/ui/print_document.h"
#include "framework/tax_xml/declaration_file.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/text/codepage.h"
#include "reports/tax/demo_invoices.h"
#include "reports/tax/invoice_register_prints.h"
#include "reports/tax/invoice_register_tables.h"
#include "shell/core/data_folders.h"
#include "shell/core/local_time.h"
#include "support/demo_state.h"
#include "support/dialog_place.h"
#include "support/grid_typing.h"
#include "support/pdf_text.h"
#include "support/recording_messages.h"

using namespace pelt;
using framework::vqform;

namespace {

// Drives the column's delegate directly instead of opening the editor through the view: the
// delegate makes the picker, the entry is chosen by its leading text, and the delegate writes the
// choice to the model. So a code such as "07" is enough even when the entry goes on with a
// description. A QVERIFY that fails here leaves only this helper. The failure is recorded, but the
// calling test runs on.
void pick(QTableView& grid, int row, int column, const QString& shown) {
    const QModelIndex cell = grid.model()->index(row, column);
    auto* delegate = qobject_cast<framework::CodePickerDelegate*>(grid.itemDelegateForColumn(column));
    QVERIFY(delegate != nullptr);
    // createEditor returns a widget with the grid as its parent, and no view takes charge of it.
    // The unique_ptr deletes it when the helper ends, so it doesn't stay on the grid until the
    // grid goes.
    std::unique_ptr<QWidget> editor(delegate->createEditor(&grid, {}, cell));
    auto* picker = qobject_cast<framework::CodePicker*>(editor.get());
    QVERIFY(picker != nullptr);
    // findText gives -1 when no entry begins with the text. It is checked before use because
    // setCurrentIndex(-1) clears the choice, and an empty value would then go to the model.
    const int at = picker->findText(shown, Qt::MatchStartsWith);
    QVERIFY(at >= 0);
    picker->setCurrentIndex(at);
    delegate->setModelData(picker, grid.model(), cell);
}

// The search goes through all levels below w, so a button inside a nested form is found from the
// window. It gives null for an unknown name and most callers click the result straight away, so
// the name must match the button's object name exactly.
QPushButton* buttonOf(QWidget* w, const char* name) {
    return w->findChild<QPushButton*>(QString::fromLatin1(name));
}

// The demo installation, made ready by `prepare`, and the registers registered on a shown main window.
struct Registers {
    // Declared first so that it is destroyed last: the window and the form registry are gone
    // before the folder they worked in.
    test::TempDir dir;
    app::FormRegistry forms;
    std::unique_ptr<app::MainWindow> main;
    // The order matters. The tables are registered and the installation opened first, so `prepare`
    // can already use paths from shell::appState(). It runs before the window and the forms exist,
    // so what it writes is in place when a form opens. An empty `prepare` is skipped, since
    // calling an empty std::function throws.
    explicit Registers(const std::function<void()>& prepare = {}) {
        app::registerAllReportTables();
        test::openDemoInstallation(dir.path());
        if (prepare) prepare();
        // Built before the forms are registered, because the registration takes the window by
        // reference.
        main = std::make_unique<app::MainWindow>();
        main->show();
        app::registerInvoiceRegisterForms(forms, *main);
    }
};

}  // namespace

// Each slot works in a temporary folder of its own, so rows left by one test are not seen by the
// next and the counts can be exact. shell::appState() is shared by the slots, and those that need
// an installation reopen the demo one to set it again. Forms are found by object name, so renaming
// a control breaks these tests at run time, not at compile time.
class InvoiceRegisterFormsTest : public QObject {
    Q_OBJECT

private slots:
    // The steps build on each other: the row typed in the grid and the head saved from the dialog
    // are what the export at the end reads back as J12. The stored tables are checked after each
    // stage, so a failure shows whether the entry or the export went wrong.
    void anInvoiceTypedWithPickersGoesIntoJ12() {
        test::TempDir dir;
        app::registerAllReportTables();
        test::openDemoInstallation(dir.path());
        // The key of the first organisation in the system database becomes the current one before
        // any form is made. The lambda limits the read-only container to this one read, and the
        // std::string copy outlives the record it came from. The demo must hold at least one
        // organisation, as front() has no value on an empty result.
        shell::appState().CURRENT_ORG = [] {
            db::Container system(shell::systemDatabaseOf(shell::appState().MAIN_DB_PATH),
                                 db::OpenMode::ReadOnly);
            return std::string(db::Table::stored(system, "org").fetch().front()["pkey"].text());
        }();
        // This number comes back twice below: in h17 of the head, followed by 0401, and in the
        // file name, padded with zeros to ten digits.
        shell::appState().setSetting("EDRPOU", std::string("02070987"));
        app::MainWindow main;
        main.show();
        app::FormRegistry forms;
        app::registerInvoiceRegisterForms(forms, main);
        QVERIFY(forms.isRegistered("t_2"));
        QVERIFY(forms.isRegistered("t_1"));
        // The registration must add its two registers and nothing under this third name.
        QVERIFY(!forms.isRegistered("t_prod"));
        test::ScopedMessages messages;

        QWidget* window = forms.open("t_2", {}, nullptr);
        QVERIFY(window != nullptr);
        auto* set = window->findChild<framework::vqformset*>();
        QVERIFY(set != nullptr);
        // A container of the test's own on the report database. The checks read what was stored,
        // not what the grid shows.
        db::Container reports(shell::reportDatabaseOf(shell::appState().DB_R_PATH));
        db::Table nal2_1(reports, reports::tax::nal2_1Table());
        db::Table head(reports, reports::tax::nal1_mainTable());
        // Once the form is open there is exactly one head row. The later head.fetch().front()
        // relies on it.
        QCOMPARE(head.count(), std::int64_t{1});

        // A new invoice opens the paper form; leaving it keeps the row.
        buttonOf(window, "cmdNew")->click();
        QVERIFY(set->form("Vqform1")->isVisible());
        buttonOf(set->form("Vqform1"), "cmdExit")->click();
        QVERIFY(window->isVisible());
        // The stored row is also the grid's only one, which is why the cells below all use row 0.
        QCOMPARE(nal2_1.count(), std::int64_t{1});

        auto* grid = window->findChild<QTableView*>(QStringLiteral("grd"));
        QVERIFY(grid != nullptr);
        // Makes the index anew on each call, since a QModelIndex must not be kept while edits
        // change the model.
        const auto cell = [grid](int column) { return grid->model()->index(0, column); };
        const text::Date today = shell::today();
        // The 2nd exists in every month, and the current month keeps the invoice inside the period
        // the XML dialog proposes.
        const QString date = QString::fromStdString(text::toDayMonthYear({today.year, today.month, 2}));
        QVERIFY(test::typeIntoCell(*grid, cell(0), QStringLiteral("1")));
        QVERIFY(test::typeIntoCell(*grid, cell(1), date));
        QVERIFY(test::typeIntoCell(*grid, cell(2), QStringLiteral("15")));
        pick(*grid, 0, 3, QStringLiteral("ПНП"));
        pick(*grid, 0, 4, QStringLiteral("07"));
        QVERIFY(test::typeIntoCell(*grid, cell(6), QStringLiteral("Buk & Co")));
        // The amounts that follow agree with each other: 1000 and 200 make the 1200 typed first.
        QVERIFY(test::typeIntoCell(*grid, cell(7), QStringLiteral("111222333444")));
        QVERIFY(test::typeIntoCell(*grid, cell(8), QStringLiteral("1200")));
        QVERIFY(test::typeIntoCell(*grid, cell(9), QStringLiteral("1000")));
        QVERIFY(test::typeIntoCell(*grid, cell(10), QStringLiteral("200")));
        // Column 12a is a check box.
        QVERIFY(grid->model()->flags(cell(14)) & Qt::ItemIsUserCheckable);
        // The box is toggled by the keyboard, as a user would do it. The model must show it
        // checked at once, and the record fetched next must hold it as a true logical value.
        test::pressSpaceOn(*grid, cell(14));
        QCOMPARE(grid->model()->data(cell(14), Qt::CheckStateRole).toInt(), static_cast<int>(Qt::Checked));
        // Fetched with no save button pressed, so this also shows that each cell is stored as its
        // entry ends. The pickers must have stored the bare codes "ПНП" and "07", not the longer
        // text they may show.
        const db::Record row = nal2_1.fetch().front();
        QVERIFY(row["chzvil3"].logical());
        QCOMPARE(std::string(row["f33"].text()), std::string("ПНП"));
        QCOMPARE(std::string(row["f36"].text()), std::string("07"));
        QCOMPARE(row["f30"].decimal(), db::Decimal(1200));

        // The head from the card, with the general-form mark.
        buttonOf(window, "cmdHead")->click();
        vqform* headWindow = set->form("Vqform24");
        QVERIFY(headWindow->isVisible());
        buttonOf(headWindow, "cmdFill")->click();
        // The mark is typed after cmdFill, so nothing the fill writes can replace it.
        auto* mark = headWindow->findChild<QLineEdit*>(QStringLiteral("h11"));
        test::typeOver(mark, QStringLiteral("X"));
        // Return ends the entry in the box. The click() on cmdOk doesn't move the focus, so
        // without the key the box would get no sign that typing is over.
        QTest::keyClick(mark, Qt::Key_Return);
        buttonOf(headWindow, "cmdOk")->click();
        const db::Record h = head.fetch().front();
        // The eight digits set as EDRPOU followed by 0401: 02070987 and 0401 give 020709870401.
        QCOMPARE(std::string(h["h17"].text()), std::string("020709870401"));
        QCOMPARE(std::string(h["h11"].text()), std::string("X"));

        // J12 of this month from the XML dialog.
        buttonOf(window, "cmdXml")->click();
        vqform* xml = set->form("VqXml");
        QVERIFY(xml->isVisible());
        auto* path = xml->findChild<QLineEdit*>(QStringLiteral("txtPath"));
        // The name starts with 0401, then the number padded to ten digits, 0002070987, then the
        // form's part. Near the end come the month in two digits and the year in four, so March
        // 2026 gives 032026 before the closing 0401. The test takes them from today's date and so
        // passes in any month.
        QVERIFY(path->text().endsWith(
            QString::fromStdString("04010002070987J120150710000000011" +
                                   fmt::format("{:02}{:04}", today.month, today.year) + "0401.xml")));
        // A date entered in the from box rebuilds the path for its month, over what was typed.
        auto* from = xml->findChild<QLineEdit*>(QStringLiteral("txtFrom"));
        // Kept to show that going to another month and back yields the very same path.
        const QString kept = path->text();
        // A name of the user's own is put in first, to prove that entering a date replaces it.
        // 01/02/2025 must then put 022025 in the name.
        test::typeOver(path, QStringLiteral("typed.xml"));
        test::typeOver(from, QStringLiteral("01022025"));
        QTest::keyClick(from, Qt::Key_Return);
        QVERIFY(
            path->text().endsWith(QStringLiteral("J120150710000000011022025"
                                                 "0401.xml")));
        // The box keeps its own separators, so the slashes are taken out and only digits are
        // typed: 01/03/2026 goes in as 01032026. Going back to this month also matters for the
        // export, which would otherwise cover February 2025 and miss the invoice.
        test::typeOver(
            from, QString::fromStdString(text::toDayMonthYear({today.year, today.month, 1})).remove('/'));
        QTest::keyClick(from, Qt::Key_Return);
        QCOMPARE(path->text(), kept);
        const auto file = dir / "j12.xml";
        // The target is typed last, after both dates, because a date entered later would rebuild
        // the path and the file would land elsewhere.
        test::typeOver(path, QString::fromStdString(file.string()));
        buttonOf(xml, "cmdOk")->click();
        QVERIFY(std::filesystem::exists(file));
        // Only the last message is compared, so earlier ones don't disturb the check. It must name
        // the file by its full path.
        QCOMPARE(messages->shown.back().text, "Выгрузка успешно завершена.\nФайл " + file.string());
        pugi::xml_document doc;
        // The written file is read back and parsed, so the checks depend on its elements and not
        // on its spacing. The ampersand in "Buk & Co" shows that the writer escapes it: a raw one
        // would make the XML invalid.
        QVERIFY(framework::tax_xml::parseDeclaration(test::readBytes(file), doc));
        const pugi::xml_node body = doc.child("DECLAR").child("DECLARBODY");
        QCOMPARE(std::string(body.child("T1RXXXXG5S").text().get()), std::string("Buk & Co"));
        QCOMPARE(std::string(body.child("T1RXXXXG41S").text().get()), std::string("ПНП"));
        // The total of the section, here of one invoice, is written with two decimals although
        // 1200 was typed.
        QCOMPARE(std::string(body.child("R011G7").text().get()), std::string("1200.00"));
        // Compared as text, so losing the leading zero of 0401 would fail.
        QCOMPARE(std::string(doc.child("DECLAR").child("DECLARHEAD").child("C_STI_ORIG").text().get()),
                 std::string("0401"));
        // A finished export hides the dialog by itself; the test never closes it.
        QVERIFY(!xml->isVisible());
        window->close();
    }

    // Needs no window or demo installation: two tables in a new database feed the print directly.
    // The point is the layout, so the page is made into a PDF and its text is read back line by
    // line.
    void theInvoicesPaperFormKeepsEachAmountOnItsLine() {
        test::TempDir dir;
        db::Container reports(dir / "kazna.db", db::OpenMode::Create);
        // A database just created is empty, so both tables are made before a db::Table is used on
        // them.
        db::ensureTable(reports, reports::tax::nal2_1Table());
        db::ensureTable(reports, reports::tax::nal2_2Table());
        db::Table nal2_1(reports, reports::tax::nal2_1Table());
        db::Table nal2_2(reports, reports::tax::nal2_2Table());
        const std::int64_t invoice = nal2_1.insert(db::FieldValues{
            {"f1", db::DateText{"2024-03-05"}}, {"f3", "15"}, {"f8", "ТОВ Бук"}, {"f9", "111222333444"}});
        // The key isn't among the inserted values, so it is read back from the stored row. Each
        // goods row carries it as pkey, which ties the row to this invoice.
        const std::string key(nal2_1.get(invoice)->operator[]("pkey").text());
        // Long goods names and amounts of seven digits in every column.
        const char* const goods[] = {"Дошка", "Брус", "Фанера"};
        // The three rows differ only in the first word of the name, so each line found later can
        // be traced to its row. The quantity has three decimals and the other six amounts two,
        // which makes every column as wide as it gets here.
        for (const char* name : goods)
            nal2_2.insert(
                db::FieldValues{{"pkey", key},
                                {"f2", db::DateText{"2024-03-05"}},
                                {"f3", std::string(name) + " соснова обрізна першого сорту, ГОСТ 8486-86"},
                                {"f4", "шт"},
                                {"f5", *db::Decimal::parse("1111111.111")},
                                {"f6", *db::Decimal::parse("1111111.11")},
                                {"f7", *db::Decimal::parse("1111111.11")},
                                {"f8", *db::Decimal::parse("1111111.11")},
                                {"f9", *db::Decimal::parse("1111111.11")},
                                {"f10", *db::Decimal::parse("1111111.11")},
                                {"f11", *db::Decimal::parse("1111111.11")}});
        // The job takes the invoice row, the goods table and the buyer's card. The card is given
        // as found, so no lookup is needed.
        const print::PrintResult page =
            print::renderPrint(reports::tax::invoiceJob(*nal2_1.get(invoice), nal2_2,
                                                        {.found = true, .identif = "123456789012"}),
                               print::programRepFolder());
        QVERIFY2(page.ok, page.error.c_str());
        // Line breaks exist only once the page is laid out, so the HTML alone could not show
        // whether an amount was split.
        const QString pdf = QString::fromStdString((dir / "nal2_2.pdf").string());
        QVERIFY(print::saveHtmlAsPdf(QString::fromStdString(page.html), pdf));
        std::string text;
        // The pages are joined, so a goods row that moves to a second page is still counted.
        for (const std::string& p : test::pdfPages(pdf)) text += p;
        // The first line of each goods row holds its seven amounts whole.
        std::istringstream lines(text);
        std::vector<std::string> rows;
        // Each line is split at white space and joined again with single spaces, because the gaps
        // between columns in the PDF's text vary. "Дошка   соснова    шт" becomes "Дошка соснова
        // шт". Only the first line of a goods row holds the unit between spaces, so the wrapped
        // rest of a name is left out, as are headings and blank lines.
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string squeezed;
            for (std::string word; words >> word;) squeezed += (squeezed.empty() ? "" : " ") + word;
            if (squeezed.find(" шт ") != std::string::npos) rows.push_back(squeezed);
        }
        // One quantity and six amounts. If a column were too narrow, the end of its number would
        // fall to the next line and this text would not match.
        const std::string amounts =
            " шт 1111111.111 1111111.11 1111111.11 1111111.11 1111111.11 1111111.11 1111111.11";
        // The names break after "соснова", so the rest of each stands on lines below. Only the
        // first row has "I" before its date. Comparing whole lists also catches a missing, extra
        // or reordered row.
        QCOMPARE(rows, (std::vector<std::string>{"I 05.03.2024 Дошка соснова" + amounts,
                                                 "05.03.2024 Брус соснова" + amounts,
                                                 "05.03.2024 Фанера соснова" + amounts}));
    }

    void eachRegisterOpensOneWindowThatEscCloses() {
        test::TempDir dir;
        app::registerAllReportTables();
        test::openDemoInstallation(dir.path());
        app::MainWindow main;
        main.show();
        app::FormRegistry forms;
        app::registerInvoiceRegisterForms(forms, main);
        // Opens the forms by the route a menu command takes, which puts them in MDI frames. The
        // tests that call forms.open directly get just the window.
        app::CommandHandler commands(main, forms);
        // Each pass must end with no frame left. Otherwise the next one would find two and fail at
        // the size check.
        for (const char* form : {"t_2", "t_1"}) {
            commands.run({.assign = std::nullopt, .run = shell::menu::OpenForm{.form = form}});
            const QList<QMdiSubWindow*> frames = main.mdiArea()->subWindowList();
            QCOMPARE(frames.size(), 1);
            QVERIFY(frames.front()->widget() != nullptr);
            QVERIFY(frames.front()->widget()->findChild<framework::vqformset*>() != nullptr);
            // The key only reaches the form if its frame is active, the main window is active and
            // the focus lies inside it, so all three are set first. It is sent to the widget that
            // really has the focus, which may be a child of the form.
            main.mdiArea()->setActiveSubWindow(frames.front());
            QApplication::setActiveWindow(&main);
            frames.front()->widget()->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            // Waits with events running instead of checking at once, since the frame may leave the
            // area only after queued events are handled.
            QTRY_COMPARE(main.mdiArea()->subWindowList().size(), 0);
        }
    }

    // Each dialog of the register (head, print range, import, XML path) opens centred over the register,
    // which stays shown with its grid behind it.
    void dialogsOpenOverTheRegisterWhichStaysShown() {
        test::TempDir dir;
        app::registerAllReportTables();
        test::openDemoInstallation(dir.path());
        app::MainWindow main;
        main.show();
        app::FormRegistry forms;
        app::registerInvoiceRegisterForms(forms, main);
        app::CommandHandler commands(main, forms);
        // Pairs each register with its buttons and the dialogs they open. Print and XML dialogs
        // have the same names in both registers, while head and import dialogs are Vqform24 and
        // Vqform23 for t_2, Vqform14 and Vqform13 for t_1. Only the first entry spells out its
        // types; the braces of the second convert to them.
        for (const auto& [form, dialogs] :
             {std::pair{"t_2", std::vector<std::pair<const char*, const char*>>{{"cmdHead", "Vqform24"},
                                                                                {"cmdPrint", "vqform_rep"},
                                                                                {"cmdImport", "Vqform23"},
                                                                                {"cmdXml", "VqXml"}}},
              {"t_1",
               {{"cmdHead", "Vqform14"},
                {"cmdPrint", "vqform_rep"},
                {"cmdImport", "Vqform13"},
                {"cmdXml", "VqXml"}}}}) {
            commands.run({.assign = std::nullopt, .run = shell::menu::OpenForm{.form = form}});
            QWidget* window = main.mdiArea()->subWindowList().front()->widget();
            auto* set = window->findChild<framework::vqformset*>();
            for (const auto& [button, name] : dialogs) {
                buttonOf(window, button)->click();
                vqform* dialog = set->form(name);
                // Null is tested before visibility, and the dialog's name is the failure text, so
                // a failure tells which of the four it was.
                QVERIFY2(dialog != nullptr && dialog->isVisible(), name);
                QVERIFY2(window->isVisible() && window->findChild<QTableView*>("grd")->isVisible(), name);
                // The helper gives a description of what is out of place, or an empty string when
                // the dialog sits well.
                const QString wrong = test::misplacement(*dialog, *window);
                QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
                // Hidden so that the next dialog is judged with only the register behind it.
                dialog->hide();
            }
            main.closeSubWindows();
            // Deferred deletions normally wait for the event loop, which this loop doesn't return
            // to. Sending them here makes sure the old register is gone, so front() in the next
            // pass is the new one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The section's print proposes a PDF named by the register and the last day of the period printed.
    void theSectionsPrintProposesAPdfOfItsPeriod() {
        Registers r;
        test::ScopedMessages messages;
        QWidget* window = r.forms.open("t_2", {}, nullptr);
        QVERIFY(window != nullptr);
        auto* set = window->findChild<framework::vqformset*>();
        buttonOf(window, "cmdPrint")->click();
        vqform* dialog = set->form("vqform_rep");
        QVERIFY(dialog != nullptr && dialog->isVisible());
        // Both dates are fixed, not taken from today, so the expected file name can be written out
        // in full.
        test::typeOver(dialog->findChild<QLineEdit*>(QStringLiteral("txtFrom")), QStringLiteral("01122026"));
        test::typeOver(dialog->findChild<QLineEdit*>(QStringLiteral("txtTo")), QStringLiteral("31122026"));
        // The print opens a modal preview, and the click on cmdSection doesn't return until it
        // closes. The timer keeps firing inside the preview's own event loop and rejects it. The
        // class is matched by name through inherits, which also accepts derived classes.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* preview = qobject_cast<QDialog*>(w);
                    preview != nullptr && preview->isVisible() && w->inherits("QPrintPreviewDialog"))
                    preview->reject();
        });
        // Must be running before the click, because nothing after the click is reached while the
        // preview is open.
        closer.start(20);
        buttonOf(dialog, "cmdSection")->click();
        closer.stop();
        // The register's print, from the register window.
        const QString proposed = print::proposedPdfPath(set->Vqform12());
        // The name is the section's title with underscores for spaces, then the end date typed as
        // 31122026 turned into 2026-12-31. The leading slash makes the check cover the whole file
        // name.
        QVERIFY2(proposed.endsWith(QStringLiteral("/РОЗДІЛ_І._ВИДАНІ_ПОДАТКОВІ_НАКЛАДНІ_2026-12-31.pdf")),
                 qPrintable(proposed));
        window->close();
    }

    void receivedInvoicesImportOnceThroughTheDialog() {
        // Read once and used for the demo files, the proposed dates and the messages, so they all
        // speak of the same month.
        const text::Date today = shell::today();
        // The files are written after the installation is open, as the ini path comes from it, and
        // before the register's form can look for them.
        Registers r(
            [&] { reports::tax::writeDemoInvoices(shell::appState().lcfileini, today.year, today.month); });
        test::ScopedMessages messages;
        QWidget* window = r.forms.open("t_1", {}, nullptr);
        QVERIFY(window != nullptr);
        auto* set = window->findChild<framework::vqformset*>();
        buttonOf(window, "cmdImport")->click();
        vqform* dialog = set->form("Vqform13");
        QVERIFY(dialog->isVisible());
        // The register's month is proposed (the demo's head names none: the current month).
        const text::Date first{today.year, today.month, 1};
        // For February 2026 the dialog must propose 01/02/2026 to 28/02/2026.
        const text::Date last = text::lastDayOfMonth(first);
        QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("txtFrom"))->text().toStdString(),
                 text::toDayMonthYear(first));
        QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("txtTo"))->text().toStdString(),
                 text::toDayMonthYear(last));
        buttonOf(dialog, "cmdOk")->click();
        QVERIFY(!dialog->isVisible());
        // The demo's received invoices of the month are of the 5th and the 12th.
        auto* grid = window->findChild<QTableView*>(QStringLiteral("grd"));
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(messages->shown.back().text, std::string("Імпорт завершено: додано накладних: 2."));
        // The same period is imported a second time. The dialog was only hidden, so the pointer
        // taken earlier is still good and is used again.
        buttonOf(window, "cmdImport")->click();
        buttonOf(dialog, "cmdOk")->click();
        // Invoices already in the register are passed over, not doubled: still 2 rows, not 4.
        QCOMPARE(grid->model()->rowCount(), 2);
        // One message from the first import and two from the second: first the count of invoices
        // skipped, then the note that the period holds nothing new.
        QCOMPARE(messages->shown.size(), std::size_t{3});
        QCOMPARE(messages->shown[1].text, std::string("Накладних, що вже є в реєстрі, не додано: 2"));
        QCOMPARE(messages->shown[2].text, "За період з " + text::toDayMonthYear(first) + " по " +
                                              text::toDayMonthYear(last) + " нових накладних не знайдено.");
        window->close();
    }
};

// Supplies main with a QApplication and runs the slots in order. The moc include after it is
// needed because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(InvoiceRegisterFormsTest)
#include "invoice_register_forms_qtest.moc"
