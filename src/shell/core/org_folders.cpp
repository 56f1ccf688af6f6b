#include "shell/core/org_folders.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/field_codec.h"
#include "platform/text/app_conf.h"
#include "platform/text/case_fold.h"
#include "platform/text/config_path.h"
#include "platform/text/trim.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/org_tree.h"
#include "shell/core/system_tables_use.h"

namespace pelt::shell {
namespace {

constexpr char kSeparator = std::filesystem::path::preferred_separator;

// A folder text that a separator is to close.
bool lacksSeparator(std::string_view text) { return !text.empty() && text.back() != kSeparator; }

const std::string kFolderCondition = fmt::format("key_text(c_name) = '{}'", OrgFolders::kFolderSetting);

// A key the field keeps as it is (no trailing blank, within the width), such as a stored one.
bool keptAsIs(const db::FieldDecl& field, std::string_view key) {
    return field.type == db::FieldType::Character && !key.empty() && key.back() != ' ' &&
           key.size() <= static_cast<std::size_t>(field.width);
}

// Two key fields that store a key alike.
bool storedAlike(const db::FieldDecl& one, const db::FieldDecl& other) {
    return one.type == other.type && one.width == other.width;
}

// `key` as a condition on p_child compares it: stored as the field stores it; nullopt when that is NULL,
// which no row equals. `scope` is the table's, made once by the caller.
std::optional<std::string> storedKey(const db::FieldDecl& field, const db::ErrorScope& scope,
                                     std::string_view key) {
    if (keptAsIs(field, key)) return std::string(key);
    std::string scratch;
    const db::Value value{std::string(key)};  // the stored text may point into it
    const db::Stored stored = db::encode(value, field, scratch, scope);
    if (stored.kind != db::Stored::Kind::Text) return std::nullopt;
    return std::string(stored.text);
}

OrgFolders::FolderNames folderNamesOf(std::span<const db::Record> folderRows) {
    OrgFolders::FolderNames names;
    if (folderRows.empty()) return names;
    const std::size_t child = folderRows.front().layout().at("p_child");
    const std::size_t value = folderRows.front().layout().at("c_val");
    names.reserve(folderRows.size());
    for (const auto& row : folderRows) names.emplace_back(row.at(child).text(), row.at(value).text());
    return names;
}

std::optional<std::string> firstQueried(const db::Table& table, std::string_view condition,
                                        std::string_view valueField, std::string_view key) {
    std::string where = "p_child = :k";
    if (!condition.empty()) where += fmt::format(" AND {}", condition);
    const auto rows = table.fetch({.where = where, .params = {{"k", std::string(key), "p_child"}}});
    return rows.empty() ? std::nullopt : std::optional(std::string(rows.front()[valueField].text()));
}

std::string orgName(db::Container& system, std::string_view key) {
    auto org = orgTable(system).fetch({.where = "pkey = :k", .params = {{"k", std::string(key), "pkey"}}});
    return org.empty() ? std::string(key) : std::string(org.front()["napos"].text());
}

// `key` is the organisation looked up; `at`, on its way up, has the unsafe folder name `dir`.
[[noreturn]] void refuseFolder(db::Container& system, std::string_view key, const std::string& at,
                               const std::string& dir) {
    if (text::trimBlanks(key) != text::trimBlanks(at))
        throw OrgFolderError(fmt::format(
            "Організація \"{}\" лежить у каталозі організації \"{}\", що має недопустиму назву "
            "\"{}\" (U_ORG_DIR): її дані недоступні, доки назву не виправлено в картці організації.",
            orgName(system, key), orgName(system, at), dir));
    throw OrgFolderError(
        fmt::format("Організація \"{}\" має недопустиму назву каталогу \"{}\" "
                    "(U_ORG_DIR): її дані недоступні, доки назву не "
                    "виправлено в картці організації.",
                    orgName(system, at), dir));
}

// The folder names below the root of a walk, joined by separators: built as text, a path only at the
// end.
struct Walk {
    std::string suffix;
    bool ended = true;  // at the top or at this organisation, not on a key met before
};

// `upper` / `lower` of two relative folder texts, either of them possibly empty.
std::string joined(std::string_view upper, std::string lower) {
    if (upper.empty()) return lower;
    if (lower.empty()) return std::string(upper);
    std::string both;
    both.reserve(upper.size() + 1 + lower.size());
    both.append(upper);
    both += kSeparator;
    both += lower;
    return both;
}

// The walk up from `key` to `thisOrg`, a folder name for each step. `look.at(k)` finds key `k`, then
// `look.parent()` and `look.folderName()` give its first hierarchy row's p_parent and its U_ORG_DIR setting,
// `look.walked()` the names of a key whose own walk ended (nullptr for one not known): those of a walk
// on from there, which meets no key of this one. `seen` is the caller's to reuse: the keys met, few on
// any real tree.
template <class Lookup>
Walk walkFolders(db::Container& system, std::string_view thisOrg, std::string_view key, Lookup& look,
                 std::vector<std::string>& seen) {
    std::string suffix;
    std::string current(key);
    seen.clear();
    while (current != thisOrg) {
        look.at(current);
        if (const std::string* above = look.walked()) return {joined(*above, std::move(suffix)), true};
        if (std::ranges::find(seen, current) != seen.end()) return {suffix, false};
        seen.push_back(current);
        const auto parent = look.parent();
        if (!parent && current == key)
            throw OrgNotInTree(fmt::format(
                "Організації з ключем \"{}\" немає в дереві організацій: її змінив або вилучив інший "
                "користувач.",
                text::trimBlanks(key)));
        if (!parent) break;
        if (const auto stored = look.folderName()) {
            const std::string_view dir = text::trimBlanks(*stored);
            // A blank name adds a lone separator: the organisation works in its parent's folder.
            if (!dir.empty() && !isSafeFolderName(dir)) refuseFolder(system, key, current, std::string(dir));
            suffix = joined(dir, std::move(suffix));
        }
        current = std::string(*parent);
    }
    return {suffix, true};
}

// Each key's rows queried as the walk reaches it.
class QueriedLookup {
public:
    QueriedLookup(const db::Table& hierarchy, const db::Table& settings)
        : hierarchy_(hierarchy), settings_(settings) {}
    void at(std::string_view key) { key_ = key; }
    const std::string* walked() const { return nullptr; }
    std::optional<std::string> parent() const { return firstQueried(hierarchy_, {}, "p_parent", key_); }
    std::optional<std::string> folderName() const {
        return firstQueried(settings_, kFolderCondition, "c_val", key_);
    }

private:
    const db::Table& hierarchy_;
    const db::Table& settings_;
    std::string key_;
};

std::filesystem::path below(const std::filesystem::path& root, const std::string& suffix) {
    return suffix.empty() ? root : root / suffix;
}

}  // namespace

OrgFolders::OrgFolders(db::Container& system, std::filesystem::path root, std::string thisOrg)
    : OrgFolders(system, std::move(root), std::move(thisOrg),
                 folderNamesOf(
                     settingsTable(system).fetch({.where = "p_child IS NOT NULL AND " + kFolderCondition}))) {}

OrgFolders::OrgFolders(db::Container& system, std::filesystem::path root, std::string thisOrg,
                       FolderNames folderNames)
    : system_(system),
      hierarchy_(hierarchyTable(system)),
      settings_(settingsTable(system)),
      hierarchyScope_(hierarchy_.scope()),
      settingsScope_(settings_.scope()),
      hierarchyChild_(*hierarchy_.decl().find("p_child")),
      settingsChild_(*settings_.decl().find("p_child")),
      root_(std::move(root)),
      rootText_(root_.native()),
      thisOrg_(std::move(thisOrg)) {
    if (lacksSeparator(rootText_)) rootText_ += kSeparator;
    // The parent of each child as its first undeleted hierarchy row gives it, the fields taken by position.
    const std::size_t parent = *hierarchy_.decl().indexOf("p_parent");
    const std::size_t child = *hierarchy_.decl().indexOf("p_child");
    auto cursor = hierarchy_.select(
        {.where = "p_child IS NOT NULL", .fields = {"p_parent", "p_child"}, .withPlace = false});
    nodes_.reserve(folderNames.size());
    positions_ = text::KeyPositions(folderNames.size());
    while (cursor.step()) {
        Node& node = nodeFor(cursor.textAt(child));
        if (!node.parent) node.parent = std::string(cursor.textAt(parent));
    }
    for (auto& [key, name] : folderNames) {
        Node& node = nodeFor(key);
        if (!node.folderName) node.folderName = std::move(name);
    }
}

OrgFolders::Node* OrgFolders::nodeAt(std::string_view key) const {
    const auto at =
        positions_.find(key, [this](std::size_t node) { return std::string_view(nodes_[node].first); });
    return at ? &nodes_[*at].second : nullptr;
}

OrgFolders::Node& OrgFolders::nodeFor(std::string_view key) {
    const auto [at, added] =
        positions_.findOrAdd(key, [this](std::size_t node) { return std::string_view(nodes_[node].first); });
    if (added) nodes_.emplace_back(std::string(key), Node{});
    return nodes_[at].second;
}

std::filesystem::path OrgFolders::folderOf(std::string_view key) const { return below(root_, suffixOf(key)); }

// root_ / suffix and a separator after it, as text: the root's text, the suffix and the separator a
// suffix lacks.
std::string OrgFolders::folderTextOf(std::string_view key) const {
    const std::string suffix = suffixOf(key);
    std::string text;
    text.reserve(rootText_.size() + suffix.size() + 1);
    text = rootText_;
    text += suffix;
    if (lacksSeparator(suffix)) text += kSeparator;
    return text;
}

bool OrgFolders::hasFolderText(std::string_view key, std::string_view text) const {
    const std::string suffix = suffixOf(key);
    const bool closing = lacksSeparator(suffix);
    return text.size() == rootText_.size() + suffix.size() + (closing ? 1 : 0) &&
           text.starts_with(rootText_) && text.substr(rootText_.size(), suffix.size()) == suffix &&
           (!closing || text.back() == kSeparator);
}

// The node of a key as the tree stores it, which keeps the folder name too when the settings store the
// key alike.
class OrgFolders::NodeLookup {
public:
    explicit NodeLookup(const OrgFolders& folders)
        : folders_(folders), sameForm_(storedAlike(folders.settingsChild_, folders.hierarchyChild_)) {}

