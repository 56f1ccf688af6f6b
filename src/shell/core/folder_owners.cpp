/*
 * Works out which organisations use the same data folder and which of them counts as its owner.
 * The constructor takes a snapshot of the hierarchy and the resolved folders, and the queries
 * answer from that alone, so later changes in the database need a new object. The text functions
 * turn the result into a message for the user.
 */
#include "shell/core/folder_owners.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "platform/db/container.h"
#include "platform/text/app_conf.h"
#include "platform/text/config_path.h"
#include "platform/text/trim.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/org_folders.h"
#include "shell/core/org_tree.h"
#include "shell/core/system_tables_use.h"

namespace pelt::shell {

namespace {

std::string trimmed(std::string_view text) { return std::string(text::trimBlanks(text)); }

// Folders are compared as paths, so "data/a/../b/" must become "data/b": normalising keeps the
// trailing separator, and parent_path() removes it. An empty path stays empty.
std::filesystem::path plain(const std::filesystem::path& folder) {
    std::filesystem::path normal = folder.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

// `inner` lies below `outer` (or is it).
bool contains(const std::filesystem::path& outer, const std::filesystem::path& inner) {
    // Comparing whole components keeps "data/org1" from containing "data/org10", which a text
    // prefix test would accept.
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i)
        if (i == inner.end() || *o != *i) return false;
    return true;
}

}  // namespace

FolderOwners::FolderOwners(db::Container& system, const std::filesystem::path& root,
                           std::string_view thisOrg) {
    const auto tree = readHierarchy(system);
    const TreeDepths depths(tree);
    const OrgFolders folders(system, root, std::string(thisOrg));
    std::size_t order = 0;
    for (const auto& row : get_sel_org_cursor(tree)) {
        const std::string key = trimmed(row.p_child);
        // A repeated key keeps its first row, and order counts only the organisations kept.
        if (orgs_.contains(key)) continue;
        Org org{
            .parent = trimmed(row.p_parent), .folder = {}, .depth = depths.of(row.p_child), .order = order++};
        // An organisation whose folder can't be resolved stays in the map with an empty folder, so
        // parent chains still run through it.
        try {
            org.folder = plain(folders.folderOf(row.p_child));
        } catch (const OrgFolderError&) {
        }
        orgs_.emplace(key, std::move(org));
    }
}

std::filesystem::path FolderOwners::folderOf(std::string_view key) const {
    const auto it = orgs_.find(text::trimBlanks(key));
    return it == orgs_.end() ? std::filesystem::path() : it->second.folder;
}

// Among organisations with the same folder the smallest depth wins, then the earliest in cursor
// order. At depths 1 and 2 both keys yield the one at depth 1. An unknown key or one without a
// folder yields itself, so isOwner() is true for it.
std::string FolderOwners::ownerOf(std::string_view key) const {
    const std::string own = trimmed(key);
    const auto it = orgs_.find(own);
    if (it == orgs_.end() || it->second.folder.empty()) return own;
    std::string owner = own;
    const Org* best = &it->second;
    for (const auto& [other, org] : orgs_)
        if (org.folder == it->second.folder &&
            (org.depth < best->depth || (org.depth == best->depth && org.order < best->order))) {
            owner = other;
            best = &org;
        }
    return owner;
}

bool FolderOwners::isOwner(std::string_view key) const { return ownerOf(key) == text::trimBlanks(key); }

bool FolderOwners::inSubtree(const std::string& key, const std::string& top) const {
    std::set<std::string> seen;
    // The set of visited keys ends the walk if the parents form a cycle, such as A under B under
    // A. The key itself counts as part of its subtree.
    for (std::string at = key; seen.insert(at).second;) {
        if (at == top) return true;
        const auto it = orgs_.find(at);
        if (it == orgs_.end() || it->second.parent.empty()) return false;
        at = it->second.parent;
    }
    return false;
}

std::vector<std::string> FolderOwners::sharersOf(std::string_view key) const {
    const std::string own = trimmed(key);
    const auto it = orgs_.find(own);
    std::vector<std::pair<std::size_t, std::string>> found;
    if (it == orgs_.end() || it->second.folder.empty()) return {};
    const auto& folder = it->second.folder;
    // Folders below this one count too, but not those of the organisation's own descendants. For
    // "data/a", a child in "data/a/c" is left out, while a parent also in "data/a" is reported.
    for (const auto& [other, org] : orgs_)
        if (!org.folder.empty() && contains(folder, org.folder) && !inSubtree(other, own))
            found.emplace_back(org.order, other);
    // The map runs in key order; sorting by the stored number restores the cursor order.
    std::sort(found.begin(), found.end());
    std::vector<std::string> keys;
    for (auto& [order, other] : found) keys.push_back(std::move(other));
    return keys;
}

std::optional<std::string> sharedFolderText(db::Container& system, const FolderOwners& owners,
                                            std::string_view key) {
    const auto sharers = owners.sharersOf(key);
    if (sharers.empty()) return std::nullopt;
    const auto org = orgTable(system);
    const auto nameOf = [&](std::string_view k) {
        const auto rows = org.fetch({.where = "pkey = :k", .params = {{"k", std::string(k), "pkey"}}});
        // Without a matching row the key itself stands in for the name.
        return fmt::format("«{}»", rows.empty() ? trimmed(k) : trimmed(rows.front()["napos"].text()));
    };
    std::vector<std::string> names;
    for (const auto& sharer : sharers) names.push_back(nameOf(sharer));
    return fmt::format("Организация {} работает в каталоге {} вместе с {}: это не её собственный каталог.",
                       nameOf(key), owners.folderOf(key).string(), fmt::join(names, ", "));
}

std::optional<std::string> currentSharedFolderText() {
    const auto& state = appState();
    db::Container system(state.DB_SYS_PATH / kSystemDatabase, db::OpenMode::ReadOnly);
    // The root comes from vuz.ini, because the state's DB_R_PATH is the current organisation's
    // folder.
    const auto root = text::normalizePath(text::GetAppConf(state.lcfileini, "DB_R_PATH"));
    return sharedFolderText(system, FolderOwners(system, root, state.THIS_ORG), state.CURRENT_ORG);
}

}  // namespace pelt::shell
