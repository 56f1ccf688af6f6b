/*
 * Registers two kinds of payroll form: row book editors taken from a fixed table, and report
 * windows named by payFormNames. A report opening first turns the form values into an identity,
 * then loads the report, and hands it to a window together with its print actions. Values that
 * give no identity and the two caught error types end in a message and a null window. The main
 * window is kept by reference and owns the print dialogs, so it must outlive these forms.
 */
#include "app/payroll_forms.h"

#include <memory>

#include "app/form_registry.h"
#include "app/kept_document.h"
#include "app/lotrix_library.h"
#include "app/main_window.h"
#include "app/row_book_opener.h"
#include "framework/print/print_service.h"
#include "framework/print/ui/print_document.h"
#include "framework/print/ui/signature_page_dialog.h"
#include "platform/db/db_error.h"
#include "platform/fs/work_folder.h"
#include "reports/payroll/pay_print_actions.h"
#include "reports/payroll/ui/pay_window.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::app {
namespace {

namespace payroll = reports::payroll;
using framework::rowbook::RowBookDecl;

// The form name of a book's editor and the book.
struct BookForm {
    // A view, not a copy: it must refer to text that lives as long as the table, as the string
    // literals below do.
    std::string_view form;
    RowBookDecl book;
};

// The form name and the first value of its book are separate and may differ: the form raz1_spr
// opens the book roz1_spr. Change one without the other only when that is intended.
constexpr BookForm kBooks[] = {
    {"d_5_spr",
     {"d_5_spr",
      "Довідник - Додаток 5 Звіт про фактичні видатки за КЕКВ 1112 (грошове забезпечення) та "
      "чисельність особового складу"}},
    {"dr_5_1_spr",
     {"dr_5_1_spr",
      "Довідник - Розшифровка (до Додатка 5.1) інших додаткових виплат по видам і категоріях "
      "особового складу"}},
    {"d_5_1_spr",
     {"d_5_1_spr",
      "Довідник - Додаток 5.1. Звіт про чисельність і фактичні видатки на грошове забезпечення"}},
    {"d_6_spr",
     {"d_6_spr", "Довідник - Додаток 6. Звіт про чисельність і фактичні видатки на заробітну плату "}},
    {"dr_6_spr", {"dr_6_spr", "Довідник - Розшифровка до інших додаткових виплат( до Додатка 6)"}},
    {"raz1_spr", {"roz1_spr", "Справочник - РОЗШИФРОВКА видатків по оплаті праці та грошовому забезпеченню"}},
    {"ch1_spr", {"ch1_spr", "Справочник - Чисельність і грошове утримання"}},
};

// The prints previewed in the program's print preview, the signature rows asked first.
payroll::ui::PayActions printActions(QWidget* owner, const std::string& period) {
    // Local to this call, so both actions below capture it by value; a reference would dangle once
    // the function returns.
    const payroll::PrintDialogs dialogs{
        .preview =
            [owner](const std::string& html) { print::previewHtml(QString::fromStdString(html), owner); },
        .signatureRows = [owner] { return print::ui::askSignatureRows(owner); },
        .runRep = templateRunner(period),
        .sabFolder = fs::workFolder()};
    return {
        .printrep =
            [dialogs](payroll::PayReport& r) { payroll::printReport(r, dialogs, print::programRepFolder()); },
        .printsvtotalstr =
            [dialogs](payroll::PayReport& r) {
                payroll::printSubordinates(r, dialogs, print::programRepFolder());
            }};
}

QWidget* openPayWindow(const std::string& name, const shell::menu::FormValues& values, QWidget* parent,
                       MainWindow& window) {
    // Checked before the report is created, because the identity and its date are dereferenced
    // below.
    const auto id = payroll::payIdentity(values);
    if (!id) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", "Невірні параметри звіту.");
        return nullptr;
    }
    const shell::AppState& state = shell::appState();
    try {
        // Held by a unique_ptr until the window takes it over, so the report is released if
        // building the print actions throws.
        auto report = std::make_unique<payroll::PayReport>(payroll::payDeclaration(name), *id,
                                                           framework::report::currentEnv(state),
                                                           framework::report::currentPlaces(state));
        // The date in the identity decides the period given to the template runner. The print
        // dialogs are owned by the main window, while the pay window itself gets the parent passed
        // by the caller.
        auto* opened = new payroll::ui::PayWindow(std::move(report),
                                                  printActions(&window, documentPeriod(id->ddate)), parent);
        opened->setToolbars(&window.toolbars());
        return opened;
    } catch (const framework::report::ReportOpenError& e) {
        // Only report opening errors and database errors are turned into messages here; other
        // exceptions pass on to the caller.
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    }
    return nullptr;
}

}  // namespace

void registerPayrollForms(FormRegistry& forms, MainWindow& window) {
    for (const BookForm& b : kBooks)
        forms.registerForm(std::string(b.form), [&b, &window](const auto&, QWidget*) {
            return openRowBook(b.book, shell::appState().DB_R_PATH, window);
        });
    for (const std::string& name : payroll::payFormNames()) {
        // The name is captured by value, unlike the book entry above, because the list it comes
        // from need not outlive the loop.
        forms.registerForm(name, [name, &window](const shell::menu::FormValues& values, QWidget* parent) {
            return openPayWindow(name, values, parent, window);
        });
    }
}

}  // namespace pelt::app
