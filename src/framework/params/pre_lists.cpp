#include "framework/params/pre_lists.h"

#include <algorithm>

#include "framework/params/table_values.h"
#include "platform/db/machine_order.h"
#include "platform/db/table.h"
#include "platform/text/trim.h"

namespace pelt::framework::params {

TypeList preTypeList(const db::Table& adiTp, const std::optional<std::string>& tp) {
    auto rows = adiTp.fetch();
    std::ranges::stable_sort(rows, [](const db::Record& a, const db::Record& b) {
        return db::compareMachineOrder(a["cname"].text(), b["cname"].text()) < 0;
    });
    const std::string cls(tp ? pelt::text::trimBlanks(*tp) : "");
    TypeList list;
    for (const auto& row : rows) {
        const auto uid = numberText(row["uid"]);
        const auto rowClass = numberText(row["tp"]);
        if (tp && cls != "all" && rowClass != cls) continue;
        list.entries.push_back({(tp ? uid : rowClass) + " | " + std::string(row["cname"].text()), uid});
    }
    if (tp && !list.entries.empty()) list.preselected = list.entries.front().value;
    return list;
}

ListEntries preKpkList(const db::Table& kpk, const OrgSettings& settings, bool sumForAllKpk) {
    ListEntries list;
    for (const auto& row : kpk.fetch({.order = "kpk", .withDeleted = true})) {
        const auto code = wholeNumber(row["kpk"]);
        const bool allKpkRow = sumForAllKpk && code == -1;
        const bool offered = settings.gOrMBud != 0 || wholeNumber(row["kvk"]) == settings.codeSet;
        if (!allKpkRow && (row.deleted() || !offered)) continue;
        const std::string name(firstChars(row["ckpk"].text(), 60));
        list.push_back({allKpkRow ? name : std::to_string(code) + " | " + name, std::to_string(code)});
    }
    return list;
}

}  // namespace pelt::framework::params
