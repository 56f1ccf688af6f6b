#include "schema/imports/restoration_build.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/fs/dir_tree.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"
#include "schema/imports/import_context.h"
#include "schema/imports/opened_table.h"
#include "schema/maintenance/maintenance_error.h"
#include "shell/core/data_folders.h"

namespace pelt::schema::imports {

namespace stdfs = std::filesystem;

namespace {

struct FolderDb {
    const char* folder;
    const char* file;
};

constexpr FolderDb kFolderDbs[] = {{shell::kReportFolder, shell::kReportDatabase},
                                   {shell::kBranchFolder, shell::kBranchDatabase},
                                   {shell::kSystemFolder, shell::kSystemDatabase}};

// Every table of the old container whose name the new one has loses its rows and takes the old ones;
// the report types come from the template. Tables that cannot be refilled are skipped.
int refill(const stdfs::path& target, const stdfs::path& old, const stdfs::path& templ) {
    int refilled = 0;
    for (const auto& [folder, file] : kFolderDbs) {
        try {
            db::Container to(target / folder / file);
            const bool reports = std::string_view(folder) == shell::kReportFolder;
            for (const auto& name : db::Container(old / folder / file, db::OpenMode::ReadOnly).tables()) {
                const bool fromTemplate = reports && text::equalsIgnoreCase(name, "adi_tp");
                const auto source = (fromTemplate ? templ : old) / folder / file;
                if (!to.hasTable(name) || !db::containerHasTable(source, name)) {
                    continue;
                }
                db::Container from(source, db::OpenMode::ReadOnly);
                auto table = db::Table::stored(to, name);
                replaceRows(table, db::Table::stored(from, name));
                ++refilled;
            }
        } catch (const db::DbError&) {
            // A folder without its database in the old copy or the template keeps the template's rows.
        }
    }
    return refilled;
}

// The stored folders of the subordinate organisations, as the old system database lists them.
std::vector<stdfs::path> subordinateFolders(const stdfs::path& copy) {
    std::vector<stdfs::path> folders;
    try {
        db::Container system(copy / shell::kSystemFolder / shell::kSystemDatabase, db::OpenMode::ReadOnly);
        const auto settings = db::Table::stored(system, "settings").fetch({.withDeleted = true});
        for (const auto& node : db::Table::stored(system, "hierarchy").fetch({.withDeleted = true})) {
            if (text::trimBlanks(node["p_parent"].text()).empty()) {
                continue;
            }
            for (const auto& row : settings) {
                const auto value = text::trimBlanks(row["c_val"].text());
                if (row["p_child"] == node["p_child"] &&
                    text::equalsIgnoreCase(text::trimBlanks(row["c_name"].text()), "DB_R_PATH") &&
                    !value.empty()) {
                    folders.emplace_back(std::string(value));
                }
            }
        }
    } catch (const db::DbError&) {
        // No old system database: no subordinate folders to rebuild.
    }
    return folders;
}

std::string lowerAscii(std::string text) {
    for (auto& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// `folder` below `root` as a relative path, the letter case of `folder` kept; nullopt when it is not inside.
std::optional<stdfs::path> inside(const stdfs::path& folder, const stdfs::path& root) {
    const stdfs::path normal(folderText(folder.lexically_normal()));
    const auto rel = stdfs::path(lowerAscii(normal.generic_string()))
                         .lexically_relative(
                             lowerAscii(stdfs::path(folderText(root.lexically_normal())).generic_string()));
    if (rel.empty() || rel == "." || *rel.begin() == "..") {
        return std::nullopt;
    }
    stdfs::path tail;
    for (auto it = std::prev(normal.end(), std::distance(rel.begin(), rel.end())); it != normal.end(); ++it) {
        tail /= *it;
    }
    return tail;
}

// The template's folder tree in `folder`, which is made.
void copyTemplate(const stdfs::path& templ, const stdfs::path& folder) {
    std::error_code ec;
    stdfs::create_directories(folder, ec);
    if (ec || fs::DoCopyDirTree(templ.string(), folder.string()) != 0)
        throw maintenance::MaintenanceError(
            fmt::format("не вдалося створити {} із шаблону {}", folder.string(), templ.string()));
}

}  // namespace

BuiltFolder buildRestoredFolder(const stdfs::path& target, const stdfs::path& templ, const stdfs::path& copy,
                                const stdfs::path& current) {
    BuiltFolder built;
    copyTemplate(templ, target);
    built.tables = refill(target, copy, templ);
    for (const auto& folder : subordinateFolders(copy)) {
        const auto rel = inside(folder, current);
        if (!rel) {
            ++built.skippedOrgs;
            continue;
        }
        copyTemplate(templ, target / *rel);
        built.tables += refill(target / *rel, copy / *rel, templ);
    }
    return built;
}

}  // namespace pelt::schema::imports
