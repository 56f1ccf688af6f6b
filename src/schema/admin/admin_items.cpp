/*
 * Holds the table of administrator items and runs the one that is picked. Each item carries a
 * `Via` kind that says where its work is found: a member of AdminOperations, a structure repair,
 * an import looked up by caption, or a plain function. itemUnavailable follows that kind to decide
 * whether the item can run, and runAdminItem asks it first, then follows the same kind to make the
 * call. Operations are resolved against the AdminRun handed in, so the table itself holds no state
 * of a run. runUnattended bypasses the table and calls a structure repair directly.
 */
#include "schema/admin/admin_items.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "schema/imports/import_members.h"
#include "schema/imports/maintenance_items.h"
#include "schema/imports/restoration.h"
#include "schema/report_schema.h"
#include "schema/settings_template.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::schema::admin {

namespace {

using enum AdminAction;
using Ops = AdminOperations;

constexpr std::string_view kTitle = "ОПАСНЫЙ РЕЖИМ";

// Stores a pointer to member, not the function itself, so the table can be built before an
// AdminOperations object exists. `run.ops.*item.operation` picks the actual function at run time.
AdminItem operation(int number, std::string_view caption, AdminAction code, Operation Ops::*operation) {
    return {
        .number = number, .caption = caption, .code = code, .via = Via::Operation, .operation = operation};
}

// `unavailable` is an extra condition beyond the operation being supplied; left null, the supplied
// operation is enough.
AdminItem repair(int number, std::string_view caption, AdminAction code, StructureOperation Ops::*structure,
                 std::optional<std::string> (*unavailable)() = nullptr) {
    return {.number = number,
            .caption = caption,
            .code = code,
            .via = Via::Structure,
            .structure = structure,
            .unavailable = unavailable};
}

// An empty branch schema leaves the repair nothing to work from, so the item reports that as its
// reason.
std::optional<std::string> noBranchTables() {
    if (!branchSchema().tables().empty()) return std::nullopt;
    return std::string("Таблиці галузевої бази даних у цій версії програми ще не оголошено.");
}

// Carries no pointer, because the caption is the key: memberOf and imports::runItem both find the
// import by this text. Changing a caption here without changing the matching `item` text of the
// import member makes the entry unavailable.
AdminItem import(int number, std::string_view caption, AdminAction code) {
    return {.number = number, .caption = caption, .code = code, .via = Via::Import};
}

AdminItem builtin(int number, std::string_view caption, AdminAction code, void (*run)(const AdminRun&)) {
    return {.number = number, .caption = caption, .code = code, .via = Via::Builtin, .builtin = run};
}

// These wrappers give functions with differing parameters the single signature that
// AdminItem::builtin needs.
void updatesettings(const AdminRun&) { check_and_add_settings(); }
void makesettingstemplate(const AdminRun&) { create_settings_template(); }
void validateDatabase(const AdminRun& run) { imports::do_validate_database(run.ctx, run.ops.closeWindows); }
void restSysDb(const AdminRun& run) { imports::_rest_sys_db(run.ctx); }

// Works on the folder that contains lcfileini. `quit` is optional and runs only after valid_db
// returns; if valid_db throws, the program stays open and runAdminItem shows the error.
void validDb(const AdminRun& run) {
    imports::valid_db(run.ctx, run.ctx.lcfileini.parent_path(), run.ops.closeWindows, run.ops.progress);
    if (run.ops.quit) run.ops.quit();
}

// Numbers run from 1 to 35 in list order, and each action code occurs once, which lets
// findAdminItem stop at the first match. A new entry has to keep both rules and fill the pointer
// that belongs to its `via`.
std::vector<AdminItem> declare() {
    return {
        repair(1, "Исправление структуры БД", UPDATE_STRU, &Ops::updatestru),
        operation(2, "Исправление структуры системной БД", UPDATE_SYS_STRU, &Ops::updatesysstru),
        repair(3, "Исправление структуры отраслевой БД", UPDATE_OTR_STRU, &Ops::updateotrstru,
               noBranchTables),
        builtin(4, "Исправление настройки в соответствии с шаблоном", UPDATE_SETTINGS, updatesettings),
        builtin(5, "Создать шаблон настроек", MAKE_SETTINGS_TEMPLATE, makesettingstemplate),
        operation(6, "Интервалы проставления крестиков", X_INTERVAL, &Ops::xinterval),
        operation(7, "Настройка рекомендаций", R_SETUP, &Ops::rsetup),
        operation(8, "Синхронизация отчетов со справочником zachto", SYNC_ZACHTO_AND_REP,
                  &Ops::synczachtoandrep),
        operation(9, "Экспорт/Импорт сметы", IMPORT_OLD_KOSHTO, &Ops::import_old_koshto),
        import(10, "Импорт справочника КПК", DO_MAKE_KPK),
        import(11, "Импорт справочника Кекв-рядки (zachto.dbf)", MAKE_ZACHTO),
        import(12, "Импорт правил проверки на ошибки", MAKE_ISERR),
        import(13, "Импорт интервалов проставления крестиков (X) и информации об отчетах", MAKE_X),
        import(14, "Импорт справочника БАЛАНС", MAKE_BAL),
        import(15, "Импорт справочной информации для формы 2Ф", MAKE_F2_SPR),
        builtin(16, "Проверить на корректность структуру базы данных", VALIDATE_DATABASE, validateDatabase),
        import(17, "Импорт справочной информации для формы 2-М", MAKE_2M_SPR),
        import(18, "Импорт справочной информации для формы 1-М", MAKE_1M_SPR),
        import(19, "Импорт справочной информации для годовой формы №5 (спецсчет)", MAKE_G5_SPR),
        import(20, "Импорт справочной информации для годовой формы №5", MAKE_5G_SPR),
        import(21, "Импорт справочной информации для годовой формы №6", MAKE_6G_SPR),
        import(22, "Импорт справочной информации для годовой формы №3", MAKE_F3),
        import(23, "Импорт справочной информации для годовой формы №4", MAKE_F4),
        operation(24, "ZAP & др.", MAKE_ZAP, &Ops::do_make_zap),
        operation(25, "Формы = таблицы + поля", FRM_FLD_PROP, &Ops::do_frm_fld_prop),
        operation(26, "Связи", SVAZI, &Ops::do_svazi),
        import(27, "Импорт справочника РОЗШИФРОВКА видатків по оплаті праці та грошовому забезпеченню",
               MAKE_RAZ1),
        import(28, "Импорт справочника Чисельність і грошове утримання", MAKE_CH1),
        import(29, "Импорт справочной информации для отчетов по зарплате", MAKE_ZAR),
        builtin(30, "Лечить системную Базу", REST_SYS_DB, restSysDb),
        builtin(31, "Восстановление базы данных", VALID_DB, validDb),
        import(32, "Импорт справочника пенсионного отчета", MAKE_PEN),
        operation(33, "Связи для отраслевых отчетов", MAKE_OTR_CONNECT, &Ops::make_otr_connect),
        import(34, "Импорт справочника фабрик (отрасл. отчеты)", do_make_factory),
        operation(35, "Закрытие года", ZAKR_GOD, &Ops::_zakr_god),
    };
}

// Compares the whole caption exactly, with no trimming or case folding. The result points into the
// list that imports::members() returns.
const imports::MemberDecl* memberOf(std::string_view caption) {
    const auto& all = imports::members();
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const imports::MemberDecl& m) { return m.item == caption; });
    return found == all.end() ? nullptr : &*found;
}

}  // namespace

