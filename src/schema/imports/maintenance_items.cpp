/*
 * Two administrator functions for the upkeep of the databases. do_validate_database opens the
 * report and system databases read-only, compares them with the declared tables and reports the
 * differences without changing anything. _rest_sys_db does write: in three system tables it
 * replaces lone question marks in character fields with one newly generated key, and it returns
 * that key.
 */
#include "schema/imports/maintenance_items.h"

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/generated_key.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "schema/imports/import_steps.h"
#include "schema/imports/structure_check.h"
#include "schema/report_schema.h"
#include "schema/system_tables.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::schema::imports {

using shell::MessageIcon;
using shell::messages;

namespace {

constexpr std::size_t kShownDifferences = 40;

// The differences of one database file, headed by its path; nothing when it agrees.
std::string checkFile(const std::filesystem::path& file, const std::vector<db::TableDecl>& decls) {
    std::vector<std::string> lines;
    // A missing file is reported as a difference of its own, so no container is opened on it.
    if (!std::filesystem::is_regular_file(file)) {
        lines.emplace_back("файлу бази даних немає");
    } else {
        const db::Container container(file, db::OpenMode::ReadOnly);
        lines = structureDifferences(container, decls);
    }
    if (lines.empty()) return {};
    std::string text = file.string() + ":";
    for (std::size_t i = 0; i < lines.size() && i < kShownDifferences; ++i) text += "\n  " + lines[i];
    // With 45 differences, 40 are listed and this line says that 5 more exist.
    if (lines.size() > kShownDifferences)
        text += fmt::format("\n  ... і ще {} розбіжностей", lines.size() - kShownDifferences);
    return text;
}

}  // namespace

// False means only that the user declined. A check that broke off with an exception has shown its
// error and also gives true, so true does not say that the databases agree.
bool do_validate_database(const ImportContext& ctx, const std::function<void()>& closeWindows) {
    if (!messages().ask("Исправление структур БД",
                        "Для проверки структур БД программа должна закрыть все окна. Продолжить?")) {
        return false;
    }
    // Calling an empty std::function would throw, hence the test. The windows are closed after the
    // user agrees and before a database is opened.
    if (closeWindows) {
        closeWindows();
    }
    std::string found;
    try {
        // Both checks run while the list is built, before the loop body. An exception from the
        // second one therefore also drops the differences found by the first, and only the error
        // is shown.
        for (const auto& part : {checkFile(shell::reportDatabaseOf(ctx.DB_R_PATH), reportSchema().tables()),
                                 checkFile(shell::systemDatabaseOf(ctx.DB_R_PATH), systemTables())}) {
            if (!part.empty()) found += (found.empty() ? "" : "\n\n") + part;
        }
    } catch (const std::exception& error) {
        messages().show(MessageIcon::Stop, "Проверка",
                        fmt::format("Структуру бази даних не вдалося перевірити: {}", error.what()));
        return true;
    }
    constexpr std::string_view done = "Проверка базы данных на корректность завершена!";
    if (found.empty()) {
        messages().show(MessageIcon::Information, "Проверка",
                        fmt::format("{}\nРозбіжностей з оголошеннями програми не знайдено.", done));
    } else {
        messages().show(
            MessageIcon::Exclamation, "Проверка",
            fmt::format("{}\nРозбіжності з оголошеннями програми (їх виправляє пункт «Исправление "
                        "структуры БД»):\n\n{}",
                        done, found));
    }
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
            // The value must be a single question mark once blanks are trimmed: " ? " is replaced,
            // "?1" is left alone. Rows marked as deleted are fetched and mended too.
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
    // Generated once, before the loop, so that a question mark in org and one in hierarchy receive
    // the same value and still match each other.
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
            // Each file is committed before the next path is asked for. A stop at hierarchy
            // therefore leaves org mended, although the function then returns an empty string.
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
