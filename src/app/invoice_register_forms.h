#pragma once
// Registers the window sets of the register of issued and received tax invoices: t_2 and t_1, which the
// tax pad's bars open.
namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerInvoiceRegisterForms(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app
