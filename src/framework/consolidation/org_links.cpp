/*
 * Loads the hierarchy, organisation names and folder settings when an OrgDirectory is built, then
 * answers questions about parents, children and folders from those copies. Each organisation is
 * handed out as an OrgLink carrying its data folder and report database path. Paths are compared
 * through normalText, both to drop children that share their parent's database and to refuse
 * siblings that share one between them. The directory holds its OrgTree by reference, so the tree
 * must outlive it.
 */
#include "framework/consolidation/org_links.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/consolidation/consolidation_error.h"
#include "framework/report/org_settings_rows.h"
#include "platform/db/table.h"
#include "platform/text/trim.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/org_folders.h"
#include "shell/core/system_tables_use.h"

namespace pelt::framework::consolidation {
namespace {

namespace fs = std::filesystem;

// `base / name` for a relative `name`, its text parsed once.
fs::path joined(const fs::path& base, std::string_view name) {
    // The separator goes in only when `base` ends in a name: "/d/01" and "02" give "/d/01/02",
    // while "/d/01/" and "02" give the same without a doubled slash. An empty `name` leaves
    // "/d/01/", which the next join handles by that rule.
    std::string text = base.native();
    if (base.has_filename()) text += fs::path::preferred_separator;
    text += name;
    return fs::path(std::move(text));
}

// Where shell::reportDatabaseOf finds the report database below a data folder.
const std::string& reportDbInFolder() {
    // An empty folder leaves just the part below it, which is the same for each organisation, so
    // it is worked out on the first call and kept.
    static const std::string inFolder = shell::reportDatabaseOf({}).native();
    return inFolder;
}

// Whether lexically_normal would give `text` back: single separators, no "." or ".." and no trailing
// separator (which it keeps, but that is left to it).
bool isLexicallyNormal(std::string_view text) {
    // Answering false for a text that is already normal, such as "/", costs time but not
    // correctness: normalText then asks lexically_normal.
    if (text.empty() || text.back() == '/' || text.find("//") != std::string_view::npos) return false;
    // Walks the parts between slashes. For "/a/../b" the part at 1 is "a", the next at 3 is ".."
    // and ends the walk. The last part ends at size(), which puts `from` past the end and stops
    // the loop.
    for (std::size_t from = text.front() == '/' ? 1 : 0; from <= text.size();) {
        const std::size_t end = std::min(text.find('/', from), text.size());
        const std::string_view part = text.substr(from, end - from);
        if (part == "." || part == "..") return false;
        from = end + 1;
    }
    return true;
}

}  // namespace

// Works on the text alone: no link is resolved and the file need not exist, so a relative and an
// absolute spelling of one file stay different.
std::string normalText(const fs::path& path) {
    return isLexicallyNormal(path.native()) ? path.native() : path.lexically_normal().native();
}

std::vector<OrgLink> addedChildren(std::vector<OrgLink> children, const fs::path& parentFile,
                                   const std::function<fs::path(const OrgLink&)>& fileOf) {
    const std::string parent = normalText(parentFile);
    std::erase_if(children, [&](const OrgLink& child) { return normalText(fileOf(child)) == parent; });
    return children;
}

void requireOwnDatabases(const std::vector<OrgLink>& children,
                         const std::function<fs::path(const OrgLink&)>& fileOf, std::string_view outcome) {
    // The map points into `children`, which must stay unchanged during the loop. A failed emplace
    // leaves the earlier sibling in place, so the message names that one first and the current
    // child second.
    std::map<std::string, const OrgLink*> seen;
    for (const OrgLink& child : children) {
        const auto [at, added] = seen.emplace(normalText(fileOf(child)), &child);
        if (!added)
            throw ConsolidationError(fmt::format(
                "Організації «{}» і «{}» працюють в одному каталозі («{}»), тож їхній звіт було б враховано "
                "двічі; задайте кожній свій каталог (U_ORG_DIR). {}",
                at->second->name, child.name, child.folder.string(), outcome));
    }
}

// Path and keys are copied from the application state, so a later change of organisation does not
// reach this tree; `system` is held by reference and must outlive it.
OrgTree currentOrgTree(db::Container& system) {
    const shell::AppState& state = shell::appState();
    return {.system = system,
            .root = state.MAIN_DB_PATH,
            .thisOrg = state.THIS_ORG,
            .currentOrg = state.CURRENT_ORG};
}

// Members are initialised in the order the class declares them. hierarchy_ is read through
// hierarchyTable_, so that table must stay declared before it.
OrgDirectory::OrgDirectory(const OrgTree& tree)
    : tree_(tree),
      hierarchyTable_(shell::storedFields(tree.system, "hierarchy", {"p_parent", "p_child"})),
      settingsTable_(shell::storedFields(tree.system, "settings", {"p_child", "c_name", "c_val"})),
      hierarchy_(shell::readHierarchy(hierarchyTable_)) {
    const db::Table orgTable = shell::storedFields(tree.system, "org", {"pkey", "napos"});
    db::Cursor orgs = orgTable.select({.fields = {"pkey", "napos"}, .withPlace = false});
    // Column positions are found once, before the loop. When a pkey repeats, emplace keeps the
    // name from its first row.
    const std::size_t pkey = orgTable.layout()->at("pkey"), napos = orgTable.layout()->at("napos");
    while (orgs.step()) names_.emplace(orgs.textAt(pkey), text::trimBlanks(orgs.textAt(napos)));
    // The first row of a folder counts, as for the data folder; the last of ZAM_K.
    auto settings = report::orgSettingsOfEach(
        settingsTable_, {{"U_ORG_DIR", report::SettingRow::First}, {"ZAM_K", report::SettingRow::Last}});
    // The results are indexed in the order of the names requested above: 0 is U_ORG_DIR and 1 is
    // ZAM_K. Change both places together.
    folders_ = std::move(settings[0]);
    for (const auto& [key, value] : settings[1]) zamK_.emplace(key, report::settingIsOne(value));
}

const std::filesystem::path& OrgDirectory::folderOf(const std::string& key) const {
    // Inserting into a std::map does not move its other entries, so a returned reference stays
    // valid while further folders are looked up. childrenOf relies on this.
    auto known = folderOf_.find(key);
    if (known == folderOf_.end())
        known = folderOf_
                    .emplace(key, shell::get_db_path(tree_.system, hierarchyTable_, settingsTable_,
                                                     tree_.root, tree_.thisOrg, key))
                    .first;
    return known->second;
}

std::string OrgDirectory::nameOf(std::string_view key) const {
    const auto it = names_.find(key);
    return it == names_.end() ? std::string(key) : it->second;
}

OrgLink OrgDirectory::linkAt(const std::string& key, std::filesystem::path folder) const {
    const auto zamK = zamK_.find(text::trimBlanks(key));
    // Must be built before `folder` is moved into the link below.
    fs::path reportDb = joined(folder, reportDbInFolder());
    return {.key = key,
            .name = nameOf(key),
            .folder = std::move(folder),
            .reportDb = std::move(reportDb),
            .zamK = zamK != zamK_.end() && zamK->second};
}

OrgLink OrgDirectory::linkOf(std::string_view key) const {
    const std::string k(key);
    return linkAt(k, folderOf(k));
}

std::vector<OrgLink> OrgDirectory::childrenOf(std::string_view parent) const {
    std::vector<OrgLink> links;
    // Looked up at the first matching row, so a key without children costs no folder lookup.
    const fs::path* parentFolder = nullptr;
    for (const shell::TreeRow& row : hierarchy_) {
        if (row.p_parent != parent) continue;
        if (parentFolder == nullptr) parentFolder = &folderOf(std::string(parent));
        // A child's folder is its parent's with its own U_ORG_DIR; get_db_path names a bad one.
        const auto dir = folders_.find(text::trimBlanks(row.p_child));
        // Two cases go through get_db_path instead of a plain join: the tree's own organisation
        // and a folder name that isSafeFolderName rejects. Otherwise a parent in "/d/01" and a
        // setting "02" give "/d/01/02", and a child with no setting gets the parent's folder
        // itself.
        if (row.p_child == tree_.thisOrg || (dir != folders_.end() && !shell::isSafeFolderName(dir->second)))
            links.push_back(linkOf(row.p_child));
        else
            links.push_back(linkAt(
                row.p_child, dir == folders_.end() ? *parentFolder : joined(*parentFolder, dir->second)));
    }
    return links;
}

std::vector<OrgLink> OrgDirectory::addedChildrenOf(std::string_view parent) const {
    // The parent's path comes from get_db_path while most children's are joined by hand;
    // addedChildren normalises both before comparing them.
    return addedChildren(childrenOf(parent), linkOf(parent).reportDb,
                         [](const OrgLink& child) { return child.reportDb; });
}

// Looks at p_child alone: a key that appears just as somebody's p_parent is not in the tree.
bool OrgDirectory::inTree(std::string_view key) const {
    return std::any_of(hierarchy_.begin(), hierarchy_.end(),
                       [&](const shell::TreeRow& row) { return row.p_child == key; });
}

std::optional<std::string> OrgDirectory::parentOf(std::string_view child) const {
    // The first row of the child decides, even when its p_parent is empty; later rows for the same
    // child are not read.
    for (const shell::TreeRow& row : hierarchy_)
        if (row.p_child == child) {
            if (row.p_parent.empty()) return std::nullopt;
            return row.p_parent;
        }
    return std::nullopt;
}

}  // namespace pelt::framework::consolidation
