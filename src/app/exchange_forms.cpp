#include "app/exchange_forms.h"

#include "exchange/transfer/ui/perebros_window.h"
#include "exchange/viewer/ui/from_file_window.h"

namespace pelt::app {

void registerExchangeForms(FormRegistry& forms) {
    forms.registerForm("perebros", [](const auto&, QWidget* parent) -> QWidget* {
        return exchange::transfer::ui::openPerebros(parent);
    });
    forms.registerForm("from_file", [](const auto&, QWidget* parent) -> QWidget* {
        return new exchange::viewer::ui::FromFileWindow(parent);
    });
}

}  // namespace pelt::app
