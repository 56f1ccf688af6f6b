#pragma once
// Registers the windows of the annual pad "Річні": the row books of Forms 5, 6, 9, 14 and 15, the
// report windows of those forms and of annexes 22 and 23.
namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerAnnualForms(FormRegistry& forms, MainWindow& window);
// The list of annual annex 15's headers ("dod15_pre"), once the window it opens is registered: called
// after every other registration.
void registerAnnexHeaderList(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app
