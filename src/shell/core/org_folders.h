#pragma once
// The data folders of many organisations from the tree and its folder names read once.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/table.h"
#include "platform/text/key_positions.h"

namespace pelt::db {
class Container;
}

namespace pelt::shell {

// get_db_path(system, root, thisOrg, key) over the system's hierarchy and settings tables as the caller
// made them once, for a few lookups.
std::filesystem::path get_db_path(db::Container& system, const db::Table& hierarchy,
                                  const db::Table& settings, const std::filesystem::path& root,
                                  std::string_view thisOrg, std::string_view key);

class OrgFolders {
public:
    // The settings rows that name an organisation's folder.
    static constexpr std::string_view kFolderSetting = "U_ORG_DIR";

    // Reads hierarchy and the folder settings of `system`, which must outlive the object; writes to
    // those two tables afterwards are not seen.
    OrgFolders(db::Container& system, std::filesystem::path root, std::string thisOrg);
    // Each undeleted folder setting in record-number order: its p_child as stored and its value.
    using FolderNames = std::vector<std::pair<std::string, std::string>>;
    // The same with the folder settings given; the first of a key names its folder.
    OrgFolders(db::Container& system, std::filesystem::path root, std::string thisOrg, FolderNames folderNames);

    // What get_db_path(system, root, thisOrg, key) gives, OrgFolderError included.
    std::filesystem::path folderOf(std::string_view key) const;
    // The same as settings store a folder: its text, ending with a separator.
    std::string folderTextOf(std::string_view key) const;
    // Whether `text` is what folderTextOf(key) gives, found without making that text.
    bool hasFolderText(std::string_view key, std::string_view text) const;

private:
    // What the tree and the folder settings give of one key as they store it, and its walk once it ended.
    struct Node {
        std::optional<std::string> parent;      // of its first hierarchy row
        std::optional<std::string> folderName;  // of its first folder setting
        // The folder names below the root, once a walk from this key ended at the top or at this
        // organisation: the walk of a child stops there.
        std::optional<std::string> walked;
    };
    // The nodes a walk finds for each key it passes.
    class NodeLookup;
    friend class NodeLookup;

    // The folder names below the root on the way to `key`'s folder, joined by separators.
    std::string suffixOf(std::string_view key) const;
    // The same at once for the usual key: as the tree stores it, its own folder name safe, its parent this
    // organisation or a key whose walk is known; nullopt for any other, which the walk takes step by step.
    std::optional<std::string> shortWalk(std::string_view key) const;

    db::Container& system_;
    db::Table hierarchy_;
    db::Table settings_;
    // Made once: each lookup of a folder would make them again.
    db::ErrorScope hierarchyScope_;
    db::ErrorScope settingsScope_;
    // The p_child fields, which a key is stored as before it is looked up.
    db::FieldDecl hierarchyChild_;
    db::FieldDecl settingsChild_;
    std::filesystem::path root_;
    // The root's text ending with a separator, as folder texts begin; empty for an empty root.
    std::string rootText_;
    std::string thisOrg_;
    // The node of `key` as stored, nullptr for a key neither table stores.
    Node* nodeAt(std::string_view key) const;
    // The same, added when missing.
    Node& nodeFor(std::string_view key);

    // Each key as stored with its node, in the order first met; walks keep theirs.
    mutable std::vector<std::pair<std::string, Node>> nodes_;
    text::KeyPositions positions_;           // of nodes_ by key
    mutable std::vector<std::string> seen_;  // a walk's keys, kept for the next walk
};

}  // namespace pelt::shell
