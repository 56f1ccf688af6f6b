#include "shell/core/org_tree.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "platform/db/container.h"
#include "platform/db/machine_order.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/app_conf.h"
#include "platform/text/config_path.h"
#include "platform/text/trim.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/system_tables_use.h"

namespace pelt::shell {

bool set_this_org(db::Container& system) {
    auto hierarchy = hierarchyTable(system);
    auto cursor = hierarchy.select({.order = "p_parent"});
    if (!cursor.next()) {
        appState().THIS_ORG.clear();
        return false;
    }
    appState().THIS_ORG = db::keyText(cursor.record()["p_child"].text());
    return true;
}

bool create_new_org(db::Container& system) {
    auto hierarchy = hierarchyTable(system);
    if (hierarchy.count({.withDeleted = true}) > 0) return false;
    db::Transaction transaction(system);
    auto org = orgTable(system);
    const auto recno = org.insert(db::FieldValues{{"napos", std::string(kFirstOrgName)}});
    const std::string key(org.get(recno)->operator[]("pkey").text());
    hierarchy.insert(db::FieldValues{{"p_parent", ""}, {"p_child", key}});
    create_setting(system, key);
    transaction.commit();
    return true;
}

void create_setting(db::Container& system, std::string_view key) {
    auto settings = settingsTable(system);
    db::Transaction transaction(system);
    for (const auto& row : settings.fetch({.where = "p_child = ''"})) {
        settings.insert(db::FieldValues{{"p_child", std::string(key)},
                                        {"c_name", row["c_name"]},
                                        {"c_val", row["c_val"]},
                                        {"c_desc", row["c_desc"]},
                                        {"c_type", row["c_type"]}});
    }
    transaction.commit();
}

bool isSafeFolderName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find_first_of("/\\:") != std::string_view::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20) return false;
    return true;
}

std::filesystem::path get_db_path(db::Container& system, const std::filesystem::path& root,
                                  std::string_view thisOrg, std::string_view key) {
    auto hierarchy = hierarchyTable(system);
    auto settings = settingsTable(system);
    std::filesystem::path suffix;
    std::string current(key);
    std::set<std::string> seen;
    while (current != thisOrg && seen.insert(current).second) {
        auto edge = hierarchy.fetch({.where = "p_child = :k", .params = {{"k", current, "p_child"}}});
        if (edge.empty()) break;
        auto dirs = settings.fetch({.where = "p_child = :k AND key_text(c_name) = 'U_ORG_DIR'",
                                    .params = {{"k", current, "p_child"}}});
        if (!dirs.empty()) {
            const std::string dir(text::trimBlanks(dirs.front()["c_val"].text()));
            // A blank name adds a lone separator: the organisation works in its parent's folder.
            if (!dir.empty() && !isSafeFolderName(dir)) {
                auto org = orgTable(system).fetch({.where = "pkey = :k", .params = {{"k", current, "pkey"}}});
                const std::string name = org.empty() ? current : std::string(org.front()["napos"].text());
                throw OrgFolderError(fmt::format("Організація \"{}\" має недопустиму назву каталогу \"{}\" "
                                                 "(U_ORG_DIR): її дані недоступні, доки назву не "
                                                 "виправлено в картці організації.",
                                                 name, dir));
            }
            if (!dir.empty())
                suffix = suffix.empty() ? std::filesystem::path(dir) : std::filesystem::path(dir) / suffix;
        }
        current = std::string(edge.front()["p_parent"].text());
    }
    return suffix.empty() ? root : root / suffix;
}

std::filesystem::path get_db_path(std::string_view key) {
    const auto& state = appState();
    db::Container system(state.DB_SYS_PATH / kSystemDatabase, db::OpenMode::ReadOnly);
    const auto root = text::normalizePath(text::GetAppConf(state.lcfileini, "DB_R_PATH"));
    return get_db_path(system, root, state.THIS_ORG, key);
}

std::vector<TreeRow> readHierarchy(db::Container& system, bool byChild) {
    std::vector<TreeRow> rows;
    auto hierarchy = hierarchyTable(system);
    auto cursor = hierarchy.select({.order = byChild ? "p_child" : ""});
    while (cursor.next())
        rows.push_back({std::string(cursor.record()["p_parent"].text()),
                        std::string(cursor.record()["p_child"].text())});
    return rows;
}

namespace {

void appendSubtree(const std::vector<TreeRow>& source, std::string_view parent, std::vector<TreeRow>& out,
                   std::set<std::string>& listed) {
    for (const auto& row : source) {
        if (row.p_parent != parent || !listed.insert(row.p_child).second) continue;
        out.push_back(row);
        appendSubtree(source, row.p_child, out, listed);
    }
}

}  // namespace

std::vector<TreeRow> get_sel_org_cursor(const std::vector<TreeRow>& source, std::string_view parent) {
    std::vector<TreeRow> out;
    std::set<std::string> listed;
    appendSubtree(source, parent, out, listed);
    return out;
}

std::string create_indent_in_tree(std::string_view name, std::string_view key,
                                  const std::vector<TreeRow>& tree) {
    std::size_t depth = 0;
    std::string current(key);
    for (std::size_t step = 0; step < tree.size(); ++step) {
        auto it =
            std::find_if(tree.begin(), tree.end(), [&](const TreeRow& r) { return r.p_child == current; });
        if (it == tree.end() || it->p_parent.empty()) break;
        ++depth;
        current = it->p_parent;
    }
    return std::string(8 * depth, ' ') + std::string(name);
}

}  // namespace pelt::shell
