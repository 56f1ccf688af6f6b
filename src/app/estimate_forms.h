#pragma once
// Registers the estimate windows: the editor "k" and its choice dialog "vuz_type_select", the
// estimate prints' dialogs and the cash-withdrawal requests.
namespace pelt::app {

class CommandHandler;
class FormRegistry;
class MainWindow;

void registerEstimateForms(FormRegistry& forms, CommandHandler& commands, MainWindow& window);

}  // namespace pelt::app
