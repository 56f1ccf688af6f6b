#pragma once
// The structure repair runs of the administrator window and of start-up: a checked backup of the
// current organisation's folder first, then the builders, the template imports and the dropping of
// the report tables that the template no longer has, for the whole tree or the current organisation.
// Each organisation's database files are written in one transaction each.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/container.h"
#include "shell/startup/structure_repair.h"

namespace pelt::schema::repair {

struct RepairHooks {
    std::function<void()> closeWindows = {};                         // every window but the administrator's
    std::function<void(std::string_view)> progress = {};             // the wait message, not waited for
    std::function<void(const std::filesystem::path&)> realign = {};  // make_correct on a report folder
    // Runs on each rebuilt report database before the template imports (sort_balance).
    std::function<void(db::Container&)> rebuilt = {};
};

enum class RepairOutcome {
    Declined,  // the first question was answered No: nothing changed, the program goes on
    Refused,   // the backup failed: nothing changed, the user was told why
    Done,      // the caller ends the program
    Failed,    // an organisation or a step failed and was reported; the others were repaired
};

// The report-database repair of appState() (DB_R_PATH, DB_SYS_PATH, MAIN_DB_PATH, PROJ_PATH).
RepairOutcome updatestru(bool unattended, const RepairHooks& hooks);
// The branch-database repair.
RepairOutcome updateotrstru(bool unattended, const RepairHooks& hooks);
// The system database of DB_R_PATH only; no backup, no imports.
RepairOutcome updatesysstru(const RepairHooks& hooks);

// The table names of the template report database in `templateReportFolder` (db_template/my).
std::vector<std::string> do_read_template(const std::filesystem::path& templateReportFolder);
// Drops every table of the report database in `reportFolder` whose name (trimmed, any letter case) is
// not in `templateTables`, in the open write session when there is one; gives the dropped names. An empty
// template list drops nothing.
std::vector<std::string> clean_db(const std::filesystem::path& reportFolder,
                                  const std::vector<std::string>& templateTables);

// The unattended run that start-up calls after an update, for StartupOptions::repair: done when it is
// Done, otherwise with what failed and what to do. When it refuses, is_update 1 goes back into vuz.ini so
// that the next start tries again. The archive it writes is kept in vuz.ini (CONF repair_archive and
// repair_folder) until a run has gone through, and the runs until then go on from it.
shell::StructureRepair startupRepair(RepairHooks hooks);

}  // namespace pelt::schema::repair
