#include "shell/menu/editions.h"

#include "shell/menu/pads.h"

namespace pelt::shell::menu {

Menu mainMenu() {
    return {padBalance(), padD(),        padM(),         padQuarterlyAnnexes(),
            padAnnual(),  padRegister(), padReference(), padSelfSupporting(),
            padPayroll(), padTax(),      padBranch(),    padEnergy(),
            padOther(),   padService(),  padHelp()};
}

Menu branchMenu() {
    return {padOtrCosts(),     padOtrIndicators(), padOtrProduction(), padOtrLabour(),
            padOtrReference(), padOtrService(),    padOtrHelp()};
}

Menu editionMenu(const MenuContext& context) {
    return context.gOtr() && context.gOsn() ? branchMenu() : mainMenu();
}

}  // namespace pelt::shell::menu
