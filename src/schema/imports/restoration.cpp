#include "schema/imports/restoration.h"

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"
#include "schema/imports/opened_table.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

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

bool moveFolder(const stdfs::path& from, const stdfs::path& to) {
    std::error_code ec;
    stdfs::rename(from, to, ec);
    if (!ec) {
        return true;
    }
    stdfs::copy(from, to, stdfs::copy_options::recursive, ec);
    if (ec) {
        stdfs::remove_all(to, ec);
        return false;
    }
    return stdfs::remove_all(from, ec) > 0 && !ec;
}

bool buildFromTemplate(const stdfs::path& folder, const stdfs::path& templ) {
    std::error_code ec;
    stdfs::create_directories(folder, ec);
    stdfs::copy(templ, folder, stdfs::copy_options::recursive | stdfs::copy_options::overwrite_existing, ec);
    return !ec;
}

// Moves the database folder aside into the copy and builds it anew from the template; the reason when
// that could not be done. The old copy goes only when a template is there to restore from.
std::string makeRoom(const stdfs::path& current, const stdfs::path& copy, const stdfs::path& templ,
                     const std::function<void()>& closeWindows) {
    if (current.empty()) {
        return "не задано каталог бази даних";
    }
    if (!stdfs::exists(templ / shell::kReportFolder)) {
        return fmt::format("немає шаблонної бази {}", templ.string());
    }
    std::error_code ec;
    stdfs::remove_all(copy, ec);
    if (closeWindows) {
        closeWindows();
    }
    if (stdfs::exists(copy)) {
        return fmt::format("не вдалося видалити стару копію {}", copy.string());
    }
    if (stdfs::exists(current) && !moveFolder(current, copy)) {
        return fmt::format("не вдалося перенести {} до {}", current.string(), copy.string());
    }
    if (stdfs::exists(current) || !buildFromTemplate(current, templ)) {
        return fmt::format("не вдалося створити {} із шаблону", current.string());
    }
    return {};
}

}  // namespace

RestorationResult valid_db(const ImportContext& ctx, const stdfs::path& startFolder,
                           const std::function<void()>& closeWindows) {
    const auto copy = startFolder / kRestorationCopy;
    const stdfs::path current(folderText(ctx.DB_R_PATH.lexically_normal()));
    const auto templ = ctx.PROJ_PATH / "db_template";
    RestorationResult result;
    const auto why = makeRoom(current, copy, templ, closeWindows);
    if (!why.empty()) {
        shell::messages().show(shell::MessageIcon::Stop, "Внимание!", "Відновлення не виконано: " + why);
        return result;
    }
    shell::messages().show(shell::MessageIcon::Information, "Внимание!", "Идет восстановление!");
    result.restored = true;
    result.tables = refill(current, copy, templ);
    for (const auto& folder : subordinateFolders(copy)) {
        const auto rel = inside(folder, current);
        if (!rel || !buildFromTemplate(current / *rel, templ)) {
            ++result.skippedOrgs;
            continue;
        }
        result.tables += refill(current / *rel, copy / *rel, templ);
    }
    shell::messages().show(shell::MessageIcon::Information, "Внимание!", "Восстановление закончено!");
    return result;
}

}  // namespace pelt::schema::imports
