/*
 * Builds the service bars that both editions share, so that a prompt, window name or procedure is
 * written once. Each call returns a new Bar by value, which a pad may place where it likes.
 */
#include "shell/menu/service_bars.h"

#include "shell/menu/bar_builders.h"
#include "shell/menu/procedures.h"

namespace pelt::shell::menu {

Bar changeOrgBar() {
    return procedure("Зміна поточної організації", procedures::change_current_org, {}, {"login"});
}

Bar archiveBar() { return window("Архівація", "arch_db"); }

// The flag travels as the procedure's single logical argument, so each pad decides whether the
// closing message appears.
Bar packCurrentOrgBar(bool closingMessage) {
    return procedure("Пакування БД (видалення помічених на видалення записів)", procedures::pack_current_org,
                     {logical(closingMessage)});
}

Bar packAllOrgsBar() {
    return procedure("Пакування БД по всіх організаціях (видалення помічених на видалення записів)",
                     procedures::pack_all_orgs);
}

Bar checkReportsBar() {
    return procedure("Перевірити звіти", procedures::check_reports, {}, {"sel_date_is_err"});
}

Bar toDiskBar() { return window("Передати дані на диск", "to_disk"); }

Bar fromDiskBar() { return window("Одерження даних або створення нових", "from_disk"); }

Bar transferFilesBar() { return window("Перегляд транспортних файлів", "from_file"); }

Bar dataProtocolBar() { return window("Протокол Даних", "prot_form"); }

// Lists both windows the procedure can open: root_key asks for the access code, and root follows
// on the right one.
Bar adminModeBar() {
    return procedure("НЕБЕЗПЕЧНИЙ РЕЖИМ", procedures::admin_mode, {}, {"root_key", "root"});
}

Bar calculatorBar() {
    // The arguments must keep the order MyShellExecute expects: file, parameters, number.
    return withShortcut("Ctrl+F4", procedure("Калькулятор Windows", procedures::MyShellExecute,
                                             {text("calc"), text(""), number(0)}));
}

Bar vuzIniBar() { return window("Виправлення настроювання vuz.ini", "vuz_ini"); }

Bar receivedReportsBar() { return window("Прийняті звіти по організаціям", "vuz_print_org"); }

}  // namespace pelt::shell::menu
