#pragma once
// The check of the databases of an organisation folder (databaseProblem): my/kazna.db, data_sys/data_sys.db
// and every other database below it (the subtree's), each reported in 1.txt beside it; a passed report is
// removed.
#include <filesystem>
#include <string>
#include <vector>

namespace pelt::exchange::archive {

// Empty when the two databases are there and every database is whole; otherwise what is wrong, naming the
// file by its path below `folder` (1.txt stays beside the damaged one).
std::string validateDatabases(const std::filesystem::path& folder);

// Drops from every database file below `folder` the triggers and the views the program does not declare;
// gives "file: trigger NAME" for each one dropped.
std::vector<std::string> dropStoredCode(const std::filesystem::path& folder);

}  // namespace pelt::exchange::archive
