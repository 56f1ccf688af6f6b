#include "framework/params/programme_groups.h"

#include <cstdint>
#include <set>
#include <string_view>

#include "framework/params/table_values.h"
#include "platform/db/table.h"

namespace pelt::framework::params {
namespace {

// The code text with its last `cut` characters replaced by zeros; 0 when nothing of it remains.
std::int64_t groupCode(const std::string& code, std::size_t cut) {
    if (code.size() <= cut) return 0;
    return std::stoll(code.substr(0, code.size() - cut) + std::string(cut, '0'));
}

}  // namespace

std::vector<std::string> programmeGroups(const db::Table& kpk) {
    std::set<std::int64_t> groups;
    for (const auto& row : kpk.fetch({.withDeleted = true})) {
        const auto code = numberText(row["kpk"]);
        groups.insert(groupCode(code, 2));
        groups.insert(groupCode(code, 4));
    }
    std::vector<std::string> list;
    if (groups.erase(0) > 0) list.emplace_back("-1");
    for (const auto group : groups) list.push_back(std::to_string(group));
    return list;
}

}  // namespace pelt::framework::params