const std::vector<AdminItem>& adminItems() {
    // Built on the first call and kept until the program ends, so references and pointers to
    // items, such as those from findAdminItem, stay valid.
    static const std::vector<AdminItem> items = declare();
    return items;
}

const AdminItem* findAdminItem(AdminAction code) {
    const auto& items = adminItems();
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const AdminItem& i) { return i.code == code; });
    return found == items.end() ? nullptr : &*found;
}

// The checks mirror the dispatch in runAdminItem: whatever that function dereferences or calls
// through AdminOperations is tested here first. A new `Via` kind needs a branch in both.
std::optional<std::string> itemUnavailable(const AdminItem& item, const AdminRun& run) {
    constexpr std::string_view notSupplied = "Операція ще не підключена до цієї програми.";
    switch (item.via) {
        case Via::Operation:
            // An empty std::function tests as false; calling it would throw
            // std::bad_function_call.
            if (!(run.ops.*item.operation)) return std::string(notSupplied);
            return std::nullopt;
        case Via::Structure:
            if (!(run.ops.*item.structure)) return std::string(notSupplied);
            // The item's own condition is asked only once the repair is known to be supplied.
            return item.unavailable ? item.unavailable() : std::nullopt;
        case Via::Import: {
            const imports::MemberDecl* member = memberOf(item.caption);
            if (!member) return std::string("Немає імпорту для цього пункту.");
            return imports::unavailableReason(*member, run.ctx);
        }
        case Via::Builtin:
            return std::nullopt;
    }
    return std::nullopt;
}

// True means that the operation returned without a std::exception; it tells nothing about what the
// operation changed. The availability test stays outside the try block, so an exception thrown by
// that test reaches the caller.
bool runAdminItem(const AdminItem& item, const AdminRun& run) {
    if (const auto reason = itemUnavailable(item, run)) {
        shell::messages().show(shell::MessageIcon::Exclamation, kTitle,
                               fmt::format("Пункт «{}» недоступний.\n{}", item.caption, *reason));
        return false;
    }
    // The list is driven from the event loop: a failure of any operation ends as a message.
    try {
        switch (item.via) {
            case Via::Operation:
                (run.ops.*item.operation)();
                break;
            // False selects the interactive repair; true is kept for runUnattended, as a silent
            // run ends the program.
            case Via::Structure:
                (run.ops.*item.structure)(false);
                break;
            case Via::Import:
                imports::runItem(item.caption, run.ctx);
                break;
            case Via::Builtin:
                item.builtin(run);
                break;
        }
    } catch (const std::exception& error) {
        shell::messages().show(shell::MessageIcon::Stop, kTitle,
                               fmt::format("Пункт «{}» не виконано.\n{}", item.caption, error.what()));
        return false;
    }
    return true;
}

bool runUnattended(const std::filesystem::path& folder, bool branch, const AdminOperations& ops) {
    // Both operands are members of the same type, so the reference binds to the chosen one without
    // copying it.
    const StructureOperation& repairRun = branch ? ops.updateotrstru : ops.updatestru;
    if (!repairRun) {
        shell::messages().show(shell::MessageIcon::Stop, kTitle,
                               "Виправлення структур ще не підключене до цієї програми.");
        return false;
    }
    // The repair receives only the silent flag, so the folder has to be in the application state
    // before the call. The previous path is not restored afterwards, and an exception from the
    // repair passes to the caller.
    shell::appState().DB_R_PATH = folder;
    repairRun(true);
    return true;
}

}  // namespace pelt::schema::admin
