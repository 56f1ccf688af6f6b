#include "reports/branch/labour_consolidation.h"

#include <algorithm>
#include <map>

#include "framework/consolidation/consolidation_error.h"
#include "framework/report/org_settings_rows.h"
#include "platform/db/transaction.h"
#include "reports/branch/labour_report.h"
#include "reports/branch/labour_source.h"
#include "reports/branch/report_dates.h"

namespace pelt::reports::branch {

namespace consolidation = framework::consolidation;

namespace {

struct OwnRow {
    std::int64_t recno;
    int nstr;
    std::array<db::Decimal, 10> values;
};

void reckonRatios(std::vector<OwnRow>& rows) {
    std::map<int, std::array<db::Decimal, 10>> byCode;
    for (const auto& row : rows) byCode.emplace(row.nstr, row.values);
    const auto valueOf = [&](int code, std::size_t i) {
        const auto found = byCode.find(code);
        return found == byCode.end() ? db::Decimal() : found->second[i];
    };
    for (auto& row : rows)
        for (const auto& ratio : kRatioRows)
            if (row.nstr == ratio.row)
                for (std::size_t i = 0; i < row.values.size(); ++i)
                    row.values[i] = perThousand(valueOf(ratio.numerator, i), valueOf(ratio.denominator, i));
}

}  // namespace

std::vector<LabourSubordinate> labourSubordinates(const consolidation::OrgTree& tree, bool byIord) {
    const consolidation::OrgDirectory directory(tree);
    const auto settings = db::Table::stored(tree.system, "settings");
    std::vector<LabourSubordinate> subordinates;
    for (auto& org : directory.childrenOf(tree.currentOrg)) {
        const int kind = typeOrgOf(framework::report::orgSetting(settings, org.key, "TYPE_ORG"));
        subordinates.push_back({std::move(org), kind});
    }
    if (byIord) {
        std::map<std::string, std::int64_t, std::less<>> iord;
        for (const auto& row : db::Table::stored(tree.system, "org").fetch({.fields = {"pkey", "iord"}}))
            iord.emplace(std::string(row["pkey"].text()), row["iord"].integer());
        std::stable_sort(subordinates.begin(), subordinates.end(),
                         [&](const auto& a, const auto& b) { return iord[a.org.key] < iord[b.org.key]; });
    }
    return subordinates;
}

bool consolidateLabour(db::Container& branch, text::Date date,
                       const std::vector<LabourSubordinate>& subordinates, int op) {
    LabourReport report(branch, date);
    const auto own = report.rows();
    if (own.empty() || subordinates.empty()) return false;
    std::vector<std::vector<LabourSourceRow>> read;
    for (const auto& subordinate : subordinates)
        read.push_back(readLabourRows(subordinate.org, rowsOfDate(date), branch.path()));

    auto table = db::Table::stored(branch, "work_zvit");
    std::map<std::string, std::int64_t, std::less<>> recnos;
    for (const auto& row : table.fetch(rowsOfDate(date)))
        recnos.emplace(std::string(row["pkey"].text()), row.recno());
    std::vector<OwnRow> rows;
    for (const auto& row : own) rows.push_back({recnos.at(row.pkey), row.nstr, row.values});

    const db::Decimal sign = op == 0 ? db::Decimal(1) : db::Decimal(-1);
    for (std::size_t s = subordinates.size(); s-- > 0;) {
        const std::size_t kindPlan = kindPlanIndex(subordinates[s].kind);
        for (auto& row : rows)
            for (const auto& from : read[s]) {
                if (from.nstr != row.nstr) continue;
                if (row.nstr == kShaftsOnlyRow && subordinates[s].kind != 1) continue;
                row.values[0] += sign * from.plan;
                row.values[1] += sign * from.fakt;
                row.values[kindPlan] += sign * from.plan;
                row.values[kindPlan + 1] += sign * from.fakt;
            }
        reckonRatios(rows);
    }

    db::Transaction transaction(branch);
    for (const auto& row : rows) {
        db::FieldValues values;
        for (std::size_t i = 0; i < kLabourValues.size(); ++i)
            values.emplace_back(std::string(kLabourValues[i]), row.values[i].rescaled(2));
        values.emplace_back("is_sum", op == 0);
        table.update(row.recno, values);
    }
    transaction.commit();
    return true;
}

}  // namespace pelt::reports::branch
