#pragma once
// Registers the labour report window set trud_mes, which the payroll pad's bar "Звіт з праці" opens.
namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerLabourForms(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app
