#pragma once
// Registers the energy report windows: the row book, the month dialog, the launcher, the report windows
// of both layouts and the row picker of the consolidated prints.
namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerEnergyForms(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app
