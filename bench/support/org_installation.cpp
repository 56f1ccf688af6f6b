/*
 * Builds, in the constructor alone, an installation on disk that the program can be started on.
 * The folders, the help page and vuz.ini come first, then the system and report databases are
 * generated from the schema and the program stamp is stored. After that one loop fills the
 * organisation, hierarchy and settings tables of the system database side by side, through three
 * inserters whose transactions nest. The rows follow from the organisation's number, the table
 * declarations and the settings template.
 */
#include "bench/support/org_installation.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/table.h"
#include "platform/text/ini_file.h"
#include "schema/report_schema.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "schema/template_rows.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/local_time.h"
#include "shell/startup/program_stamp.h"

namespace pelt::bench {
namespace {

// Organisations 1, 101, 201 and so on are branches; 2 to 100 lie below organisation 1.
constexpr int kPerBranch = 100;

// An organisation's value of a column: text of the column's width at most, a true logical, the number.
db::Value columnValue(const db::FieldDecl& field, int i) {
    switch (field.type) {
        case db::FieldType::Character: {
            std::string text = fmt::format("{} {} організації {}", field.name, i, "вул. Хрещатик, 22");
            // Cut at a whole character of at most the width in characters (Cyrillic takes two bytes).
            std::size_t at = 0;
            // With the field "adr", organisation 7 and width 8 the text kept is "adr 7 ор": 8
            // characters, 10 bytes.
            for (int n = 0; at < text.size() && n < field.width; ++n)
                at += static_cast<unsigned char>(text[at]) >= 0xC0 ? 2 : 1;
            text.resize(at);
            return text;
        }
        case db::FieldType::Logical:
            return true;
        default:
            return std::int64_t{i};
    }
}

}  // namespace

// `program_` is set before the body runs, which reads it back through executable() for the stamp.
OrgInstallation::OrgInstallation(int organisations, std::filesystem::path program)
    : program_(std::move(program)) {
    const auto data = dir_ / "data";
    const auto programFolder = dir_ / "prog";
    std::filesystem::create_directories(programFolder / "help");
    test::writeBytes(programFolder / "help" / "index.html", "<html></html>");
    // Joining an empty name leaves a separator at the end of both paths.
    test::writeBytes(dir_ / "vuz.ini", "DB_R_PATH=" + (data / "").string() +
                                           "\r\nPROJ_PATH=" + (programFolder / "").string() + "\r\n");
    schema::db_regeneration_sys(data / shell::kSystemFolder);
    schema::db_regeneration(data / shell::kReportFolder);
    // `program` must name an existing file, as its change time goes into the stamp.
    text::WriteFileIni(data / shell::kStampFile, "CONF", "dataexe",
                       shell::stampText(*shell::lastChangeTime(executable())));

    // Every column of org filled; the settings every organisation holds, as the template gives them.
    const db::TableDecl orgDecl = schema::org();
    // pkey is left out here because it leads orgColumns below, with the key itself as its value.
    std::vector<std::string> orgFields;
    for (const db::FieldDecl& f : orgDecl.fields)
        if (f.name != "pkey" && !f.name.starts_with("_")) orgFields.push_back(f.name);
    const db::TableDecl settingsDecl = schema::settings();
    const schema::TemplateRows templ = schema::readTemplateRows(PELT_SETTINGS_TEMPLATE);
    // Worked out once, since each organisation gets the same template rows.
    std::vector<std::vector<db::Value>> templValues;
    for (std::size_t r = 0; r < templ.rows.size(); ++r)
        templValues.push_back(schema::templateValues(settingsDecl, templ, r));
    // p_child stands before the template's columns, so template column n is at n + 1 in
    // settingRow.
    std::vector<std::string> settingFields = {"p_child"};
    settingFields.insert(settingFields.end(), templ.header.begin(), templ.header.end());
    const auto nameAt = static_cast<std::size_t>(
        std::find(templ.header.begin(), templ.header.end(), "c_name") - templ.header.begin());
    const auto valueAt = static_cast<std::size_t>(
        std::find(templ.header.begin(), templ.header.end(), "c_val") - templ.header.begin());

    db::Container system(systemDatabase());
    db::Table org(system, orgDecl);
    db::Table hierarchy(system, schema::hierarchy());
    db::Table settings(system, settingsDecl);
    std::vector<std::string> orgColumns = {"pkey"};
    orgColumns.insert(orgColumns.end(), orgFields.begin(), orgFields.end());
    // Opened in the order org, hierarchy, settings and finished in reverse below; change both
    // together.
    db::Inserter orgRows(org, orgColumns);
    db::Inserter treeRows(hierarchy, {"p_parent", "p_child"});
    db::Inserter settingRows(settings, settingFields);
    std::string branch;
    std::vector<db::Value> orgRow, settingRow;
    for (int i = 0; i < organisations; ++i) {
        const std::string key = fmt::format("K{:09}", i);
        const bool isBranch = i > 0 && (i - 1) % kPerBranch == 0;
        // The root has no parent, a branch hangs below the root, and the others below the latest
        // branch: K000000002 below K000000001.
        const std::string parent = i == 0 ? std::string() : isBranch ? "K000000000" : branch;
        const std::string folder = i == 0 ? std::string() : fmt::format("o{}", i);
        if (!folder.empty()) std::filesystem::create_directories(data / folder);
        // The values must keep the order of orgColumns: the key, then orgFields.
        orgRow.assign({db::Value(key)});
        for (const std::string& f : orgFields)
            orgRow.push_back(f == "napos"  ? db::Value(fmt::format("Організація {}", i))
                             : f == "iord" ? db::Value(std::int64_t{i})
                                           : columnValue(orgDecl.field(f), i));
        orgRows.add(orgRow);
        treeRows.add({parent, key});
        for (const std::vector<db::Value>& values : templValues) {
            settingRow.assign({db::Value(key)});
            settingRow.insert(settingRow.end(), values.begin(), values.end());
            const std::string_view name = values[nameAt].text();
            // The root's folder is empty, so its setting is too; organisation 7 gets "o7".
            if (name == "U_ORG_DIR") settingRow[1 + valueAt] = folder;
            if (name == "DB_R_PATH") settingRow[1 + valueAt] = std::string();
            for (db::Value& v : settingRow)
                if (v.isEmpty()) v = std::string();
            settingRows.add(settingRow);
        }
        // Parent of the organisations that follow, until the next branch.
        if (isBranch) branch = key;
        // Stays empty when no organisations are asked for; 101 of them end at K000000100.
        lastOrg_ = key;
    }
    // Each inserter's transaction is a savepoint of the one before.
    settingRows.finish();
    treeRows.finish();
    orgRows.finish();
}

// Depends on `dir_` only, so the constructor can call it already.
std::filesystem::path OrgInstallation::systemDatabase() const {
    return shell::systemDatabaseOf(dir_ / "data");
}

}  // namespace pelt::bench
