#pragma once
// The rows of the organisation lists of the login window and of the reference book of organisations:
// the tree of the system database joined to org, in tree order or grouped by the ordinal numbers.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::db {
class Container;
}

namespace pelt::shell {

struct OrgListRow {
    std::string key;  // p_child
    std::string napos;
    std::string codtown;
    bool hasOrg = false;  // whether an org row gave the texts
    std::size_t depth = 0;
    std::optional<std::int64_t> number;  // shown before the name

    // The name indented by the depth in the tree, after its number; empty without an org row. Made
    // when asked for: a list shows only some of its rows.
    std::string display() const;
};

// True when key `order` of section `call` of the configuration file asks for the grouped order
// (any number but 0; a missing key is tree order).
bool listOrderGrouped(const std::filesystem::path& vuzIni);

// The login window's list: the tree with children in stored order. Grouped, each root comes with
// group 0, a child of a root with its own iord as the group, a grandchild with its parent's, and
// anything deeper with group 0 again; rows are sorted by group, level and iord, and the display
// text carries the iord before the name. Rows marked deleted are listed too.
std::vector<OrgListRow> loginListRows(db::Container& system, bool grouped);

// The reference book's list: the tree with children in key order. Grouped, the rows are sorted by
// their parent's key (roots first) and then by iord.
std::vector<OrgListRow> orgBookRows(db::Container& system, bool grouped);

// Position of the row whose key is `key` (both compared trimmed and upper-cased).
std::optional<std::size_t> rowOfKey(const std::vector<OrgListRow>& rows, std::string_view key);

}  // namespace pelt::shell
