#pragma once
// Registers the working-time report's window set work_time, which the payroll pad's bar opens.
namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerWorkTimeForms(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app
