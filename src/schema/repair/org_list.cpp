#include "schema/repair/org_list.h"

#include <algorithm>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "schema/system_tables.h"
#include "shell/core/data_folders.h"
#include "shell/core/org_tree.h"

namespace pelt::schema::repair {

std::vector<OrgEntry> organisationList(const std::filesystem::path& systemFolder,
                                       const std::filesystem::path& dataRoot, const std::string& thisOrg) {
    db::Container system(systemFolder / shell::kSystemDatabase, db::OpenMode::ReadOnly);
    auto tree = shell::get_sel_org_cursor(shell::readHierarchy(system));
    std::ranges::sort(tree, {}, &shell::TreeRow::p_child);
    db::Table org(system, schema::org());
    std::vector<OrgEntry> list;
    for (const auto& row : tree) {
        const auto named = org.fetch({.where = "pkey = :key", .params = {{"key", row.p_child}}});
        list.push_back({.key = row.p_child,
                        .name = named.empty() ? row.p_child : std::string(named.front()["napos"].text()),
                        .folder = shell::get_db_path(system, dataRoot, thisOrg, row.p_child)});
    }
    return list;
}

}  // namespace pelt::schema::repair
