#pragma once
// The organisation tree of the system database: the root, the first organisation of an empty
// installation, settings copied from the template rows, data folders and the depth-first listing.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pelt::db {
class Container;
class Table;
}  // namespace pelt::db

namespace pelt::shell {

// A stored folder name that would lead outside the data root; the message names the organisation.
class OrgFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A key the tree does not hold: it has no folder, and never the root's.
class OrgNotInTree : public OrgFolderError {
public:
    using OrgFolderError::OrgFolderError;
};

inline constexpr std::string_view kFirstOrgName = "Моя организация";

// Finds the root (the first hierarchy row in p_parent order) and sets THIS_ORG; false when the tree
// is empty.
bool set_this_org(db::Container& system);
// Creates the root organisation with the template settings when hierarchy holds no row at all.
bool create_new_org(db::Container& system);
// Appends a copy of every template settings row (blank p_child) for the organisation `key`.
void create_setting(db::Container& system, std::string_view key);

// The data folder of organisation `key`: `root` followed by the U_ORG_DIR of every organisation on
// the way down from the root's child; a blank U_ORG_DIR adds nothing. Throws OrgFolderError when a
// stored U_ORG_DIR is neither blank nor one safe folder name, OrgNotInTree for a key other than `thisOrg`
// that hierarchy does not hold.
std::filesystem::path get_db_path(db::Container& system, const std::filesystem::path& root,
                                  std::string_view thisOrg, std::string_view key);
// The same with the installation's system database, root folder (DB_R_PATH of vuz.ini) and THIS_ORG.
std::filesystem::path get_db_path(std::string_view key);

// True when `name` is one folder name that stays inside its parent folder and is none of the folders
// of an organisation's own databases (my, data_sys, data_otr).
bool isSafeFolderName(std::string_view name);

struct TreeRow {
    std::string p_parent;
    std::string p_child;
};

// The hierarchy rows in stored order, or in p_child order.
std::vector<TreeRow> readHierarchy(db::Container& system, bool byChild = false);
// The same from a hierarchy table already made.
std::vector<TreeRow> readHierarchy(const db::Table& hierarchy, bool byChild = false);

// Every organisation reachable from `parent` ("" for the roots) in depth-first pre-order, children
// in source order. Rows caught in a cycle are listed once.
std::vector<TreeRow> get_sel_org_cursor(const std::vector<TreeRow>& source, std::string_view parent = {});

// A row of that listing: its position in the source and its depth, 0 for a row with a blank parent and
// otherwise one more than the depth of the row that lists its parent.
struct ListedRow {
    std::size_t row;
    std::size_t depth;
};
// The listing of get_sel_org_cursor as positions in `source`.
std::vector<ListedRow> listedRows(const std::vector<TreeRow>& source, std::string_view parent = {});

// Depths of keys in a listing: the steps up through the first row of each key until a row with a
// blank parent or a key without a row, at most as many steps as the listing has rows. The listing must
// outlive the object.
class TreeDepths {
public:
    explicit TreeDepths(const std::vector<TreeRow>& tree);
    std::size_t of(std::string_view key) const;

private:
    std::unordered_map<std::string_view, std::string_view> parents_;
    std::size_t steps_;
};

// The blanks a row `depth` levels below the root is indented by: eight a level.
inline std::string treeIndent(std::size_t depth) { return std::string(8 * depth, ' '); }

// `name` preceded by eight blanks per level of depth of `key` in `tree`.
std::string create_indent_in_tree(std::string_view name, std::string_view key,
                                  const std::vector<TreeRow>& tree);
std::string create_indent_in_tree(std::string_view name, std::string_view key, const TreeDepths& depths);

}  // namespace pelt::shell
