#pragma once
// The conditions under which a pad or a bar is greyed.
#include "shell/menu/menu_context.h"

namespace pelt::shell::menu {

enum class DisabledWhen {
    never,
    always,
    menuAcces,       // MENU_ACCES
    menuAccesOrOsn,  // MENU_ACCES or gOsn
    noZar,           // not gZar
    noNal,           // not gNal
    noOtr,           // not gOtr
    noEn,            // not gEn
    valutaHryvnia,   // VALUTA contains "грн" (case-sensitive)
};

bool isDisabled(DisabledWhen rule, const MenuContext& context);

}  // namespace pelt::shell::menu
