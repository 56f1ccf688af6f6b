/*
 * Carries default settings between the system database and a DBF template file.
 * create_settings_template writes selected settings rows to the template, and
 * check_and_add_settings reads it back and gives each organisation the settings it lacks. Both
 * take their paths from appState() at the time of the call, so the folders must be set before.
 * Both check file access first and, when it is missing, show a message and return without an
 * exception.
 */
#include "schema/settings_template.h"

#include <optional>
#include <set>
#include <string>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "platform/fs/file_access.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"
#include "shell/core/system_tables_use.h"

namespace pelt::schema {
namespace {

using shell::MessageIcon;

std::filesystem::path templateFile() { return shell::appState().PROJ_PATH / kSettingsTemplateFile; }
std::filesystem::path systemTableFile(const char* table) {
    return shell::appState().DB_SYS_PATH / (std::string(table) + ".dbf");
}
// A result of zero is the only one taken as access.
bool accessible(const std::filesystem::path& file) { return fs::CheckAccessToFile(file.string(), 0) == 0; }
std::string trimmed(std::string_view text) { return std::string(text::trimBlanks(text)); }

constexpr const char* kMaybeInUse = "Возможно, что нужная база данных открыта и используется.";

}  // namespace

// The order matters to create_settings_template, which appends its values by position;
// check_and_add_settings looks the columns up by name instead.
const std::vector<dbf::Field>& settingsTemplateFields() {
    using dbf::FieldType;
    static const std::vector<dbf::Field> fields = {{"pkey", FieldType::Character, 10},
                                                   {"c_name", FieldType::Character, 50},
                                                   {"c_val", FieldType::Character, 254},
                                                   {"c_type", FieldType::Character, 1},
                                                   {"c_desc", FieldType::Character, 80}};
    return fields;
}

void create_settings_template() {
    if (!accessible(systemTableFile("settings"))) {
        shell::messages().show(MessageIcon::Exclamation, "Проверка доступа",
                               std::string("Нет доступа к таблице settings.dbf.\n") + kMaybeInUse);
        return;
    }
    db::Container system(shell::appState().DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
    auto settings = shell::settingsTable(system);
    dbf::Writer out(templateFile(), settingsTemplateFields(), dbf::WriteOptions(text::CodePage::Cp1251));
    // The filter is on p_child, the column in which check_and_add_settings stores an
    // organisation's key. The template has no such column, so its rows are tied to no
    // organisation.
    for (const auto& row : settings.fetch({.where = "p_child = ''"})) {
        const std::vector<dbf::Value> values = {
            std::string(row["pkey"].text()), std::string(row["c_name"].text()),
            std::string(row["c_val"].text()), std::string(row["c_type"].text()),
            std::string(row["c_desc"].text())};
        out.append(values);
    }
    out.finish();
    shell::messages().show(MessageIcon::Information, "Создание шаблона настроек",
                           "Шаблон настроек создан " + templateFile().string());
}

// Only adds: a setting the organisation already has keeps its value, even if the template holds
// another. The access check comes before anything is opened, and its early return looks like a
// normal end to the caller.
void check_and_add_settings() {
    if (!accessible(systemTableFile("settings")) || !accessible(systemTableFile("org")) ||
        !accessible(templateFile())) {
        shell::messages().show(MessageIcon::Exclamation, "Проверка доступа",
                               std::string("Невозможно получить доступ к одной из следующих таблиц:\n"
                                           "settings.dbf, org.dbf, t_settings.dbf\n") +
                                   kMaybeInUse);
        return;
    }
    dbf::ReadOptions options;
    // The same code page that create_settings_template writes with.
    options.unmarkedPage = text::CodePage::Cp1251;
    const dbf::Table templ = dbf::readAll(templateFile(), options);
    db::Container system(shell::appState().DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadWrite);
    auto org = shell::orgTable(system);
    auto settings = shell::settingsTable(system);
    // Template fields by name, whatever order the file keeps them in.
    auto column = [&templ](std::string_view name) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < templ.fields.size(); ++i)
            if (text::equalsIgnoreCase(templ.fields[i].name, name)) return i;
        return std::nullopt;
    };
    // A column the template lacks, a row too short or a value that is not text all give an empty
    // string, so an incomplete template does not stop the run.
    auto field = [](const dbf::Row& row, std::optional<std::size_t> at) {
        const auto* s = at && *at < row.values.size() ? std::get_if<std::string>(&row.values[*at]) : nullptr;
        return s ? *s : std::string();
    };
    const auto name = column("c_name"), val = column("c_val"), type = column("c_type"),
               desc = column("c_desc");
    // One transaction spans all organisations: an exception at the third one leaves before the
    // commit, so the first two get no new rows either.
    db::Transaction transaction(system);
    for (const auto& organisation : org.fetch()) {
        const std::string key(organisation["pkey"].text());
        // Starts empty for each organisation, since a name present in one says nothing about the
        // next.
        std::set<std::string> present;
        for (const auto& row : settings.fetch({.where = "p_child = :k", .params = {{"k", key, "p_child"}}}))
            present.insert(trimmed(row["c_name"].text()));
        for (const auto& row : templ.rows) {
            // DBF rows can be marked deleted and still stand in the file; they must not come back
            // as settings.
            if (row.deleted) continue;
            // insert reports false for a name already in the set, which covers both stored
            // settings and repeats within the template. With A stored and a template of A, B, B,
            // only the first B is added. Names are compared without surrounding blanks but with
            // letter case.
            if (!present.insert(trimmed(field(row, name))).second) continue;
            // The template's pkey is not carried over, because the same template row may be
            // inserted once for each organisation.
            settings.insert(db::FieldValues{{"p_child", key},
                                            {"c_name", field(row, name)},
                                            {"c_val", field(row, val)},
                                            {"c_type", field(row, type)},
                                            {"c_desc", field(row, desc)}});
        }
    }
    transaction.commit();
    // Shown after the commit, also when no setting had to be added.
    shell::messages().show(MessageIcon::Information, "Исправление настроек", "Настройки успешно исправлены!");
}

}  // namespace pelt::schema
