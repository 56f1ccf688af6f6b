#pragma once
// Registers the batch print of reports ("vuz_print") with the form registry.
#include "app/form_registry.h"

namespace pelt::app {

class MainWindow;

void registerOutputForms(FormRegistry& forms, MainWindow& window);

}  // namespace pelt::app
