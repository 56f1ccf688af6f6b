#include "schema/imports/maintenance_items.h"

#include <fmt/format.h>

#include "platform/db/db_error.h"
#include "platform/db/generated_key.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "schema/imports/import_steps.h"
#include "schema/report_schema.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::schema::imports {

using shell::MessageIcon;
using shell::messages;

bool do_validate_database(const ImportContext& ctx, const std::function<void()>& closeWindows) {
    if (!messages().ask("Исправление структур БД",
                        "Для проверки структур БД программа должна закрыть все окна. Продолжить?")) {
        return false;
    }
    if (closeWindows) {
        closeWindows();
    }
    try {
        db_regeneration(ctx.DB_R_PATH / shell::kReportFolder);
    } catch (const std::exception& error) {
        messages().show(MessageIcon::Stop, "Проверка",
                        fmt::format("Базу даних {} не вдалося перевірити: {}",
                                    shell::reportDatabaseOf(ctx.DB_R_PATH).string(), error.what()));
        return true;
    }
    messages().show(MessageIcon::Information, "Проверка", "Проверка базы данных на корректность завершена!");
    return true;
}

namespace {

void mend(db::Table& table, const std::string& key) {
    std::vector<std::string> fields;
    for (const auto& field : table.decl().fields) {
        if (field.type == db::FieldType::Character) {
            fields.push_back(field.name);
        }
    }
    for (const auto& row : table.fetch({.withDeleted = true})) {
        db::FieldValues changed;
        for (const auto& field : fields) {
            if (!row[field].isEmpty() && text::trimBlanks(row[field].text()) == "?") {
                changed.emplace_back(field, key);
            }
        }
        if (!changed.empty()) {
            table.update(row.recno(), changed);
        }
    }
}

}  // namespace

std::string _rest_sys_db(const ImportContext& ctx) {
    if (!confirmDanger(ctx)) {
        return {};
    }
    const auto key = db::randomKey();
    for (const char* name : {"org", "hierarchy", "settings"}) {
        const auto file = std::string(name) + ".dbf";
        const std::filesystem::path path = ctx.ask("Лечить системную Базу", "Введите путь к файлу " + file,
                                                   (ctx.DB_R_PATH / shell::kSystemFolder / file).string());
        auto opened = accessible(path) ? OpenedTable::open(path, false, true) : std::nullopt;
        if (!opened) {
            showDenied(kNoFile, path.string());
            return {};
        }
        try {
            db::Transaction transaction(opened->container());
            mend(opened->table(), key);
            transaction.commit();
        } catch (const db::DbError& error) {
            showCopyFailure(name, error.what());
            return {};
        }
    }
    return key;
}

}  // namespace pelt::schema::imports
