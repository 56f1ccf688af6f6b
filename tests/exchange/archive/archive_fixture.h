/*
 * Builds a demo installation on disk and derives from it the setups that sending and receiving a
 * database need. The struct keeps only the base path: the rest lives in the files, and each call
 * opens the system database anew, so changes made by the code under test are seen at once.
 * Organisations are known by key, and a test gets from a folder name to a key through the settings
 * table. Dates are fixed, so results do not depend on the day of the run. A text snapshot taken
 * before and after an exchange shows whether anything changed.
 */
#pragma once
// Demo installations for the database exchange: their folders, keys and a snapshot of what they hold.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "exchange/archive/database_receive.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/fs/dir_tree.h"
#include "platform/fs/program_folder.h"
#include "platform/text/trim.h"
#include "schema/demo_installation.h"
#include "schema/repair/backup_archive.h"
#include "shell/core/data_folders.h"
#include "support/temp_dir.h"

namespace pelt::exchange::archive::test_support {

namespace stdfs = std::filesystem;

struct Installation {
    stdfs::path base;  // holds demo/, prog/ (with the template) and start/
    stdfs::path data() const { return base / "demo" / "data"; }
    stdfs::path systemDb() const { return shell::systemDatabaseOf(data()); }
    stdfs::path program() const { return base / "prog"; }
    stdfs::path start() const { return base / "start"; }

    explicit Installation(stdfs::path at) : base(std::move(at)) {
        stdfs::create_directories(base);
        test::writeBytes(base / "style.conf", "[VQForm]\n");
        schema::makeDemoInstallation(base / "demo", fs::programFolder(), base / "style.conf");
        stdfs::create_directories(program() / "db_template");
        // The installation gets its own copy of the template, so a test can change it without
        // touching the real program folder.
        fs::DoCopyDirTree((fs::programFolder() / "db_template").string(),
                          (program() / "db_template").string());
    }

    // The key whose U_ORG_DIR is `folder`; the root for "".
    std::string keyOf(const std::string& folder) const {
        db::Container system(systemDb(), db::OpenMode::ReadOnly);
        if (folder.empty()) {
            // The root is the child in the row whose parent is blank.
            for (const auto& row : db::Table::stored(system, "hierarchy").fetch())
                if (text::trimBlanks(row["p_parent"].text()).empty())
                    return std::string(row["p_child"].text());
        }
        for (const auto& row :
             db::Table::stored(system, "settings")
                 .fetch({.where = "c_name = 'U_ORG_DIR' AND c_val = :v", .params = {{"v", folder}}}))
            return std::string(text::trimBlanks(row["p_child"].text()));
        // An empty key means that no organisation has this folder setting.
        return {};
    }

    // A new organisation under `parent` (a key) with the folder setting `folder` ("" works in the
    // parent's folder); gives its key.
    std::string addOrg(const std::string& name, const std::string& parent, const std::string& folder,
                       const std::string& code = "02070999") const {
        db::Container system(systemDb());
        auto org = db::Table::stored(system, "org");
        const auto recno = org.insert(db::FieldValues{{"napos", name}, {"codtown", code}});
        // The key is not among the inserted values, so it is read back from the stored row; the
        // tree and settings rows below both need it.
        const std::string key(text::trimBlanks(org.get(recno)->operator[]("pkey").text()));
        db::Table::stored(system, "hierarchy")
            .insert(db::FieldValues{{"p_parent", parent}, {"p_child", key}});
        db::Table::stored(system, "settings")
            .insert(db::FieldValues{{"p_child", key}, {"c_name", "U_ORG_DIR"}, {"c_val", folder}});
        return key;
    }

    // Receives as the root organisation: the main and current folders are the same. The moment is
    // fixed at 21 December 2026, 14:05:09.
    ReceiveSetup receiving() const {
        return {.systemDb = systemDb(),
                .mainFolder = data(),
                .currentFolder = data(),
                .startFolder = start() / "db_deleted" / "tmp",
                .programFolder = program(),
                .currentOrg = keyOf(""),
                .now = {{2026, 12, 21}, 14, 5, 9}};
    }

    SendSetup sending(const std::string& folder, bool checks = true) const {
        SendSetup setup{.currentFolder = folder.empty() ? data() : data() / folder,
                        .mainFolder = data(),
                        .programFolder = program(),
                        .startFolder = start(),
                        .currentOrg = keyOf(folder),
                        .today = {2026, 12, 21},
                        .checks = {}};
        // These two folders lie one level deeper: "fin" gives data/econ/fin, while the key above
        // is still looked up by the bare name.
        if (folder == "fin" || folder == "mng") setup.currentFolder = data() / "econ" / folder;
        if (checks) setup.checks = CheckSetup{{}, {2026, 12, 21}, {}};
        return setup;
    }

    // What the installation holds: its tree rows, org keys, settings and every file of its data folder.
    std::string snapshot() const {
        std::string out;
        {
            db::Container system(systemDb(), db::OpenMode::ReadOnly);
            // Deleted rows are read too and end in D, so marking a row as deleted changes the
            // snapshot even though the row stays in the table.
            for (const char* table : {"hierarchy", "org", "settings"})
                for (const auto& row : db::Table::stored(system, table).fetch({.withDeleted = true})) {
                    for (std::size_t i = 0; i < row.size(); ++i) out += row.at(i).toString() + "|";
                    out += row.deleted() ? "D\n" : "\n";
                }
        }
        // Files are compared by name and size, not by content.
        for (const auto& [name, size] : schema::repair::folderFiles(data()))
            out += name + " " + std::to_string(size) + "\n";
        return out;
    }
};

}  // namespace pelt::exchange::archive::test_support
