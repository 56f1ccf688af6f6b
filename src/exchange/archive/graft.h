#pragma once
// Grafting an organisation database into the installation's tree: the received system tables' live rows
// hung under the current organisation, the received root under a new key with the folder's name as its
// U_ORG_DIR; the subtree of an organisation; the placeholder keys of a copied template.
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/container.h"

namespace pelt::exchange::archive {

// A graft or a removal refused; the message says why and nothing was changed.
class ArchiveRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Graft {
    std::string key;                   // of the grafted root
    std::vector<std::string> refused;  // the received rows of organisations outside the received tree
};

// Adds the rows of `received` (a data_sys.db, read only) that belong to the received tree (its root and the
// organisations its hierarchy rows hang below it) to `system` in one transaction; the other rows are left out
// and listed. Refused when the received tree has not exactly one root row, when a key below the root is
// already in the installation, or when a U_ORG_DIR (or `folderName`) is not one safe folder name.
Graft create_under_org(db::Container& system, const std::filesystem::path& received,
                       std::string_view currentOrg, std::string_view folderName);

// The organisation and every organisation below it, with the rows whose upward walk meets a key without a
// hierarchy row (orphans).
std::set<std::string> subtreeOf(db::Container& system, std::string_view key);
// Removes the rows of the subtree from org, settings and hierarchy for good (template settings stay).
void removeSubtree(db::Container& system, std::string_view key);

// Gives every "?" key of the template copy's org, hierarchy and settings one new key; gives it.
std::string modify_copied_template(const std::filesystem::path& systemDb);

}  // namespace pelt::exchange::archive
