/*
 * Writes both sides of an import as real databases under one temporary folder and reads them back
 * as records. Writers and readers find their file through the same path helper, so a folder name
 * means the same database in both. Each call opens its own container and drops it on return, so
 * the fixture holds none open while an import runs.
 */
#pragma once
// A program folder with its template databases and one organisation's data folder.
#include <string>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "schema/imports/import_context.h"
#include "shell/core/data_folders.h"
#include "support/temp_dir.h"

namespace pelt::test {

struct ImportFixture {
    // Has to stay the first member: the two paths below are initialised from it, in order of
    // declaration.
    TempDir dir;
    std::filesystem::path program = dir / "prog";
    std::filesystem::path org = dir / "org";

    std::filesystem::path containerOf(const std::filesystem::path& base, const char* folder) const {
        // The folder name selects the database file, and a name that is neither the system nor the
        // branch folder, such as "my", gets the report database. Wrapping it in string_view
        // compares the text and not the pointers.
        const char* file = std::string_view(folder) == shell::kSystemFolder   ? shell::kSystemDatabase
                           : std::string_view(folder) == shell::kBranchFolder ? shell::kBranchDatabase
                                                                              : shell::kReportDatabase;
        std::filesystem::create_directories(base / folder);
        return base / folder / file;
    }
    // Creates the table in the template (`inTemplate`) or the organisation, with rows.
    void table(bool inTemplate, const char* folder, const db::TableDecl& decl,
               const std::vector<db::FieldValues>& rows = {}) const {
        db::Container c(containerOf(inTemplate ? program / "db_template" : org, folder),
                        db::OpenMode::OpenOrCreate);
        // The table has to exist before the inserts. Calls for different tables of one folder add
        // to the same file.
        db::ensureTable(c, decl);
        db::Table t(c, decl);
        for (const auto& row : rows) t.insert(row);
    }
    std::vector<db::Record> rows(const char* folder, const std::string& name, bool inTemplate = false) const {
        db::Container c(containerOf(inTemplate ? program / "db_template" : org, folder),
                        db::OpenMode::ReadOnly);
        // Deleted records are included, so tests can see marks as well as rows.
        return db::Table::stored(c, name).fetch({.withDeleted = true});
    }
    schema::imports::ImportContext context(bool silent) const {
        schema::imports::ImportContext ctx;
        ctx.p = silent;
        // A silent run is given its folder, with a trailing separator; an interactive one starts
        // with an empty path.
        ctx._path = silent ? org / "my" / "" : std::filesystem::path();
        ctx.DB_R_PATH = org;
        ctx.PROJ_PATH = program;
        // Names the settings file without creating it, so a test starts with its settings missing
        // unless it writes them.
        ctx.lcfileini = dir / "vuz.ini";
        ctx.CUR_DATE = {2024, 3, 31};
        return ctx;
    }
};

inline std::vector<std::string> texts(const std::vector<db::Record>& rows, const char* field) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.emplace_back(row[field].isEmpty() ? "" : row[field].toString());
    return out;
}

}  // namespace pelt::test
