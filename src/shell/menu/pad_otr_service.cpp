#include "shell/menu/bar_builders.h"
#include "shell/menu/pads.h"
#include "shell/menu/service_bars.h"

namespace pelt::shell::menu {

Pad padOtrService() {
    return Pad{
        .key = "otr_service",
        .prompt = "Сервіс",
        .shortcut = "Alt+7",
        .bars =
            {
                changeOrgBar(),
                separator(),
                archiveBar(),
                packCurrentOrgBar(false),
                packAllOrgsBar(),
                window("Передавання та отримання даних", "otr_perebros"),
                checkReportsBar(),
                toDiskBar(),
                fromDiskBar(),
                transferFilesBar(),
                dataProtocolBar(),
                separator(),
                adminModeBar(),
                calculatorBar(),
                vuzIniBar(),
                receivedReportsBar(),
            },
    };
}

}  // namespace pelt::shell::menu
