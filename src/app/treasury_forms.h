#pragma once
// Registers the report windows of Forms 2 ("2_kd"), 2 in currency ("2_kd_v") and 4-1 ("4_1_kd")
// with the form registry.
#include <QWidget>
#include <functional>

#include "app/form_registry.h"
#include "reports/treasury/ui/treasury_window.h"
#include "shell/menu/toolbar_controller.h"

namespace pelt::app {

struct TreasuryWiring {
    shell::menu::ToolbarController* toolbars = nullptr;
    // Puts a window that a report window opens (the check window) on the screen.
    std::function<void(QWidget*)> show;
    // The prints, imports and transfer file; the check window is opened here when none is given.
    reports::treasury::ui::TreasuryActions actions;
};

void registerTreasuryForms(FormRegistry& forms, TreasuryWiring wiring);

// The window's prints, imports and transfer file with the program's dialogs, owned by `mainWindow`;
// the report generator is loaded from the program folder when a print needs it.
reports::treasury::ui::TreasuryActions treasuryActions(QWidget* mainWindow);

}  // namespace pelt::app
