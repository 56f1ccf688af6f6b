#include "app/treasury_forms.h"

#include "app/check_setup.h"
#include "app/desktop_open.h"
#include "app/lotrix_library.h"

#include <memory>

#include "framework/rules/ui/check_reports_window.h"
#include "framework/rules/ui/report_check_link.h"
#include "platform/db/container.h"
#include "platform/fs/program_folder.h"
#include "reports/treasury/ui/treasury_actions.h"
#include "reports/treasury/ui/window_setup.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::app {
namespace {

namespace treasury = reports::treasury;

// The check window "Проверка отчетов" for the window's report; it keeps its own connection, since
// it stays open after the report window has gone.
QWidget* openCheck(treasury::TreasuryReport& report, bool runAtOnce) {
    auto reports = std::make_shared<db::Container>(report.places().reportDb);
    auto* window = new framework::rules::CheckReportsWindow(
        currentCheckSetup(reports.get()), framework::rules::reportFormCheck(report.form(), runAtOnce));
    QObject::connect(window, &QObject::destroyed, [reports] {});
    return window;
}

QWidget* openTreasuryWindow(const treasury::TreasuryLayout& layout, const shell::menu::FormValues& values,
                            QWidget* parent, const TreasuryWiring& wiring) {
    const auto id = treasury::openingIdentity(values);
    if (!id) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", "Невірні параметри звіту.");
        return nullptr;
    }
    const shell::AppState& state = shell::appState();
    try {
        auto report = std::make_unique<treasury::TreasuryReport>(layout, *id, treasury::currentEnv(state),
                                                                 treasury::currentPlaces(state));
        report->open();
        auto* window = new treasury::ui::TreasuryWindow(std::move(report), wiring.actions, parent);
        window->setToolbars(wiring.toolbars);
        return window;
    } catch (const treasury::TreasuryOpenError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
        return nullptr;
    }
}

// RunRep of the report generator with the flags 1; the library reports its own failures.
void runRep(const std::filesystem::path& templ) {
    const LotrixLibrary library(fs::programFolder());
    using RunRepFn = int (*)(const char*, int);
    auto* run = reinterpret_cast<RunRepFn>(library.symbol("RunRep"));
    if (!library.loaded() || run == nullptr) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", library.error());
        return;
    }
    run(templ.string().c_str(), 1);
}

}  // namespace

reports::treasury::ui::TreasuryActions treasuryActions(QWidget* mainWindow) {
    auto dialogs = treasury::ui::qtDialogs(mainWindow);
    dialogs.runRep = runRep;
    // The workbook opens in the desktop's spreadsheet program; a desktop without one says so.
    dialogs.openFile = [](const std::filesystem::path& file) { openOnDesktop(file.string(), "Excel"); };
    return treasury::ui::treasuryActions(std::move(dialogs));
}

void registerTreasuryForms(FormRegistry& forms, TreasuryWiring wiring) {
    if (!wiring.actions.check) {
        wiring.actions.check = [show = wiring.show](treasury::TreasuryReport& report, bool runAtOnce) {
            QWidget* check = openCheck(report, runAtOnce);
            if (show)
                show(check);
            else
                check->show();
        };
    }
    auto shared = std::make_shared<const TreasuryWiring>(std::move(wiring));
    for (const treasury::TreasuryLayout* layout : treasury::treasuryLayouts()) {
        forms.registerForm(layout->formName,
                           [layout, shared](const shell::menu::FormValues& values, QWidget* parent) {
                               return openTreasuryWindow(*layout, values, parent, *shared);
                           });
    }
}

}  // namespace pelt::app
