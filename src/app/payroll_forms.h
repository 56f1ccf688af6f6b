#pragma once
// Registers the staff-pay report windows (Annexes 5, 5.1 and 6 and their breakdowns) and the editors of
// their row books.
namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerPayrollForms(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app
