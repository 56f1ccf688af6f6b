#pragma once
// Registers the labour report window set trud_mes and the labour selections that the payroll pad's bars
// open.
namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerLabourForms(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app
