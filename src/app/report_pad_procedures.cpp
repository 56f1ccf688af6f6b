#include "app/report_pad_procedures.h"

#include <string>

#include "app/command_handler.h"
#include "app/form_registry.h"
#include "app/main_window.h"
#include "shell/config/ui/root_key_dialog.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"
#include "shell/menu/energy_report.h"
#include "shell/menu/procedures.h"
#include "shell/startup/support_line.h"

namespace pelt::app {

namespace procedures = shell::menu::procedures;

void registerReportPadProcedures(FormRegistry& forms, CommandHandler& commands, MainWindow& window) {
    commands.registerProcedure(std::string(procedures::report_in_development), [](const auto&) {
        shell::messages().show(
            shell::MessageIcon::Exclamation, "Увага!",
            "Звіт у розробці! Телефонуйте " + shell::supportTelephone(shell::appState().lcfileini) + "!");
    });
    // The energy reference book opens behind the administrator's access code; a wrong code says nothing.
    commands.registerProcedure(std::string(procedures::open_energo_spr), [&forms, &window](const auto&) {
        if (!shell::config::ui::askAccessCode(shell::config::AccessCode::DangerousMode, &window)) return;
        if (QWidget* book = forms.open("energo_spr", {}, &window)) window.addSubWindow(book);
    });
    // The period chosen in energo_month picks the old or the new layout of the energy report.
    commands.registerProcedure(std::string(procedures::energo_report), [&forms, &window](const auto&) {
        const auto period = forms.ask("energo_month", {}, &window);
        const auto* text = period ? std::get_if<std::string>(&*period) : nullptr;
        if (text == nullptr) return;
        const shell::menu::OpenForm launcher = shell::menu::energoReportCommand(*text);
        if (QWidget* opened = forms.open(launcher.form, launcher.values, &window))
            window.addSubWindow(opened);
    });
}

}  // namespace pelt::app
