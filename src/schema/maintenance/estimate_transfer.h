#pragma once
// Carrying an estimate to another database: every row of koshto into the free table ex_koshto.dbf of a
// folder, and the rows of such a file appended to koshto.
#include <filesystem>
#include <string_view>

namespace pelt::db {
class Container;
}

namespace pelt::schema::maintenance {

inline constexpr std::string_view kEstimateFile = "ex_koshto.dbf";

// The file in the folder typed by the user (trimmed; a separator is added when missing).
std::filesystem::path estimateFileIn(std::string_view folderText);

// Writes every row of koshto, marked ones unmarked, replacing an existing file; gives how many.
// MaintenanceError "Нет такого каталога!" when the folder does not exist; nothing is written then.
int exportEstimate(db::Container& report, std::string_view folderText);

// Appends the file's rows in stored order (marked ones too), each with a new key; a file field fills
// the first field of koshto whose name agrees in its first eight letters. Gives how many rows.
// MaintenanceError when the file is missing or unreadable; nothing is appended then.
int importEstimate(db::Container& report, std::string_view folderText);

}  // namespace pelt::schema::maintenance
