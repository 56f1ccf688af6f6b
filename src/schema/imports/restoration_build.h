#pragma once
// The restored database folder: containers, structures, tags and procedures of the template folder,
// the rows of the old copy of the folder.
#include <filesystem>

namespace pelt::schema::imports {

struct BuiltFolder {
    int tables = 0;       // tables refilled from the old copy, all folders together
    int skippedOrgs = 0;  // subordinate folders outside the data folder, left in the copy
};

// Builds `target` from `templ` with the rows of `copy`, the old copy of the data folder `current`; the
// subordinate folders that the copy's system database places inside `current` are built the same way
// inside `target`. The report types come from the template; a table that cannot be refilled keeps the
// template's rows.
BuiltFolder buildRestoredFolder(const std::filesystem::path& target, const std::filesystem::path& templ,
                                const std::filesystem::path& copy, const std::filesystem::path& current);

}  // namespace pelt::schema::imports
