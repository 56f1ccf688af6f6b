#pragma once
// Registers the wage-expenditure execution report: its period chooser inf_pre_form, which the payroll
// pad's bar opens, the report window inf_kekv and the import dialog inf_vorlen, which the chooser and
// the report window open with the period's two dates (dd/mm/yyyy).
namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerExecutionForms(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app
