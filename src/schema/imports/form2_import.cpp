// The Form 2 books for the whole organisation tree, from the root down, whichever organisation is current.
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "schema/imports/import_steps.h"
#include "schema/imports/member_steps.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"
#include "shell/core/org_tree.h"

namespace pelt::schema::imports {

namespace {

// Returns the report folder of each organisation in the order the hierarchy cursor gives them. The
// system database is opened read-only and closed again on return, before any import begins.
std::vector<std::filesystem::path> reportFolders(const ImportContext& ctx) {
    db::Container system(ctx.DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
    std::vector<std::filesystem::path> folders;
    for (const auto& org : shell::get_sel_org_cursor(shell::readHierarchy(system))) {
        folders.push_back(shell::get_db_path(system, ctx.MAIN_DB_PATH, ctx.THIS_ORG, org.p_child) /
                          shell::kReportFolder);
    }
    return folders;
}

}  // namespace

// Opens all templates before touching a target, so a missing template ends the run with nothing
// changed. A silent run skips the confirmation.
bool do_make_2f_spr_all(const MemberDecl& member, const ImportContext& ctx) {
    if (!ctx.p && !confirmDanger(ctx)) {
        return false;
    }
    const auto source = templateFolder(member.place, ctx);
    std::vector<OpenedTable> templates;
    for (const auto& table : member.tables) {
        auto opened = accessible(tableFile(source, table.name))
                          ? OpenedTable::open(tableFile(source, table.name), false)
                          : std::nullopt;
        if (!opened) {
            showDenied(kNoTemplateFolder, folderText(source));
            return false;
        }
        templates.push_back(std::move(*opened));
    }
    std::vector<std::filesystem::path> folders;
    // A failure while reading the tree is shown as a message and ends the run, still before any
    // write.
    try {
        folders = reportFolders(ctx);
    } catch (const std::exception& error) {
        shell::messages().show(shell::MessageIcon::Stop, "Импорт", error.what());
        return false;
    }
    for (const auto& folder : folders) {
        std::vector<OpenedTable> targets;
        for (const auto& table : member.tables) {
            const auto file = tableFile(folder, table.name);
            // The first table that cannot be opened ends the loop and leaves `targets` shorter
            // than `templates`.
            auto target = accessible(file) ? OpenedTable::open(file, true) : std::nullopt;
            if (!target) {
                break;
            }
            targets.push_back(std::move(*target));
        }
        // A folder is imported only when all its tables are open; otherwise it is reported, left
        // unchanged, and the walk goes on.
        if (targets.size() < templates.size()) {
            showDenied(kNoTargetFolder, folderText(folder));
            continue;
        }
        // All three lists follow the order of member.tables, so one index matches target, template
        // and key.
        for (std::size_t i = 0; i < targets.size(); ++i) {
            try {
                importTemplateRows(targets[i], templates[i], member.tables[i].key);
            } catch (const db::DbError& error) {
                // Only this table is given up; the next one is still tried.
                showCopyFailure(member.tables[i].name, error.what());
            }
        }
    }
    reportSuccess(ctx);
    return true;
}

}  // namespace pelt::schema::imports
