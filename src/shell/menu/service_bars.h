#pragma once
// Bars of "Сервіс" that the main and the branch edition carry alike.
#include "shell/menu/bar.h"

namespace pelt::shell::menu {

Bar changeOrgBar();
Bar archiveBar();
Bar packCurrentOrgBar(bool closingMessage);
Bar packAllOrgsBar();
Bar checkReportsBar();
Bar toDiskBar();
Bar fromDiskBar();
Bar transferFilesBar();
Bar dataProtocolBar();
Bar adminModeBar();
Bar calculatorBar();
Bar vuzIniBar();
Bar receivedReportsBar();

}  // namespace pelt::shell::menu
