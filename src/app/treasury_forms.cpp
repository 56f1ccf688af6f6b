/*
 * Opens the treasury report windows from the form registry. Registering stores one opener per
 * layout, and the openers share a single constant TreasuryWiring. An opener builds the report for
 * the chosen identity, opens it and hands it to a new window together with the actions and
 * toolbars. treasuryActions makes the actions that a caller can put into that wiring beforehand.
 */
#include "app/treasury_forms.h"

#include "app/check_setup.h"
#include "app/kept_document.h"
#include "app/lotrix_library.h"

#include <memory>

#include "framework/report/ui/report_opener.h"
#include "platform/db/container.h"
#include "platform/fs/program_folder.h"
#include "reports/treasury/ui/treasury_actions.h"
#include "reports/treasury/ui/window_setup.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::app {
namespace {

namespace treasury = reports::treasury;

QWidget* openTreasuryWindow(const treasury::TreasuryLayout& layout, const shell::menu::FormValues& values,
                            QWidget* parent, const TreasuryWiring& wiring) {
    return framework::report::ui::openReportWindow(values, [&](const framework::report::ReportIdentity& id) {
        // Read when a window opens, not at registration, so the window gets the environment and
        // places in force at that time.
        const shell::AppState& state = shell::appState();
        auto report = std::make_unique<treasury::TreasuryReport>(layout, id, treasury::currentEnv(state),
                                                                 treasury::currentPlaces(state));
        // Opened before the window exists: if this throws, the unique_ptr frees the report and no
        // half-made window is left.
        report->open();
        auto* window = new treasury::ui::TreasuryWindow(std::move(report), wiring.actions, parent);
        window->setToolbars(wiring.toolbars);
        return window;
    });
}

}  // namespace

reports::treasury::ui::TreasuryActions treasuryActions(QWidget* mainWindow) {
    auto dialogs = treasury::ui::qtDialogs(mainWindow);
    dialogs.runRep = templateRunner({});
    // The workbook is kept with the user's documents and opens in the desktop's spreadsheet program; a
    // desktop without one says so.
    dialogs.openFile = [](const std::filesystem::path& file) { openKeptDocument(file, {}, "Excel"); };
    return treasury::ui::treasuryActions(std::move(dialogs));
}

void registerTreasuryForms(FormRegistry& forms, TreasuryWiring wiring) {
    if (!wiring.actions.check) {
        // Copies show, because wiring is moved away below and the action outlives this call.
        wiring.actions.check = [show = wiring.show](treasury::TreasuryReport& report, bool runAtOnce) {
            QWidget* check = checkWindowFor(report.form(), runAtOnce);
            if (show)
                show(check);
            else
                check->show();
        };
    }
    auto shared = std::make_shared<const TreasuryWiring>(std::move(wiring));
    for (const treasury::TreasuryLayout* layout : treasury::treasuryLayouts()) {
        // The layout is captured by pointer and must live as long as the registry's openers; the
        // shared pointer keeps the wiring alive for them.
        forms.registerForm(layout->formName,
                           [layout, shared](const shell::menu::FormValues& values, QWidget* parent) {
                               return openTreasuryWindow(*layout, values, parent, *shared);
                           });
    }
}

}  // namespace pelt::app
