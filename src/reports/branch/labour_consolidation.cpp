#include "reports/branch/labour_consolidation.h"

#include <algorithm>
#include <map>
#include <span>
#include <string>

#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/live_book_rows.h"
#include "framework/report/org_settings_rows.h"
#include "reports/branch/labour_report.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::branch {

namespace consolidation = framework::consolidation;

namespace {

// The ratio rows of `rows` reckoned again from their numerator and denominator rows, in all ten columns;
// a denominator of the shafts-only row takes `others`, the headcounts of the other organisations whose
// fund the numerator holds, so that the average wage is the summed fund over the summed headcount.
void reckonRatios(std::vector<db::Record>& rows, const consolidation::RowKeyOf& keyOf,
                  const std::map<std::string_view, db::Decimal>& others) {
    std::map<int, const db::Record*> byCode;
    for (const auto& row : rows) byCode.emplace(std::stoi(*keyOf(row)), &row);
    const auto valueOf = [&](int code, std::string_view field) {
        const auto found = byCode.find(code);
        auto value = found == byCode.end() ? db::Decimal() : (*found->second)[field].decimal();
        if (const auto other = others.find(field); code == kShaftsOnlyRow && other != others.end())
            value += other->second;
        return value;
    };
    for (auto& row : rows)
        for (const auto& ratio : kRatioRows)
            if (std::stoi(*keyOf(row)) == ratio.row)
                for (const auto field : kLabourValues)
                    row[field] =
                        perThousand(valueOf(ratio.numerator, field), valueOf(ratio.denominator, field));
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
    std::map<std::string, int, std::less<>> kindOf;
    std::vector<consolidation::OrgLink> links;
    for (const auto& subordinate : subordinates) {
        kindOf.emplace(subordinate.org.key, subordinate.kind);
        links.push_back(subordinate.org);
    }
    auto table = db::Table::stored(branch, "work_zvit");
    const auto keys = consolidation::liveBookRows("work_spr", "work_spr", consolidation::NumberOf::BookRow);
    const auto ownKey = keys(table);
    consolidation::OpenReport open{
        .report = table,
        .selection = {.condition = framework::report::ReportCondition().add(
                          "datvz", db::DateText{text::toStorageText(date)})},
        .carryUp = framework::report::CarryUp{.key = {"work_spr"}},
        .keys = keys,
        .afterMerge =
            [&](std::vector<db::Record>& rows, std::span<const consolidation::PlacedRow> placed, int how) {
                const db::Decimal sign = how == 0 ? db::Decimal(1) : db::Decimal(-1);
                std::map<std::string_view, db::Decimal> others;  // row 15 of the others, adding
                for (const auto& from : placed) {
                    const int kind = kindOf.at(from.org->key);
                    db::Record& row = rows[from.into];
                    const std::size_t kindPlan = kindPlanIndex(kind);
                    // Row 15 counts shafts' workers: a shaft's own, or those a subordinate summed from its
                    // own subordinates, whatever its kind.
                    if (std::stoi(*ownKey(row)) == kShaftsOnlyRow && kind != 1 &&
                        !from.row["is_sum"].logical()) {
                        if (how == 0)
                            for (const std::size_t at : {std::size_t{0}, kindPlan})
                                for (std::size_t side = 0; side < 2; ++side)
                                    others[kLabourValues[at + side]] +=
                                        from.row[kLabourValues[side]].decimal();
                        continue;
                    }
                    for (const std::size_t at : {std::size_t{0}, kindPlan})
                        for (std::size_t side = 0; side < 2; ++side) {
                            auto& cell = row[kLabourValues[at + side]];
                            cell = cell.decimal() + sign * from.row[kLabourValues[side]].decimal();
                        }
                }
                reckonRatios(rows, ownKey, others);
                for (auto& row : rows)
                    for (const auto field : kLabourValues) row[field] = row[field].decimal().rescaled(2);
            },
        .sourceFile = [](const consolidation::OrgLink& org) { return shell::branchDatabaseOf(org.folder); },
    };
    // The rows are merged by the after-merge step, which knows each subordinate's kind.
    const consolidation::RowHook matched = [](const db::Layout&,
                                              const db::Layout&) -> consolidation::RowMerge {
        return [](db::Record&, const db::Record&, int) { return true; };
    };
    return consolidation::do_sum_uorg(links, open, matched, op).changed;
}

}  // namespace pelt::reports::branch
