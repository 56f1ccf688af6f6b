/*
 * Builds the list of organisations from the system database and gathers the reasons for those left
 * out. A caller that wants to go on past a bad folder name passes RefusedOrgs::collect() to
 * organisationList and calls showClosing after its walk. Without a callback the first such name
 * ends the listing with the exception.
 */
#include "schema/repair/org_list.h"

#include <algorithm>
#include <utility>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "schema/system_tables.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"
#include "shell/core/org_tree.h"

namespace pelt::schema::repair {

std::vector<OrgEntry> organisationList(const std::filesystem::path& systemFolder,
                                       const std::filesystem::path& dataRoot, const std::string& thisOrg,
                                       const RefuseOrg& refuse) {
    db::Container system(systemFolder / shell::kSystemDatabase, db::OpenMode::ReadOnly);
    auto tree = shell::get_sel_org_cursor(shell::readHierarchy(system));
    std::ranges::sort(tree, {}, &shell::TreeRow::p_child);
    db::Table org(system, schema::org());
    std::vector<OrgEntry> list;
    for (const auto& row : tree) {
        // An organisation without a row in org stays in the list under its key.
        const auto named = org.fetch({.where = "pkey = :key", .params = {{"key", row.p_child}}});
        std::filesystem::path folder;
        try {
            folder = shell::get_db_path(system, dataRoot, thisOrg, row.p_child);
        } catch (const shell::OrgFolderError& error) {
            // An empty std::function tests false, so the exception goes on to the caller; other
            // exception types are not caught here in either case.
            if (!refuse) throw;
            refuse(error);
            continue;
        }
        list.push_back({.key = row.p_child,
                        .name = named.empty() ? row.p_child : std::string(named.front()["napos"].text()),
                        .folder = std::move(folder)});
    }
    return list;
}

RefuseOrg RefusedOrgs::collect() {
    // The callback holds a pointer to this object, which must outlive it and stay in place. Each
    // reason starts with a line break, so paragraph() can append the lines straight after its
    // colon.
    return [this](const shell::OrgFolderError& error) { lines += "\n" + std::string(error.what()); };
}

std::string RefusedOrgs::paragraph() const {
    return lines.empty() ? std::string() : "\n\nНедопустима назва каталогу, організацію пропущено:" + lines;
}

void RefusedOrgs::showClosing(std::string_view title, const std::string& done,
                              const std::string& partly) const {
    // The given title is used only when something was left out.
    if (lines.empty())
        shell::messages().show(shell::MessageIcon::Information, "Сообщение", done);
    else
        shell::messages().show(shell::MessageIcon::Exclamation, title, partly + paragraph());
}

}  // namespace pelt::schema::repair
