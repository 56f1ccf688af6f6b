#include "shell/org/org_list_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/db/container.h"
#include "platform/db/machine_order.h"
#include "platform/db/table.h"
#include "platform/text/ini_file.h"
#include "platform/text/trim.h"
#include "shell/core/org_tree.h"
#include "shell/core/system_tables_use.h"

namespace pelt::shell {
namespace {

constexpr std::int64_t kDefaultOrd = 999999;

struct OrgData {
    std::string napos;
    std::string codtown;
    std::int64_t iord = kDefaultOrd;
};

// The org rows by key; only looked up, never walked in order.
using OrgsByKey = std::unordered_map<std::string, OrgData>;

// A tree row with what the lists need of its org row.
struct Entry {
    TreeRow edge;
    const OrgData* org;  // nullptr without an org row
    std::size_t depth;

    std::int64_t iord() const { return org ? org->iord : kDefaultOrd; }
};

std::vector<TreeRow> hierarchyRows(db::Container& system, bool byChild) {
    std::vector<TreeRow> rows;
    auto hierarchy = hierarchyTable(system);
    auto cursor = hierarchy.select({.order = byChild ? "p_child" : "",
                                    .withDeleted = true,
                                    .fields = {"p_parent", "p_child"},
                                    .withPlace = false});
    while (cursor.next())
        rows.push_back({std::string(cursor.record()["p_parent"].text()),
                        std::string(cursor.record()["p_child"].text())});
    return rows;
}

OrgsByKey orgRows(db::Container& system) {
    OrgsByKey rows;
    auto org = orgTable(system);
    const bool hasOrd = org.decl().find("iord") != nullptr;
    std::vector<std::string> shown = {"pkey", "napos", "codtown"};
    if (hasOrd) shown.emplace_back("iord");
    auto cursor = org.select({.withDeleted = true, .fields = std::move(shown), .withPlace = false});
    while (cursor.next()) {
        const db::Record& row = cursor.record();
        rows.try_emplace(std::string(row["pkey"].text()),
                         OrgData{std::string(row["napos"].text()), std::string(row["codtown"].text()),
                                 hasOrd ? row["iord"].integer() : kDefaultOrd});
    }
    return rows;
}

std::vector<Entry> treeEntries(const std::vector<TreeRow>& tree, const OrgsByKey& orgs) {
    std::vector<Entry> entries;
    entries.reserve(tree.size());
    std::unordered_map<std::string_view, std::size_t> depths;
    for (const auto& edge : tree) {
        const auto parent = depths.find(edge.p_parent);
        const std::size_t depth = edge.p_parent.empty() || parent == depths.end() ? 0 : parent->second + 1;
        depths.emplace(edge.p_child, depth);
        const auto org = orgs.find(edge.p_child);
        entries.push_back({edge, org == orgs.end() ? nullptr : &org->second, depth});
    }
    return entries;
}

std::vector<OrgListRow> listRows(const std::vector<Entry>& entries, const std::vector<TreeRow>& tree,
                                 bool numbered) {
    std::vector<OrgListRow> rows;
    rows.reserve(entries.size());
    const TreeDepths depths(tree);
    for (const auto& e : entries) {
        OrgListRow row;
        row.key = e.edge.p_child;
        if (e.org) {
            row.napos = e.org->napos;
            row.codtown = e.org->codtown;
            const std::string name =
                numbered ? fmt::format("{} {}", e.org->iord, e.org->napos) : e.org->napos;
            row.display = create_indent_in_tree(name, e.edge.p_child, depths);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Group, level and number of the login's grouped order.
std::tuple<std::int64_t, std::size_t, std::int64_t> groupedKey(const Entry& e, const OrgsByKey& orgs) {
    if (e.depth == 1) return {e.iord(), 1, e.iord()};
    if (e.depth == 2) {
        const auto parent = orgs.find(e.edge.p_parent);
        return {parent == orgs.end() ? kDefaultOrd : parent->second.iord, 2, e.iord()};
    }
    return {0, 0, e.iord()};
}

}  // namespace

bool listOrderGrouped(const std::filesystem::path& vuzIni) {
    const auto order = text::ReadFileIni(vuzIni, "call", "order");
    if (!order) return false;
    const std::string value(text::trimBlanks(*order));
    return std::strtod(value.c_str(), nullptr) != 0;
}

std::vector<OrgListRow> loginListRows(db::Container& system, bool grouped) {
    const auto tree = get_sel_org_cursor(hierarchyRows(system, false));
    const auto orgs = orgRows(system);
    auto entries = treeEntries(tree, orgs);
    if (grouped) {
        std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
            return groupedKey(a, orgs) < groupedKey(b, orgs);
        });
    }
    return listRows(entries, tree, grouped);
}

std::vector<OrgListRow> orgBookRows(db::Container& system, bool grouped) {
    const auto tree = get_sel_org_cursor(hierarchyRows(system, true));
    const auto orgs = orgRows(system);
    auto entries = treeEntries(tree, orgs);
    if (grouped) {
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            const int byParent = db::compareMachineOrder(a.edge.p_parent, b.edge.p_parent);
            return byParent != 0 ? byParent < 0 : a.iord() < b.iord();
        });
    }
    return listRows(entries, tree, false);
}

std::optional<std::size_t> rowOfKey(const std::vector<OrgListRow>& rows, std::string_view key) {
    const std::string wanted = db::keyText(key);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (db::keyText(rows[i].key) == wanted) return i;
    return std::nullopt;
}

}  // namespace pelt::shell
