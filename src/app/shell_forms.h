#pragma once
// Registers the shell's own windows and procedures with the form registry and the command handler.

namespace pelt::app {

class CommandHandler;
class FormRegistry;
class MainWindow;
class QtStartupUi;

void registerShellForms(FormRegistry& forms, CommandHandler& commands, MainWindow& window,
                        const QtStartupUi& startup);

}  // namespace pelt::app
