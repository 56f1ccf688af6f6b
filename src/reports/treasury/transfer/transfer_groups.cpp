/*
 * Sums report rows into a map sorted by KPK and KEKV. The caller supplies the query condition, a
 * row filter and the amounts each row contributes.
 */
#include "reports/treasury/transfer/transfer_groups.h"

namespace pelt::reports::treasury::transfer {

db::Decimal amountOf(const db::Record& record, std::string_view field) {
    const db::Decimal value = record[field].decimal();
    // The mark is stored as -1, so adding it as it stands would lower the sum by 1.
    return value.isCross() ? db::Decimal() : value;
}

std::int64_t codeOf(const db::Record& record, std::string_view field) {
    return record[field].decimal().rescaled(0).mantissa();
}

Groups sumGroups(const db::Table& table, const framework::report::ReportCondition& condition,
                 const std::function<bool(const db::Record&)>& admit,
                 const std::function<std::vector<db::Decimal>(const db::Record&)>& contribution) {
    Groups groups;
    db::Cursor cursor = table.select(condition.toQuery(table.decl()));
    while (cursor.next()) {
        const db::Record& r = cursor.record();
        if (!admit(r)) continue;
        std::vector<db::Decimal> add = contribution(r);
        auto [it, fresh] = groups.try_emplace({codeOf(r, "kpk"), codeOf(r, "kekv")}, add);
        if (fresh) continue;
        // Each contribution must have as many amounts as the group's first one, because positions
        // are matched by index.
        for (std::size_t i = 0; i < add.size(); ++i) it->second[i] += add[i];
    }
    return groups;
}

}  // namespace pelt::reports::treasury::transfer
