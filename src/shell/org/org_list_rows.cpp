#include "shell/org/org_list_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <tuple>

#include "platform/db/container.h"
#include "platform/db/machine_order.h"
#include "platform/db/table.h"
#include "platform/text/ini_file.h"
#include "platform/text/key_positions.h"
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

// The org rows in stored order, found by key through an index made once they are all read; the first
// row of a key is the one found.
class OrgsByKey {
public:
    explicit OrgsByKey(std::size_t expected) { rows_.reserve(expected); }
    // The index points into the rows: moved whole, never copied.
    OrgsByKey(const OrgsByKey&) = delete;
    OrgsByKey(OrgsByKey&&) = default;

    void add(std::string key, OrgData data) { rows_.push_back({std::move(key), std::move(data)}); }

    void index() {
        keyed_ = text::KeyPositions(rows_.size());
        for (auto& row : rows_) {
            if (keyed_.findOrAdd(row.key, [this](std::size_t at) { return keyAt(at); }).second)
                firsts_.push_back(&row);
        }
    }

    OrgData* find(std::string_view key) const {
        const auto at = keyed_.find(key, [this](std::size_t at) { return keyAt(at); });
        return at ? &firsts_[*at]->data : nullptr;
    }

private:
    struct Row {
        std::string key;
        OrgData data;
    };
    std::string_view keyAt(std::size_t at) const { return firsts_[at]->key; }

    std::vector<Row> rows_;
    std::vector<Row*> firsts_;  // the first row of each key
    text::KeyPositions keyed_;  // of firsts_ by key
};

// A tree row with what the lists need of its org row, which is its own: no other entry has its key.
struct Entry {
    const TreeRow* edge;
    OrgData* org;  // nullptr without an org row
    std::size_t depth;

    std::int64_t iord() const { return org ? org->iord : kDefaultOrd; }
};

// Each row stepped to and its fields taken by position: no record is decoded.
std::vector<TreeRow> hierarchyRows(db::Container& system, bool byChild) {
    std::vector<TreeRow> rows;
    auto hierarchy = hierarchyTable(system);
    rows.reserve(static_cast<std::size_t>(hierarchy.count({.withDeleted = true})));
    const auto& decl = hierarchy.decl();
    const std::size_t parent = *decl.indexOf("p_parent");
    const std::size_t child = *decl.indexOf("p_child");
    auto cursor = hierarchy.select({.order = byChild ? "p_child" : "",
                                    .withDeleted = true,
                                    .fields = {"p_parent", "p_child"},
                                    .withPlace = false});
    while (cursor.step())
        rows.push_back({std::string(cursor.textAt(parent)), std::string(cursor.textAt(child))});
    return rows;
}

OrgsByKey orgRows(db::Container& system, std::size_t expected) {
    OrgsByKey rows(expected);
    auto org = orgTable(system);
    const auto& decl = org.decl();
    const auto ord = decl.indexOf("iord");
    const std::size_t pkey = *decl.indexOf("pkey");
    const std::size_t napos = *decl.indexOf("napos");
    const std::size_t codtown = *decl.indexOf("codtown");
    std::vector<std::string> shown = {"pkey", "napos", "codtown"};
    if (ord) shown.emplace_back("iord");
    auto cursor = org.select({.withDeleted = true, .fields = std::move(shown), .withPlace = false});
    while (cursor.step()) {
        rows.add(std::string(cursor.textAt(pkey)),
                 OrgData{std::string(cursor.textAt(napos)), std::string(cursor.textAt(codtown)),
                         ord ? cursor.integerAt(*ord).value_or(0) : kDefaultOrd});
    }
    rows.index();
    return rows;
}

std::vector<Entry> treeEntries(const std::vector<TreeRow>& rows, const std::vector<ListedRow>& listing,
                               const OrgsByKey& orgs) {
    std::vector<Entry> entries;
    entries.reserve(listing.size());
    for (const auto& listed : listing) {
        const TreeRow& edge = rows[listed.row];
        entries.push_back({&edge, orgs.find(edge.p_child), listed.depth});
    }
    return entries;
}

// A listing from the root lists each key once, below its parent: an entry's depth is the depth
// create_indent_in_tree indents by. The org rows' texts move into the list's rows.
std::vector<OrgListRow> listRows(const std::vector<Entry>& entries, bool numbered) {
    std::vector<OrgListRow> rows;
    rows.reserve(entries.size());
    for (const auto& e : entries) {
        OrgListRow& row = rows.emplace_back();
        row.key = e.edge->p_child;
        if (!e.org) continue;
        row.hasOrg = true;
        row.depth = e.depth;
        if (numbered) row.number = e.org->iord;
        row.napos = std::move(e.org->napos);
        row.codtown = std::move(e.org->codtown);
    }
    return rows;
}

// Group, level and number of the login's grouped order.
std::tuple<std::int64_t, std::size_t, std::int64_t> groupedKey(const Entry& e, const OrgsByKey& orgs) {
    if (e.depth == 1) return {e.iord(), 1, e.iord()};
    if (e.depth == 2) {
        const OrgData* parent = orgs.find(e.edge->p_parent);
        return {parent == nullptr ? kDefaultOrd : parent->iord, 2, e.iord()};
    }
    return {0, 0, e.iord()};
}

}  // namespace

std::string OrgListRow::display() const {
    if (!hasOrg) return {};
    std::string text = treeIndent(depth);
    if (number) text += fmt::format("{} ", *number);
    return text += napos;
}

bool listOrderGrouped(const std::filesystem::path& vuzIni) {
    const auto order = text::ReadFileIni(vuzIni, "call", "order");
    if (!order) return false;
    const std::string value(text::trimBlanks(*order));
    return std::strtod(value.c_str(), nullptr) != 0;
}

std::vector<OrgListRow> loginListRows(db::Container& system, bool grouped) {
    const auto rows = hierarchyRows(system, false);
    const auto listing = listedRows(rows);
    auto orgs = orgRows(system, listing.size());
    auto entries = treeEntries(rows, listing, orgs);
    if (grouped) {
        std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
            return groupedKey(a, orgs) < groupedKey(b, orgs);
        });
    }
    return listRows(entries, grouped);
}

std::vector<OrgListRow> orgBookRows(db::Container& system, bool grouped) {
    const auto rows = hierarchyRows(system, true);
    const auto listing = listedRows(rows);
    auto orgs = orgRows(system, listing.size());
    auto entries = treeEntries(rows, listing, orgs);
    if (grouped) {
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            const int byParent = db::compareMachineOrder(a.edge->p_parent, b.edge->p_parent);
            return byParent != 0 ? byParent < 0 : a.iord() < b.iord();
        });
    }
    return listRows(entries, false);
}

std::optional<std::size_t> rowOfKey(const std::vector<OrgListRow>& rows, std::string_view key) {
    const std::string wanted = db::keyText(key);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (db::keyText(rows[i].key) == wanted) return i;
    return std::nullopt;
}

}  // namespace pelt::shell
