#pragma once
// The pads of both editions' menu bars, one table each.
#include "shell/menu/pad.h"

namespace pelt::shell::menu {

// Main menu, left to right.
Pad padBalance();
Pad padD();
Pad padM();
Pad padQuarterlyAnnexes();
Pad padAnnual();
Pad padRegister();
Pad padReference();
Pad padSelfSupporting();
Pad padPayroll();
Pad padTax();
Pad padBranch();
Pad padEnergy();
Pad padOther();
Pad padService();
Pad padHelp();

// Branch edition (o_otr), left to right.
Pad padOtrCosts();
Pad padOtrIndicators();
Pad padOtrProduction();
Pad padOtrLabour();
Pad padOtrReference();
Pad padOtrService();
Pad padOtrHelp();

}  // namespace pelt::shell::menu
