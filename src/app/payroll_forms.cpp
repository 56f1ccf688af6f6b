#include "app/payroll_forms.h"

#include <memory>

#include "app/form_registry.h"
#include "app/main_window.h"
#include "platform/db/db_error.h"
#include "reports/payroll/ui/pay_window.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::app {
namespace {

namespace payroll = reports::payroll;

QWidget* openPayWindow(const std::string& name, const shell::menu::FormValues& values, QWidget* parent,
                       MainWindow& window) {
    const auto id = payroll::payIdentity(values);
    if (!id) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", "Невірні параметри звіту.");
        return nullptr;
    }
    const shell::AppState& state = shell::appState();
    try {
        auto report = std::make_unique<payroll::PayReport>(payroll::payDeclaration(name), *id,
                                                           framework::report::currentEnv(state),
                                                           framework::report::currentPlaces(state));
        auto* opened = new payroll::ui::PayWindow(std::move(report), {}, parent);
        opened->setToolbars(&window.toolbars());
        return opened;
    } catch (const framework::report::ReportOpenError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    }
    return nullptr;
}

}  // namespace

void registerPayrollForms(FormRegistry& forms, MainWindow& window) {
    for (const std::string& name : payroll::payFormNames()) {
        forms.registerForm(name, [name, &window](const shell::menu::FormValues& values, QWidget* parent) {
            return openPayWindow(name, values, parent, window);
        });
    }
}

}  // namespace pelt::app
