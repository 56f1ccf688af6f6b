#pragma once
// Packing: rows marked for deletion leave the report, branch and system databases for good, and the
// leftover .bak files beside their tables are deleted.
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace pelt::schema::maintenance {

// The database files pack_db packs for the organisation folder `dataFolder`, in packing order.
std::vector<std::filesystem::path> packedDatabases(const std::filesystem::path& dataFolder,
                                                   const std::filesystem::path& systemFolder,
                                                   bool withBranch);

// Packs one database file; MaintenanceError naming the file when it is missing or busy.
void packDatabase(const std::filesystem::path& database);

// Packs the databases of appState(): DB_R_PATH, its branch database when gOtr, DB_SYS_PATH.
void pack_db();

// Closes the program's windows; installed by the main window.
using CloseWindows = std::function<void()>;
// Shows the name of the organisation being packed, without waiting.
using ShowProgress = std::function<void(std::string_view)>;

// The Service commands ask first (false when the user declined), then show the wait window until the
// closing message.
// The Service command for the current organisation.
bool packCurrentOrganisation(const CloseWindows& closeWindows, bool finalMessage = true);

// The Service command for every organisation below the root, with a status line per organisation;
// `dataRoot` is the root of the data folders (DB_R_PATH of vuz.ini). DB_R_PATH is put back whatever
// happens.
bool packAllOrganisations(const std::filesystem::path& dataRoot, const CloseWindows& closeWindows,
                          const ShowProgress& progress);

}  // namespace pelt::schema::maintenance
