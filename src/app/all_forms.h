#pragma once
// Registers every window, dialog and report form of the program with the form registry, as the program
// starts.
#include "app/command_handler.h"
#include "app/form_registry.h"
#include "app/main_window.h"
#include "app/qt_startup_ui.h"

namespace pelt::app {

// Throws std::invalid_argument as FormRegistry refuses a form.
void registerAllForms(FormRegistry& forms, CommandHandler& commands, MainWindow& window, QtStartupUi& ui);

}  // namespace pelt::app
