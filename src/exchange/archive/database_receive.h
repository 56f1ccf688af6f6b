#pragma once
// Receiving subordinates' databases into the parent's installation: the list of direct subordinates, the
// trial unpack with its checks, the update of a subordinate, a new subordinate from an archive or from the
// template, and the removal of one after its backup. Each action changes the folders and the system tables
// together or not at all.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/archive/database_archive.h"
#include "exchange/archive/database_send.h"
#include "exchange/archive/trial_folder.h"
#include "shell/core/local_time.h"

namespace pelt::exchange::archive {

struct ReceiveSetup {
    std::filesystem::path systemDb;       // the installation's data_sys.db
    std::filesystem::path mainFolder;     // the root data folder (get_db_path)
    std::filesystem::path currentFolder;  // DB_R_PATH: new subordinates' folders go inside it
    std::filesystem::path startFolder;    // db_deleted/tmp: each receive's trial folder lies inside
    std::filesystem::path programFolder;  // db_updated, db_deleted, db_template
    std::string currentOrg;
    shell::LocalTime now;
    // Told after each step of an update ("backup", "swap", "rows"); throwing from it undoes the update.
    std::function<void(std::string_view)> progress = {};
    // Told what a receive left out of the received databases (rows, stored code), after it is done.
    std::function<void(std::string_view)> notice = {};
    std::uint64_t unpackMegabytes = kUnpackMegabytes;  // the bound of a received archive's unpacked size
};

struct Subordinate {
    std::string key, name, okpo;
    std::filesystem::path folder;
};

// The direct subordinates of the current organisation; by display order (iord) when `ordered`. One whose
// folder name is unsafe has no folder.
std::vector<Subordinate> subordinatesOf(const ReceiveSetup& setup, bool ordered);

// The protocols of the archive folder's Errors (code folders included) that report errors.
std::vector<std::filesystem::path> protocolsWithErrors(const std::filesystem::path& archiveFolder);

// "21_12_2026_14_05_09".
std::string stampOf(const shell::LocalTime& time);

struct Trial {
    std::filesystem::path folder;   // the archive unpacked, this receive's own while the Trial lasts
    std::string receivedCode;       // codtown of its org's first row
    std::vector<OrgCode> sameCode;  // installation rows with that code
    std::shared_ptr<const TrialFolder> hold = {};
};

// Unpacks the archive of `archiveFolder` into a trial folder of its own and checks it (an org table, both databases
// whole). ArchiveRefusal saying why; the installation is untouched either way.
Trial unpackForTrial(const ReceiveSetup& setup, const std::filesystem::path& archiveFolder);

// Each action below first finishes or undoes what a killed one left (finishInterruptedReceives). A folder
// is replaced or removed only while its databases are held exclusively; another user's open database
// refuses the action. A full disk is said so.

// Replaces the subordinate's folder and subtree rows by the trial's; the root gets a new key, which is given.
// The received folder is built beside the old one and the two swap in one step before the rows change.
// Refused when the received code is another organisation's, when the folder is not the subordinate's
// own, and when the archive lacks organisations of the subtree (named); any failure restores the folder
// and rows.
std::string updateOrganisation(const ReceiveSetup& setup, const Subordinate& chosen, const Trial& trial);
// The trial as a new subordinate in folder `folderName` of the current organisation's folder: built
// beside it and renamed in after its rows (display order included) commit.
std::string takeNewOrganisation(const ReceiveSetup& setup, std::string_view folderName, const Trial& trial);
// A new subordinate from the program's database template, the same way.
std::string newFromTemplate(const ReceiveSetup& setup, std::string_view folderName);
// Why the chosen subordinate's folder is not its own (it works in its parent's or shares it with
// another organisation); nullopt when it is.
std::optional<std::string> sharedFolderOf(const ReceiveSetup& setup, const Subordinate& chosen);
// Removes the subordinate with its subtree's rows. Its own folder is backed up into db_deleted and goes
// after the rows; a folder that is not its own, or is missing, stays untouched.
void deleteOrganisation(const ReceiveSetup& setup, const Subordinate& chosen);

}  // namespace pelt::exchange::archive
