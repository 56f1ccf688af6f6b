#pragma once
// Registers the data-exchange windows with the form registry: the database send ("to_disk") and receive
// ("from_disk"), the report transfers ("perebros", "perebros_org",
// "otr_perebros") the received reports ("vuz_print_org") and the
// transfer-file viewer ("from_file"), and the reference-book imports from the accounting product.
#include "app/command_handler.h"
#include "app/form_registry.h"

namespace pelt::app {

class MainWindow;

void registerExchangeForms(FormRegistry& forms, CommandHandler& commands, MainWindow& window);

}  // namespace pelt::app