    void at(std::string_view key) {
        tree_ = nodeOf(folders_.hierarchyChild_, folders_.hierarchyScope_, key, &asStored_);
        settings_ = sameForm_ ? tree_ : nodeOf(folders_.settingsChild_, folders_.settingsScope_, key, nullptr);
        if (!started_) first_ = asStored_ ? tree_ : nullptr;
        started_ = true;
    }
    // Only a key as the tree stores it keeps its walk, so that the walk found is always that key's own.
    const std::string* walked() const { return asStored_ && tree_->walked ? &*tree_->walked : nullptr; }
    const std::string* parent() const { return tree_ && tree_->parent ? &*tree_->parent : nullptr; }
    const std::string* folderName() const {
        return settings_ && settings_->folderName ? &*settings_->folderName : nullptr;
    }
    // The node of the key the walk began at, when it keeps its walk.
    Node* first() const { return first_; }

private:
    // `asStored`, when given, tells whether `key` is the stored form of the node found.
    Node* nodeOf(const db::FieldDecl& field, const db::ErrorScope& scope, std::string_view key,
                 bool* asStored) const {
        if (asStored != nullptr) *asStored = false;
        // The usual key, stored as it is, is looked up without a copy.
        if (keptAsIs(field, key)) {
            Node* node = folders_.nodeAt(key);
            if (asStored != nullptr) *asStored = node != nullptr;
            return node;
        }
        const auto stored = storedKey(field, scope, key);
        if (!stored) return nullptr;
        Node* node = folders_.nodeAt(*stored);
        if (asStored != nullptr) *asStored = node != nullptr && *stored == key;
        return node;
    }

