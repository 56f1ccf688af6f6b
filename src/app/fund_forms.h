#pragma once
// Registers the social-insurance fund report window sets: strax and straxx, which the payroll pad's bars
// open, and strrax, which no bar opens.
namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerFundForms(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app
