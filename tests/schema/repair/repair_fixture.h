/*
 * Gives each repair test an installation of its own on disk and points the global application
 * state at it. The constructor copies the templates, builds the demo tree from them and only then
 * sets the paths, since the root key is read from the finished system database. The helpers open
 * the databases anew on each call, so they see what a repair has just written. The destructor puts
 * the earlier state back.
 */
#pragma once
// A demo installation in a temporary folder with its own program folder (the template databases and
// the settings template copied), made current in appState() with the root organisation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tables/all_report_tables.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/fs/dir_tree.h"
#include "platform/fs/program_folder.h"
#include "schema/demo_installation.h"
#include "schema/installation_template.h"
#include "schema/settings_template.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/org_tree.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::test {

struct RepairFixture : ::testing::Test {
    // First member, so that the paths below can be built from it and the folder is removed after
    // they are gone.
    TempDir dir;
    std::filesystem::path program = dir / "prog";
    std::filesystem::path root = dir / "demo" / "data";
    // Copied before the constructor body changes the state; the destructor relies on this copy.
    shell::AppState saved = shell::appState();
    ScopedMessages messages;

    RepairFixture() {
        // The program's whole report schema, as the template was built with it.
        app::registerAllReportTables();
        const auto built = fs::programFolder();
        std::filesystem::create_directories(program / schema::kTemplateFolder);
        // ASSERT_EQ returns from the function and cannot be used in a constructor, so a failed
        // copy is only recorded here and the set-up goes on.
        EXPECT_EQ(fs::DoCopyDirTree((built / schema::kTemplateFolder).string(),
                                    (program / schema::kTemplateFolder).string()),
                  0);
        std::filesystem::copy_file(built / schema::kSettingsTemplateFile,
                                   program / schema::kSettingsTemplateFile);
        writeBytes(dir / "style.conf", "[VQForm]\n");
        schema::makeDemoInstallation(dir / "demo", program, dir / "style.conf");
        auto& state = shell::appState();
        state.MAIN_DB_PATH = root;
        state.DB_R_PATH = root;
        state.DB_SYS_PATH = root / shell::kSystemFolder;
        state.PROJ_PATH = program;
        state.lcfileini = dir / "demo" / "vuz.ini";
        db::Container system(shell::systemDatabaseOf(root), db::OpenMode::ReadOnly);
        // The cursor lists the root first, so its front row gives the key that folders() and
        // addChild() start from.
        state.THIS_ORG = shell::get_sel_org_cursor(shell::readHierarchy(system)).front().p_child;
    }
    ~RepairFixture() { shell::appState() = saved; }
    RepairFixture(const RepairFixture&) = delete;
    RepairFixture& operator=(const RepairFixture&) = delete;

    // The data folders of the tree, root first.
    std::vector<std::filesystem::path> folders() const {
        db::Container system(shell::systemDatabaseOf(root), db::OpenMode::ReadOnly);
        std::vector<std::filesystem::path> out;
        // Paths are worked out relative to THIS_ORG, so it must still be the root's key when this
        // is called.
        for (const auto& row : shell::get_sel_org_cursor(shell::readHierarchy(system)))
            out.push_back(shell::get_db_path(system, root, shell::appState().THIS_ORG, row.p_child));
        return out;
    }
    std::vector<std::filesystem::path> backups() const {
        std::vector<std::filesystem::path> files;
        // No backup yet means no folder, and the iterator would throw on a missing one. The files
        // come in no particular order.
        if (!std::filesystem::exists(program / "db_deleted")) return files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(program / "db_deleted"))
            if (entry.is_regular_file()) files.push_back(entry.path());
        return files;
    }
    // An organisation below `parent` (the root when empty) with the folder name `folder` (U_ORG_DIR); its
    // key.
    std::string addChild(const std::string& name, const std::string& folder, const std::string& parent = {}) {
        db::Container system(shell::systemDatabaseOf(root));
        db::Table org(system, schema::org());
        // The key is not given but read back from the inserted row, as the hierarchy and the
        // settings below refer to it.
        const std::string key(
            org.get(org.insert(db::FieldValues{{"napos", name}}))->operator[]("pkey").text());
        db::Table(system, schema::hierarchy())
            .insert(db::FieldValues{{"p_parent", parent.empty() ? shell::appState().THIS_ORG : parent},
                                    {"p_child", key}});
        // Only database rows are written: no folder is created on disk for the new organisation.
        db::Table(system, schema::settings())
            .insert(db::FieldValues{{"p_child", key}, {"c_name", "U_ORG_DIR"}, {"c_val", folder}});
        return key;
    }
    // Compares the whole text and only with questions, so a warning of the same wording does not
    // count.
    bool asked(std::string_view text) {
        for (const auto& shown : messages->shown)
            if (shown.icon == shell::MessageIcon::Question && shown.text == text) return true;
        return false;
    }
};

}  // namespace pelt::test
