/*
 * Merges the organisation tree of a received system database into this installation's tables, and
 * finds or removes such a subtree. create_under_org reads and tests everything before its
 * transaction starts, so a refusal changes nothing; then the root gets a new key while the keys
 * below it stay as received. removeSubtree deletes what subtreeOf lists, and that list also takes
 * in orphans from anywhere in the installation. modify_copied_template works on a separate
 * database copy.
 */
#include "exchange/archive/graft.h"

#include <fmt/format.h>

#include <map>
#include <vector>

#include "platform/db/generated_key.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"
#include "shell/core/org_tree.h"
#include "shell/core/sibling_folders.h"

namespace pelt::exchange::archive {

namespace {

// The org columns carried over besides pkey. A column not listed here is lost in the graft; one
// missing from the received table is skipped.
constexpr const char* kOrgFields[] = {"napos",   "adres",    "codtown", "mfo",      "bank",    "gor",    "rs",
                                      "codpred", "gorpredp", "telef",   "codnalog", "identif", "licensi"};

std::string trimmed(const db::Value& value) { return std::string(text::trimBlanks(value.text())); }

// The name is trimmed and compared without regard to case, so a received "u_org_dir" counts too.
bool isFolderSetting(const db::Record& row) {
    return text::equalsIgnoreCase(trimmed(row["c_name"]), "U_ORG_DIR");
}

// The received root and every organisation its received hierarchy rows hang below it.
std::set<std::string> receivedSubtree(const std::vector<db::Record>& tree, const std::string& root) {
    // Rows may come in any order, so passes repeat until one adds nothing. With root A and rows
    // (B→C), (A→B), the first pass adds B, the second C, the third ends it. A loop in the rows
    // ends too, because a known key is not inserted again.
    std::set<std::string> members = {root};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& row : tree)
            if (members.contains(trimmed(row["p_parent"])) && members.insert(trimmed(row["p_child"])).second)
                grew = true;
    }
    return members;
}

}  // namespace

