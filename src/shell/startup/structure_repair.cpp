/*
 * Rebuilds the databases of the root organisation and of those below it, then completes the
 * settings once at the end. Errors are not caught here, so the first one ends the run and reaches
 * the caller.
 */
#include "shell/startup/structure_repair.h"

#include <vector>

#include "platform/db/container.h"
#include "platform/text/app_conf.h"
#include "platform/text/config_path.h"
#include "schema/report_schema.h"
#include "schema/settings_template.h"
#include "schema/system_builder.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/org_tree.h"

namespace pelt::shell {
namespace {

// Lists the root's folder first, then one per row below it. The read-only container closes on
// return, before the rebuilding touches that same system database.
std::vector<std::filesystem::path> treeFolders() {
    const auto& state = appState();
    db::Container system(state.DB_SYS_PATH / kSystemDatabase, db::OpenMode::ReadOnly);
    // Read again from vuz.ini because DB_R_PATH in the state may by now be the current
    // organisation's folder.
    const auto root = text::normalizePath(text::GetAppConf(state.lcfileini, "DB_R_PATH"));
    std::vector<std::filesystem::path> folders{get_db_path(system, root, state.THIS_ORG, state.THIS_ORG)};
    for (const auto& row : get_sel_org_cursor(readHierarchy(system), state.THIS_ORG))
        folders.push_back(get_db_path(system, root, state.THIS_ORG, row.p_child));
    return folders;
}

}  // namespace

void rebuildStructures(const StructureRepairRequest&) {
    // Every folder is known before the first database changes, so an unsafe folder name stops it early.
    for (const auto& folder : treeFolders()) {
        schema::db_regeneration_sys(folder / kSystemFolder);
        schema::db_regeneration(folder / kReportFolder);
        if (appState().gOtr) schema::db_regeneration_otr(folder / kBranchFolder);
    }
    schema::check_and_add_settings();
}

}  // namespace pelt::shell
