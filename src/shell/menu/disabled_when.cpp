#include "shell/menu/disabled_when.h"

namespace pelt::shell::menu {

bool isDisabled(DisabledWhen rule, const MenuContext& context) {
    switch (rule) {
        case DisabledWhen::never:
            return false;
        case DisabledWhen::always:
            return true;
        case DisabledWhen::menuAcces:
            return context.MENU_ACCES();
        case DisabledWhen::menuAccesOrOsn:
            return context.MENU_ACCES() || context.gOsn();
        case DisabledWhen::noZar:
            return !context.gZar();
        case DisabledWhen::noNal:
            return !context.gNal();
        case DisabledWhen::noOtr:
            return !context.gOtr();
        case DisabledWhen::noEn:
            return !context.gEn();
        case DisabledWhen::valutaHryvnia:
            return context.VALUTA().find("грн") != std::string::npos;
    }
    return true;
}

}  // namespace pelt::shell::menu
