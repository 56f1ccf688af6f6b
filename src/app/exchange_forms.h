#pragma once
// Registers the data-exchange windows with the form registry: the report transfer ("perebros") and the
// transfer-file viewer ("from_file").
#include "app/form_registry.h"

namespace pelt::app {

void registerExchangeForms(FormRegistry& forms);

}  // namespace pelt::app
