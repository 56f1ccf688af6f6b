#pragma once
// Registers the window sets of the other tax declarations: the communal-tax calculation (prkp) and the
// personal-income-tax declaration (ndsf) with its row book (ndsf_spr).
namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerOtherTaxForms(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app