Graft create_under_org(db::Container& system, const std::filesystem::path& received,
                       std::string_view currentOrg, std::string_view folderName) {
    if (!shell::isSafeFolderName(folderName))
        throw ArchiveRefusal(
            fmt::format("Назва каталогу «{}» не є однією безпечною назвою каталогу.", folderName));
    db::Container source(received, db::OpenMode::ReadOnly);
    for (const char* table : {"org", "hierarchy", "settings"})
        if (!source.hasTable(table))
            throw ArchiveRefusal(fmt::format("В отриманій базі немає таблиці {}.", table));
    const auto tree = db::Table::stored(source, "hierarchy").fetch();
    const auto orgs = db::Table::stored(source, "org").fetch();
    // Settings with a blank p_child belong to no organisation and are not read, so the
    // installation keeps its own template settings.
    const auto settings = db::Table::stored(source, "settings").fetch({.where = "trim(p_child) <> ''"});

    std::vector<std::string> roots;
    for (const auto& row : tree)
        if (trimmed(row["p_parent"]).empty()) roots.push_back(trimmed(row["p_child"]));
    // The whole graft hangs on one key being replaced by the new one; with no root row or several
    // there would be no single key to map.
    if (roots.size() != 1)
        throw ArchiveRefusal(
            fmt::format("Отримане дерево організацій має {} кореневих рядків замість одного.", roots.size()));
    const std::string oldRoot = roots.front();
    const std::set<std::string> members = receivedSubtree(tree, oldRoot);

    // Rows of organisations outside the received tree are not taken: they would change this installation.
    Graft graft;
    // These point into tree, orgs and settings, so those vectors must outlive them and must not be
    // changed.
    std::vector<const db::Record*> links, orgRows, settingRows;
    for (const auto& row : tree) {
        const auto parent = trimmed(row["p_parent"]);
        const bool rootRow = parent.empty();
        // A row leading back to the root would close a loop. With root 5, the rows (blank→5) and
        // (5→7) are taken, while (7→5) and (9→3) are listed as refused.
        if (rootRow || (members.contains(parent) && trimmed(row["p_child"]) != oldRoot))
            links.push_back(&row);
        else
            graft.refused.push_back(fmt::format("hierarchy {} → {}", parent, trimmed(row["p_child"])));
    }
    for (const auto& row : orgs)
        if (members.contains(trimmed(row["pkey"])))
            orgRows.push_back(&row);
        else
            graft.refused.push_back(fmt::format("org {} {}", trimmed(row["pkey"]), trimmed(row["napos"])));
    for (const auto& row : settings)
        if (members.contains(trimmed(row["p_child"])))
            settingRows.push_back(&row);
        else
            graft.refused.push_back(
                fmt::format("settings {} ({})", trimmed(row["c_name"]), trimmed(row["p_child"])));

    auto orgTable = db::Table::stored(system, "org");
    auto treeTable = db::Table::stored(system, "hierarchy");
    auto settingTable = db::Table::stored(system, "settings");
    // Keys below the root are kept, so one already present would merge two organisations. The root
    // is exempt because it gets a new key.
    for (const db::Record* link : links) {
        const auto key = trimmed((*link)["p_child"]);
        if (key != oldRoot && treeTable.count({.where = "trim(p_child) = :k", .params = {{"k", key}}}) > 0)
            throw ArchiveRefusal(fmt::format("Організація з ключем {} уже є в цій інсталяції.", key));
    }
    // Tested apart from the links, since an org row can exist here without a hierarchy row.
    for (const db::Record* org : orgRows) {
        const auto key = trimmed((*org)["pkey"]);
        if (key != oldRoot && orgTable.count({.where = "trim(pkey) = :k", .params = {{"k", key}}}) > 0)
            throw ArchiveRefusal(fmt::format("Організація з ключем {} уже є в цій інсталяції.", key));
    }
    // Each folder below the root must be one plain name or blank. The root's own value is not
    // tested, because folderName, tested above, replaces it.
    for (const db::Record* setting : settingRows)
        if (const auto& row = *setting; isFolderSetting(row) && trimmed(row["p_child"]) != oldRoot &&
                                        !shell::isSafeFolderName(trimmed(row["c_val"])) &&
                                        !trimmed(row["c_val"]).empty())
            throw ArchiveRefusal(
                fmt::format("Каталог організації {} «{}» веде за межі її батьківського каталогу.",
                            trimmed(row["p_child"]), trimmed(row["c_val"])));

    if (const auto sibling = shell::childUsingFolder(system, currentOrg, folderName))
        throw ArchiveRefusal(
            fmt::format("Каталог «{}» уже має організація «{}» того самого рівня: їхній "
                        "спільний звіт додавався б двічі. Введіть інший каталог.",
                        text::trimBlanks(folderName), *sibling));
    // From here on rows are written; an exception before commit() must leave none of them behind.
    db::Transaction transaction(system);
    for (auto* table : {&orgTable, &treeTable, &settingTable}) table->pack();
    const std::string newKey = orgTable.newKey();
    // Every key written passes through this. If root 5 becomes K, (blank→5) is stored as
    // (currentOrg→K), (5→7) as (K→7), and org 7 keeps its key.
    const auto mapped = [&](const std::string& key) { return key == oldRoot ? newKey : key; };
    for (const db::Record* link : links) {
        const auto& row = *link;
        const auto parent = trimmed(row["p_parent"]);
        const auto child = trimmed(row["p_child"]);
        treeTable.insert(
            db::FieldValues{{"p_parent", parent.empty() ? std::string(currentOrg) : mapped(parent)},
                            {"p_child", mapped(child)}});
    }
    for (const db::Record* org : orgRows) {
        const auto& row = *org;
        db::FieldValues values{{"pkey", mapped(trimmed(row["pkey"]))}};
        for (const char* field : kOrgFields)
            if (row.layout().find(field)) values.emplace_back(field, row[field]);
        orgTable.insert(values);
    }
    // The root ends with exactly one folder setting: the first received one takes folderName as
    // its value, further ones are dropped, and one is added below if none came.
    bool rootFolder = false;
    for (const db::Record* setting : settingRows) {
        const auto& row = *setting;
        const auto child = trimmed(row["p_child"]);
        const bool root = child == oldRoot;
        const bool folder = root && isFolderSetting(row);
        if (folder && rootFolder) continue;
        rootFolder = rootFolder || folder;
        settingTable.insert(
            db::FieldValues{{"p_child", mapped(child)},
                            {"c_name", row["c_name"]},
                            {"c_val", folder ? db::Value(std::string(folderName)) : row["c_val"]},
                            {"c_type", row["c_type"]},
                            {"c_desc", row["c_desc"]}});
    }
    if (!rootFolder)
        settingTable.insert(db::FieldValues{{"p_child", newKey},
                                            {"c_name", "U_ORG_DIR"},
                                            {"c_val", std::string(folderName)},
                                            {"c_type", "C"},
                                            {"c_desc", "Каталог організації"}});
    transaction.commit();
    graft.key = newKey;
    return graft;
}