    const OrgFolders& folders_;
    const bool sameForm_;
    Node* tree_ = nullptr;
    Node* settings_ = nullptr;
    Node* first_ = nullptr;
    bool asStored_ = false;
    bool started_ = false;
};

std::optional<std::string> OrgFolders::shortWalk(std::string_view key) const {
    if (key == thisOrg_ || !storedAlike(settingsChild_, hierarchyChild_) || !keptAsIs(hierarchyChild_, key))
        return std::nullopt;
    Node* found = nodeAt(key);
    if (found == nullptr) return std::nullopt;
    Node& node = *found;
    if (node.walked || !node.parent) return node.walked;
    const std::string_view dir = node.folderName ? text::trimBlanks(*node.folderName) : std::string_view();
    if (!dir.empty() && !isSafeFolderName(dir)) return std::nullopt;
    const std::string& parent = *node.parent;
    if (parent == thisOrg_) return node.walked = std::string(dir);
    if (!keptAsIs(hierarchyChild_, parent)) return std::nullopt;
    const Node* above = nodeAt(parent);
    if (above == nullptr || !above->walked) return std::nullopt;
    return node.walked = joined(*above->walked, std::string(dir));
}

std::string OrgFolders::suffixOf(std::string_view key) const {
    if (auto known = shortWalk(key)) return std::move(*known);
    NodeLookup look(*this);
    Walk walk = walkFolders(system_, thisOrg_, key, look, seen_);
    if (walk.ended && look.first() != nullptr) look.first()->walked = walk.suffix;
    return std::move(walk.suffix);
}

bool isSafeFolderName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The folders of an organisation's own databases: a child there would hold its parent's files. Their
    // names are ASCII, which in any letter case only an ASCII name of their length is.
    for (const std::string_view own : {kReportFolder, kSystemFolder, kBranchFolder})
        if (name.size() == own.size() && text::equalsIgnoreCase(name, own)) return false;
    // No separator, drive colon or control character.
    return std::ranges::none_of(
        name, [](unsigned char c) { return c < 0x20 || c == '/' || c == '\\' || c == ':'; });
}

std::filesystem::path get_db_path(db::Container& system, const std::filesystem::path& root,
                                  std::string_view thisOrg, std::string_view key) {
    return get_db_path(system, hierarchyTable(system), settingsTable(system), root, thisOrg, key);
}

std::filesystem::path get_db_path(db::Container& system, const db::Table& hierarchy,
                                  const db::Table& settings, const std::filesystem::path& root,
                                  std::string_view thisOrg, std::string_view key) {
    std::vector<std::string> seen;
    QueriedLookup look(hierarchy, settings);
    const Walk walk = walkFolders(system, thisOrg, key, look, seen);
    return below(root, walk.suffix);
}

std::filesystem::path get_db_path(std::string_view key) {
    const auto& state = appState();
    db::Container system(state.DB_SYS_PATH / kSystemDatabase, db::OpenMode::ReadOnly);
    const auto root = text::normalizePath(text::GetAppConf(state.lcfileini, "DB_R_PATH"));
    return get_db_path(system, root, state.THIS_ORG, key);
}

}  // namespace pelt::shell
