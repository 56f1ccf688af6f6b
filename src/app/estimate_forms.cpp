/*
 * Binds the estimate and request windows to form names, and one menu procedure to a choice
 * followed by a book. The factories take what values they need by position, open the tables and
 * build a window on them; a null result means there is nothing for the caller to add. Windows
 * opened from inside a callback are added to the main window by that callback, because no caller
 * of the registry receives them. The lambdas hold references to the registry and the main window,
 * so both must outlive the registrations.
 */
#include "app/estimate_forms.h"

#include "app/command_handler.h"
#include "app/form_registry.h"
#include "app/main_window.h"
#include "platform/db/db_error.h"
#include "reports/estimate/estimate_books.h"
#include "reports/estimate/estimate_choice.h"
#include "reports/estimate/request_books.h"
#include "reports/estimate/ui/estimate_type_dialog.h"
#include "reports/estimate/ui/estimate_window.h"
#include "reports/estimate/ui/request_list_window.h"
#include "reports/estimate/ui/request_window.h"
#include "shell/core/messages.h"
#include "shell/menu/procedures.h"

namespace pelt::app {

namespace {

namespace estimate = reports::estimate;

// A position past the end and a value of another type both give the fallback, so callers need not
// check the count or the types first. With two values, index 2 fails the test 2 < 2 and the list
// is not read.
template <typename T>
T valueAt(const shell::menu::FormValues& values, std::size_t index, T fallback) {
    const auto* value = index < values.size() ? std::get_if<T>(&values[index]) : nullptr;
    return value != nullptr ? *value : fallback;
}

// The window `make` builds with the toolbars of the main window; nullptr, after the message, when its
// tables cannot be opened.
template <typename Make>
QWidget* withToolbars(MainWindow& window, Make make) {
    try {
        // The pointer keeps the concrete type that make returns, because setToolbars is not a
        // QWidget member.
        auto* form = make();
        form->setToolbars(&window.toolbars());
        return form;
    } catch (const db::DbError& error) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", error.what());
        return nullptr;
    }
}

QWidget* openEstimateEditor(const std::string& argument, MainWindow& window) {
    return withToolbars(window, [&argument] {
        return new estimate::ui::EstimateWindow(estimate::EstimateBooks::openCurrent(), argument);
    });
}

// vudacha: the new-request flag, the request key and its date as day/month/year.
QWidget* openRequest(const shell::menu::FormValues& values, MainWindow& window) {
    const std::string key = valueAt<std::string>(values, 1, {});
    const auto date = pelt::text::parseDayMonthYear(valueAt<std::string>(values, 2, {}));
    // A missing key or an unreadable date ends quietly here, before any table is opened.
    if (key.empty() || !date) return nullptr;
    return withToolbars(window, [&] {
        return new estimate::ui::RequestWindow(estimate::RequestBooks::openCurrent(),
                                               valueAt<bool>(values, 0, false), key, *date);
    });
}

}  // namespace

void registerEstimateForms(FormRegistry& forms, CommandHandler& commands, MainWindow& window) {
    forms.registerForm("k", [&window](const auto& values, QWidget*) {
        return openEstimateEditor(valueAt<std::string>(values, 0, {}), window);
    });
    forms.registerForm("vuz_type_select", [&window](const auto&, QWidget* parent) -> QWidget* {
        estimate::ui::runEstimateTypeSelect(
            [&window](const std::string& argument) {
                // A null editor has already shown its error, so there is nothing to add.
                if (QWidget* editor = openEstimateEditor(argument, window)) window.addSubWindow(editor);
            },
            parent);
        return nullptr;
    });
    forms.registerForm("vudacha",
                       [&window](const auto& values, QWidget*) { return openRequest(values, window); });
    forms.registerForm("vudacha_head", [&forms, &window](const auto&, QWidget*) -> QWidget* {
        auto opener = [&forms, &window](bool newrec, const std::string& key, pelt::text::Date date) {
            // The order must match what openRequest reads: 0 the flag, 1 the key, 2 the date. The
            // date travels as text and is parsed back there, so both conversions must keep the
            // same day/month/year form.
            const shell::menu::FormValues values = {shell::menu::logical(newrec), shell::menu::text(key),
                                                    shell::menu::text(pelt::text::toDayMonthYear(date))};
            if (QWidget* request = forms.open("vudacha", values, &window)) window.addSubWindow(request);
        };
        return withToolbars(window, [&opener] {
            return new estimate::ui::RequestListWindow(estimate::RequestBooks::openCurrent(), opener);
        });
    });
    // "Довідник - 1-М": one accepted choice, no estimate editor, then the Form 1-m book with it.
    commands.registerProcedure(
        std::string(shell::menu::procedures::open_m_1_spr), [&forms, &window](const auto&) {
            const auto choice = estimate::ui::runEstimateTypeSelect({}, &window);
            if (!choice || !estimate::opensEditor(estimate::parseEstimateArgument(*choice))) return;
            // open() throws for an unknown name, and this function does not register this one, so
            // it is tested first; "vudacha" needs no such test.
            if (!forms.isRegistered("m_1_spr")) return;
            if (QWidget* book = forms.open("m_1_spr", {shell::menu::text(*choice)}, &window))
                window.addSubWindow(book);
        });
}

}  // namespace pelt::app
