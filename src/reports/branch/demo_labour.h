#pragma once
// The branch part of a demo installation: every organisation gets the template's branch books and a
// kind (TYPE_ORG 0 for the root, then shafts, management, enrichment and other branches), the
// organisations without subordinates their labour reports of January, February and March of the year,
// and every organisation with subordinates the same dates with its subordinates added in.
#include <filesystem>

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

// The template's branch books into every book of `branch` that holds no row yet, in one transaction.
void copyTemplateBooks(const std::filesystem::path& programFolder, db::Container& branch);

// `dataRoot` holds the root organisation's folder and the system database; `programFolder` the template
// database.
void writeDemoLabour(const std::filesystem::path& dataRoot, const std::filesystem::path& programFolder,
                     int year);

}  // namespace pelt::reports::branch
