#pragma once
// Registers the batch print of reports ("vuz_print") with the form registry.
#include "app/form_registry.h"

namespace pelt::app {

class MainWindow;

void registerOutputForms(FormRegistry& forms, MainWindow& window);

// The declaration whose print columns the batch print heads a catalogue table with: the treasury form on
// that table, a report form registered with its declaration, a report register, the balance or an annual
// form; null for none.
const framework::report::FormDeclaration* printedDeclarationOf(const FormRegistry& forms,
                                                               std::string_view table);

}  // namespace pelt::app
