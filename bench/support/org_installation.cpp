#include "bench/support/org_installation.h"

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/table.h"
#include "platform/text/ini_file.h"
#include "schema/report_schema.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/local_time.h"
#include "shell/startup/program_stamp.h"

namespace pelt::bench {
namespace {

constexpr int kPerBranch = 100;

}  // namespace

OrgInstallation::OrgInstallation(int organisations, std::filesystem::path program)
    : program_(std::move(program)) {
    const auto data = dir_ / "data";
    const auto programFolder = dir_ / "prog";
    std::filesystem::create_directories(programFolder / "help");
    test::writeBytes(programFolder / "help" / "index.html", "<html></html>");
    test::writeBytes(dir_ / "vuz.ini", "DB_R_PATH=" + (data / "").string() +
                                           "\r\nPROJ_PATH=" + (programFolder / "").string() + "\r\n");
    schema::db_regeneration_sys(data / shell::kSystemFolder);
    schema::db_regeneration(data / shell::kReportFolder);
    text::WriteFileIni(data / shell::kStampFile, "CONF", "dataexe",
                       shell::stampText(*shell::lastChangeTime(executable())));

    db::Container system(systemDatabase());
    db::Table org(system, schema::org());
    db::Table hierarchy(system, schema::hierarchy());
    db::Table settings(system, schema::settings());
    db::Inserter orgRows(org, {"pkey", "napos", "iord"});
    db::Inserter treeRows(hierarchy, {"p_parent", "p_child"});
    db::Inserter settingRows(settings, {"p_child", "c_name", "c_val", "c_type"});
    std::string branch;
    for (int i = 0; i < organisations; ++i) {
        const std::string key = fmt::format("K{:09}", i);
        const bool isBranch = i > 0 && (i - 1) % kPerBranch == 0;
        const std::string parent = i == 0 ? std::string() : isBranch ? "K000000000" : branch;
        const std::string folder = i == 0 ? std::string() : fmt::format("o{}", i);
        orgRows.add({key, fmt::format("Організація {}", i), std::int64_t{i}});
        treeRows.add({parent, key});
        settingRows.add({key, "U_ORG_DIR", folder, "C"});
        settingRows.add({key, "DB_R_PATH", "", "C"});
        for (const auto name : shell::kSettingGlobals)
            if (name != "DB_R_PATH") settingRows.add({key, std::string(name), "1", "N"});
        if (isBranch) branch = key;
        lastOrg_ = key;
    }
    // Each inserter's transaction is a savepoint of the one before.
    settingRows.finish();
    treeRows.finish();
    orgRows.finish();
}

std::filesystem::path OrgInstallation::systemDatabase() const {
    return shell::systemDatabaseOf(dir_ / "data");
}

}  // namespace pelt::bench
