#pragma once
// Whose data folder is this: an organisation whose U_ORG_DIR is blank works in its parent's folder, and
// two organisations may name the same path. Every path that removes, swaps, archives, sends, prints or
// sums by folder asks here, so that a folder is handled once and never as another organisation's.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::db {
class Container;
}

namespace pelt::shell {

class FolderOwners {
public:
    // Reads the tree and the folder settings of `system` once; an organisation whose folder name is
    // unsafe has no folder here.
    FolderOwners(db::Container& system, const std::filesystem::path& root, std::string_view thisOrg);

    // The folder of `key` without a final separator; empty when it has none.
    std::filesystem::path folderOf(std::string_view key) const;
    // The organisation whose folder `key` works in: of those working in that folder, the one nearest the
    // root, the first in the tree's order among equals. `key` itself when the folder is its own or it has
    // no folder.
    std::string ownerOf(std::string_view key) const;
    // `key` is its folder's owner: what lies there is counted, walked or printed as its data, once.
    bool isOwner(std::string_view key) const;
    // The organisations outside `key`'s subtree whose folder is `key`'s or lies inside it, in the tree's
    // order: they would lose their data with the folder. (A folder around `key`'s is an organisation's
    // above it, or one shared with such: a folder name never leads into another's database folders.)
    std::vector<std::string> sharersOf(std::string_view key) const;
    // The folder is `key`'s alone with its subtree, so it may be removed, replaced or sent whole.
    bool ownsFolder(std::string_view key) const { return sharersOf(key).empty(); }

private:
    struct Org {
        std::string parent;
        std::filesystem::path folder;
        std::size_t depth = 0, order = 0;
    };
    bool inSubtree(const std::string& key, const std::string& top) const;

    std::map<std::string, Org, std::less<>> orgs_;
};

// "Организация «…» работает в каталоге … вместе с «…»: это не её собственный каталог." for an organisation
// whose folder is not its own (names from the org table of `system`); nullopt when it is.
std::optional<std::string> sharedFolderText(db::Container& system, const FolderOwners& owners,
                                            std::string_view key);

// sharedFolderText of CURRENT_ORG in the installation's tree (appState's system database, DB_R_PATH of
// vuz.ini and THIS_ORG).
std::optional<std::string> currentSharedFolderText();

}  // namespace pelt::shell
