#pragma once
// The check of a database that is to replace one of the installation's (a received or a restored one):
// PRAGMA integrity_check, then every value of a field the layer declares against its declared type.
#include <filesystem>
#include <string>

namespace pelt::schema::maintenance {

// Empty when the file is a whole database whose values fit their declared types; otherwise what is
// wrong, the table and field named for a value that does not fit.
std::string databaseProblem(const std::filesystem::path& database);

}  // namespace pelt::schema::maintenance
