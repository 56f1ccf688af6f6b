#pragma once
// Registers the pension-fund report's windows: the books pen_type and pen_spr, the chooser pen_pre (with
// the name of the form to open on a head) and the annex pen_dod (with a head's key and date). Their
// bars stay greyed.
namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerPensionForms(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app
