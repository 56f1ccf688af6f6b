#pragma once
// The administrator mode, the structure repairs, year closing, the database archive, the data protocol
// and the estimate correction, wired to the main window.
#include <functional>
#include <string_view>

#include "shell/startup/structure_repair.h"

namespace pelt::app {

class CommandHandler;
class FormRegistry;
class MainWindow;

void registerAdminForms(FormRegistry& forms, CommandHandler& commands, MainWindow& window);

// The wait message of a long run, in the status line of the main window.
std::function<void(std::string_view)> progressLine(MainWindow& window);

// The unattended structure repair that start-up runs after a program update.
shell::StructureRepair startupStructureRepair(MainWindow& window);

}  // namespace pelt::app
