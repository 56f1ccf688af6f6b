#pragma once
// The organisations a repair or a year closing walks: the whole tree, in the order of the keys, each
// with its data folder and name, collected before the first database changes.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/org_tree.h"

namespace pelt::schema::repair {

struct OrgEntry {
    std::string key;
    std::string name;              // napos of org; the key when the organisation has no row there
    std::filesystem::path folder;  // the data folder (get_db_path)
};

// From the system database of `systemFolder`; `dataRoot` is DB_R_PATH of vuz.ini. Throws
// shell::OrgFolderError when a stored folder name is unsafe, unless `refuse` is given: then that
// organisation is left out and `refuse` gets the reason.
using RefuseOrg = std::function<void(const shell::OrgFolderError&)>;
std::vector<OrgEntry> organisationList(const std::filesystem::path& systemFolder,
                                       const std::filesystem::path& dataRoot, const std::string& thisOrg,
                                       const RefuseOrg& refuse = {});

// The organisations a walk left out for their folder names, named together in its closing message.
struct RefusedOrgs {
    std::string lines;  // a line with the reason per organisation, each after a line break
    RefuseOrg collect();
    // The paragraph of the closing message that names them; empty when none was left out.
    std::string paragraph() const;
    // The closing message of a walk: `done` when none was left out, else `partly` with the paragraph.
    void showClosing(std::string_view title, const std::string& done, const std::string& partly) const;
};

}  // namespace pelt::schema::repair