// The key must come trimmed, because stored keys are trimmed before they are compared with it. If
// a child has several hierarchy rows, the last one read gives its parent.
std::set<std::string> subtreeOf(db::Container& system, std::string_view key) {
    std::map<std::string, std::string> parentOf;
    for (const auto& row : db::Table::stored(system, "hierarchy").fetch())
        parentOf[trimmed(row["p_child"])] = trimmed(row["p_parent"]);
    std::set<std::string> keys;
    // Walks up from a key. With (blank→1), (1→5), (5→7), (8→9) and key 5, 7 is inside through 5, 9
    // is inside because 8 has no row, and 1 is outside because it reaches a blank parent. The step
    // limit ends a walk caught in a loop, which counts as outside.
    const auto inside = [&](std::string at) {
        for (std::size_t steps = 0; !at.empty() && steps <= parentOf.size(); ++steps) {
            const auto found = parentOf.find(at);
            if (found == parentOf.end() || at == key) return true;
            at = found->second;
        }
        return false;
    };
    for (const auto& [child, parent] : parentOf)
        if (inside(child)) keys.insert(child);
    // An org or settings key without a hierarchy row fails the first lookup and so counts as an
    // orphan; a blank key never enters the set.
    for (const auto& row : db::Table::stored(system, "org").fetch())
        if (inside(trimmed(row["pkey"]))) keys.insert(trimmed(row["pkey"]));
    for (const auto& row : db::Table::stored(system, "settings").fetch({.where = "trim(p_child) <> ''"}))
        if (inside(trimmed(row["p_child"]))) keys.insert(trimmed(row["p_child"]));
    return keys;
}

void removeSubtree(db::Container& system, std::string_view key) {
    // Collected before anything is deleted, since the upward walks need the hierarchy rows.
    const auto keys = subtreeOf(system, key);
    db::Transaction transaction(system);
    for (const auto& [table, field] :
         {std::pair{"org", "pkey"}, {"settings", "p_child"}, {"hierarchy", "p_child"}}) {
        auto rows = db::Table::stored(system, table);
        for (const auto& row : rows.fetch())
            if (keys.contains(trimmed(row[field]))) rows.markDeleted(row.recno());
        rows.pack();
    }
    transaction.commit();
}

std::string modify_copied_template(const std::filesystem::path& systemDb) {
    db::Container system(systemDb);
    // One key is drawn from org and used in all three tables, so the template's rows still belong
    // together.
    const std::string key = db::Table::stored(system, "org").newKey();
    db::Transaction transaction(system);
    for (const auto& [table, field] :
         {std::pair{"org", "pkey"}, {"hierarchy", "p_child"}, {"settings", "p_child"}}) {
        auto rows = db::Table::stored(system, table);
        // Matches a key with a question mark anywhere in it. Deleted rows are rewritten too, so
        // none keeps the placeholder.
        for (const auto& row :
             rows.fetch({.where = fmt::format("instr({}, '?') > 0", field), .withDeleted = true}))
            rows.update(row.recno(), db::FieldValues{{field, key}});
    }
    transaction.commit();
    return key;
}

}  // namespace pelt::exchange::archive
