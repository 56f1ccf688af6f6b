/*
 * Picks or creates the first organisation and turns the flat parent and child rows of the
 * hierarchy into a nested listing with depths. A row's p_child is the p_parent of the rows below
 * it, and an empty p_parent marks the top. Listing and depth counting work on rows already read
 * into memory, and both end even when the stored keys form a cycle.
 */
#include "shell/core/org_tree.h"

#include <fmt/format.h>

#include <utility>

#include "platform/db/container.h"
#include "platform/db/machine_order.h"
#include "platform/db/names.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/key_positions.h"
#include "shell/core/app_state.h"
#include "shell/core/system_tables_use.h"

namespace pelt::shell {

bool set_this_org(db::Container& system) {
    auto hierarchy = hierarchyTable(system);
    // A blank parent sorts before every other one in any order: when some row has one, the first in the
    // parent's index, which keeps equal parents in record order, is the first; only without one is the
    // whole tree ordered.
    const std::string blankFirst = fmt::format(
        "rowid = (SELECT rowid FROM {} WHERE (p_parent IS NULL OR p_parent = ''){} ORDER BY p_parent, rowid "
        "LIMIT 1)",
        hierarchy.qualifiedName(),
        hierarchy.hasDeletionMark() ? fmt::format(" AND {} = 0", db::kDeletedColumn) : std::string());
    // The second pair has no condition and sorts by parent; it is reached only when the first
    // finds no row.
    for (const auto& [where, order] : {std::pair{blankFirst, ""}, std::pair{std::string(), "p_parent"}}) {
        auto cursor = hierarchy.select(
            {.where = where, .order = order, .fields = {"p_child"}, .withPlace = false, .limit = 1});
        if (!cursor.next()) continue;
        appState().THIS_ORG = db::keyText(cursor.record()["p_child"].text());
        return true;
    }
    // With no row at all, a key left from an earlier call must not stay in the state.
    appState().THIS_ORG.clear();
    return false;
}

bool create_new_org(db::Container& system) {
    auto hierarchy = hierarchyTable(system);
    // Rows marked deleted count too, so a tree whose rows were all deleted does not get a new
    // first organisation.
    if (hierarchy.count({.withDeleted = true}) > 0) return false;
    db::Transaction transaction(system);
    auto org = orgTable(system);
    const auto recno = org.insert(db::FieldValues{{"napos", std::string(kFirstOrgName)}});
    // The insert returns a record number and pkey was not among the values given, so the key is
    // read back from the stored row.
    const std::string key(org.get(recno)->operator[]("pkey").text());
    // The empty parent makes this the row that set_this_org looks for first.
    hierarchy.insert(db::FieldValues{{"p_parent", ""}, {"p_child", key}});
    create_setting(system, key);
    transaction.commit();
    return true;
}

// The settings rows with an empty p_child serve as defaults and are copied under the new key.
// Nothing here checks for settings the key already has, so call it once for a new key.
void create_setting(db::Container& system, std::string_view key) {
    auto settings = settingsTable(system);
    db::Transaction transaction(system);
    for (const auto& row : settings.fetch({.where = "p_child = ''"})) {
        settings.insert(db::FieldValues{{"p_child", std::string(key)},
                                        {"c_name", row["c_name"]},
                                        {"c_val", row["c_val"]},
                                        {"c_desc", row["c_desc"]},
                                        {"c_type", row["c_type"]}});
    }
    transaction.commit();
}

std::vector<TreeRow> readHierarchy(db::Container& system, bool byChild) {
    return readHierarchy(hierarchyTable(system), byChild);
}

std::vector<TreeRow> readHierarchy(const db::Table& hierarchy, bool byChild) {
    std::vector<TreeRow> rows;
    auto cursor = hierarchy.select({.order = byChild ? "p_child" : ""});
    const std::size_t parent = hierarchy.layout()->at("p_parent"), child = hierarchy.layout()->at("p_child");
    // The texts are copied into strings, so the rows outlive the cursor.
    while (cursor.step())
        rows.push_back({std::string(cursor.textAt(parent)), std::string(cursor.textAt(child))});
    return rows;
}

// Walks depth first with its own stack instead of recursion. Rows (blank, A), (A, B), (A, C), (B,
// D) listed from the blank parent give A at depth 0, B at 1, D at 2, C at 1. Rows that cannot be
// reached from the parent are left out.
std::vector<ListedRow> listedRows(const std::vector<TreeRow>& source, std::string_view parent) {
    // The rows below each parent key, the parents in the order first met.
    std::vector<std::string_view> parents;
    // Row numbers in source, under the same position as their key in parents; the two vectors must
    // grow together.
    std::vector<std::vector<std::size_t>> children;
    text::KeyPositions parentAt(source.size());
    const auto parentKey = [&](std::size_t at) { return parents[at]; };
    for (std::size_t i = 0; i < source.size(); ++i) {
        const std::string_view key = source[i].p_parent;
        const auto [at, added] = parentAt.findOrAdd(key, parentKey);
        if (added) {
            parents.push_back(key);
            children.emplace_back();
        }
        children[at].push_back(i);
    }
    // A level is the children of one listed row, each a level deeper than it.
    struct Level {
        const std::vector<std::size_t>* rows;
        std::size_t next;
        std::size_t depth;
    };
    std::vector<Level> open;
    const auto descend = [&](std::string_view key, std::size_t depth) {
        // The pointer stays valid because children is complete before the walk starts. A key
        // without children opens no level.
        if (const auto at = parentAt.find(key, parentKey)) open.push_back({&children[*at], 0, depth});
    };
    std::vector<ListedRow> out;
    out.reserve(source.size());
    std::vector<std::string_view> listed;
    listed.reserve(source.size());
    text::KeyPositions listedAt(source.size());
    const auto listedKey = [&](std::size_t at) { return listed[at]; };
    descend(parent, 0);
    while (!open.empty()) {
        Level& level = open.back();
        if (level.next == level.rows->size()) {
            open.pop_back();
            continue;
        }
        // The level moves on before its child is opened, so it resumes at the next sibling.
        const std::size_t i = (*level.rows)[level.next++];
        const TreeRow& row = source[i];
        // The first place of a child wins, and later ones are skipped with their subtrees. This
        // also ends cycles: (A, B), (B, A) listed from A gives B, then A, then stops at the second
        // B.
        if (!listedAt.findOrAdd(row.p_child, listedKey).second) continue;
        listed.push_back(row.p_child);
        // A row with an empty parent can be met deeper down, through a row whose child key is
        // empty; it still counts as top. The depth is copied here because descend may reallocate
        // open and leave level dangling.
        const std::size_t depth = row.p_parent.empty() ? 0 : level.depth;
        out.push_back({i, depth});
        descend(row.p_child, depth + 1);
    }
    return out;
}

std::vector<TreeRow> get_sel_org_cursor(const std::vector<TreeRow>& source, std::string_view parent) {
    std::vector<TreeRow> out;
    const auto listing = listedRows(source, parent);
    out.reserve(listing.size());
    for (const auto& listed : listing) out.push_back(source[listed.row]);
    return out;
}

// The first row of a child gives its parent; later duplicates are ignored.
TreeDepths::TreeDepths(const std::vector<TreeRow>& tree) : steps_(tree.size()) {
    for (const auto& row : tree) parents_.try_emplace(row.p_child, row.p_parent);
}

std::size_t TreeDepths::of(std::string_view key) const {
    std::size_t depth = 0;
    // A climb without repeats takes no more steps than there are rows, so the bound only cuts
    // cycles: two rows naming each other as parent give depth 2. An unknown key gives 0.
    for (std::size_t step = 0; step < steps_; ++step) {
        const auto it = parents_.find(key);
        if (it == parents_.end() || it->second.empty()) break;
        ++depth;
        key = it->second;
    }
    return depth;
}

std::string create_indent_in_tree(std::string_view name, std::string_view key, const TreeDepths& depths) {
    return treeIndent(depths.of(key)) + std::string(name);
}

std::string create_indent_in_tree(std::string_view name, std::string_view key,
                                  const std::vector<TreeRow>& tree) {
    // Indexes the whole tree for this one name; for many names, build TreeDepths once and use the
    // other overload.
    return create_indent_in_tree(name, key, TreeDepths(tree));
}

}  // namespace pelt::shell
