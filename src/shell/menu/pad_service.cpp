/*
 * Builds the service pad by joining bars from the shared service builders with bars that are
 * written out here. Bars that the branch edition also carries come from the builders, so their
 * prompts and commands are changed there and not in this table. The pad only describes commands;
 * the shell carries them out when a bar is chosen.
 */
#include "shell/menu/bar_builders.h"
#include "shell/menu/pads.h"
#include "shell/menu/procedures.h"
#include "shell/menu/service_bars.h"

namespace pelt::shell::menu {

// Passing true makes packing the current organisation show its closing message. Only the
// branch-report transfer has a rule added here, noOtr; it applies on top of the pad's menuAcces,
// so either one is enough to block the bar.
Pad padService() {
    return Pad{
        .key = "service",
        .prompt = "Сервіс",
        .shortcut = "Alt+9",
        .disabledWhen = DisabledWhen::menuAcces,
        .bars =
            {
                changeOrgBar(),
                separator(),
                archiveBar(),
                packCurrentOrgBar(true),
                packAllOrgsBar(),
                window("Передавання та отримання даних", "perebros"),
                window("Передавання та отримання даних-для головной організації", "perebros_org"),
                when(DisabledWhen::noOtr,
                     window("Передавання та отримання даних-галузеві звіти", "otr_perebros")),
                separator(),
                checkReportsBar(),
                toDiskBar(),
                fromDiskBar(),
                transferFilesBar(),
                dataProtocolBar(),
                separator(),
                subPopup("Імпорт даних з Ворлен-бухгалтерії",
                         {
                             procedure("Імпорт довідника КПК", procedures::do_import_kpk),
                             procedure("Імпорт довідника zachto", procedures::do_import_zachto),
                             procedure("Імпорт довідника 'Плановий кошторис на рік'",
                                       procedures::do_import_koshto),
                         }),
                separator(),
                adminModeBar(),
                separator(),
                calculatorBar(),
                procedure("Інформація про зміни", procedures::show_change_info),
                vuzIniBar(),
                separator(),
                procedure("Корректировка сметы", procedures::korrekt_smeta),
                window("Друк звітів", "vuz_print"),
                receivedReportsBar(),
            },
    };
}

}  // namespace pelt::shell::menu
