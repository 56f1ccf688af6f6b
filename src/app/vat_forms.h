#pragma once
// Registers the VAT declaration's window sets: the declarations (nds), their row book (nds_spr) and
// annex 5 (nal5).
namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerVatForms(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app
