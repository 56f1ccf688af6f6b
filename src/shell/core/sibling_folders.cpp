#include "shell/core/sibling_folders.h"

#include <map>
#include <set>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"
#include "shell/core/org_folders.h"

namespace pelt::shell {

namespace {

std::string trimmed(const db::Value& value) { return std::string(text::trimBlanks(value.text())); }

}  // namespace

std::optional<std::string> childUsingFolder(db::Container& system, std::string_view parent,
                                            std::string_view folder, std::string_view except) {
    const std::string wanted(text::trimBlanks(folder));
    if (wanted.empty() || !system.hasTable("hierarchy") || !system.hasTable("settings")) return std::nullopt;
    const std::string parentKey(text::trimBlanks(parent)), exceptKey(text::trimBlanks(except));
    std::set<std::string> children;
    for (const db::Record& row : db::Table::stored(system, "hierarchy").fetch())
        if (trimmed(row["p_parent"]) == parentKey && trimmed(row["p_child"]) != exceptKey)
            children.insert(trimmed(row["p_child"]));
    std::map<std::string, std::string> folderOf;  // the first folder setting of a key counts
    for (const db::Record& row : db::Table::stored(system, "settings").fetch())
        if (text::equalsIgnoreCase(trimmed(row["c_name"]), OrgFolders::kFolderSetting))
            folderOf.emplace(trimmed(row["p_child"]), trimmed(row["c_val"]));
    for (const std::string& child : children) {
        const auto named = folderOf.find(child);
        if (named == folderOf.end() || named->second != wanted) continue;
        if (system.hasTable("org"))
            for (const db::Record& org : db::Table::stored(system, "org").fetch())
                if (trimmed(org["pkey"]) == child && !trimmed(org["napos"]).empty())
                    return trimmed(org["napos"]);
        return child;
    }
    return std::nullopt;
}

}  // namespace pelt::shell
