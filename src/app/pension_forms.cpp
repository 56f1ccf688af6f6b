/*
 * Registers the pension windows and passes them their database, start values and callbacks. Each
 * opening goes through opened, which creates a database container for the current organisation and
 * hands it to the window being built. The chooser pen_pre does not create the next window itself:
 * its callback asks the registry for the form by name and adds the result to the main window's
 * area. The annex window prints through printAnnex.
 */
#include "app/pension_forms.h"

#include <memory>

#include "app/form_registry.h"
#include "app/main_window.h"
#include "framework/print/print_service.h"
#include "framework/print/ui/print_document.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/text/trim.h"
#include "reports/payroll/pension/ui/pen_book_windows.h"
#include "reports/payroll/pension/ui/pen_windows.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::app {
namespace {

namespace pen = reports::payroll::pension::ui;
using shell::menu::FormValues;

// A position past the end and a value that is not a string both give an empty string, so callers
// need no check of their own.
std::string textAt(const FormValues& values, std::size_t i) {
    const auto* s = i < values.size() ? std::get_if<std::string>(&values[i]) : nullptr;
    return s ? *s : std::string();
}

// Opens a window over the current organisation's report database; a database error is shown.
template <class Make>
QWidget* opened(Make make) {
    // The factory runs before this function returns, so it may capture the caller's locals by
    // reference. Only database errors are caught; others pass on.
    try {
        return make(std::make_shared<db::Container>(shell::reportDatabaseOf(shell::appState().DB_R_PATH)));
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    }
    return nullptr;
}

// A failed rendering is reported and ends here, so the preview never receives a page without valid
// content.
void printAnnex(const std::string& layout, const std::vector<print::PrintTable>& tables, QWidget* owner) {
    const print::PrintResult page =
        print::renderPrint({.layout = layout, .tables = tables}, print::programRepFolder());
    if (!page.ok) {
        shell::messages().show(shell::MessageIcon::Stop, "Друк", page.error);
        return;
    }
    print::previewHtml(QString::fromStdString(page.html), owner);
}

}  // namespace

void registerPensionForms(FormRegistry& forms, MainWindow& window) {
    forms.registerForm("pen_type", [](const FormValues&, QWidget*) {
        return opened([](auto reports) { return new pen::PenTypeWindow(std::move(reports)); });
    });
    forms.registerForm("pen_spr", [](const FormValues&, QWidget*) {
        return opened([](auto reports) { return new pen::PenSprWindow(std::move(reports)); });
    });
    forms.registerForm("pen_pre", [&forms, &window](const FormValues& values, QWidget*) {
        // The form name is trimmed because it is later used to look up a form in the registry.
        const std::string frm(text::trimBlanks(textAt(values, 0)));
        return opened([&](auto reports) {
            return new pen::PenPreForm(
                std::move(reports), frm,
                [&forms, &window](const std::string& form, const std::string& key, text::Date d) {
                    // The opened form receives the key at position 0 and the date, as
                    // day-month-year text, at position 1. pen_dod reads its key from position 0,
                    // so this order matters.
                    const FormValues args = {shell::menu::text(key),
                                             shell::menu::text(text::toDayMonthYear(d))};
                    // A null result means that no window was opened, and nothing is added to the
                    // area.
                    if (QWidget* w = forms.open(form, args, &window)) window.addSubWindow(w);
                });
        });
    });
    forms.registerForm("pen_dod", [&window](const FormValues& values, QWidget*) {
        const std::string key = textAt(values, 0);
        return opened([&](auto reports) {
            return new pen::PenDodWindow(std::move(reports), key,
                                         [&window](const std::string& layout, const auto& tables) {
                                             printAnnex(layout, tables, &window);
                                         });
        });
    });
}

}  // namespace pelt::app
