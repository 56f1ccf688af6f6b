/*
 * Merges the subordinates' labour figures into the organisation's work_zvit, or takes them out, by
 * handing do_sum_uorg a set of callbacks. The kind of each subordinate is looked up first, because
 * it decides which pair of columns receives the figures besides the own pair. Row 15 figures that
 * must stay out of the report gather in a map shared by the row merge and the step after it, which
 * uses them as extra denominators for the ratio rows and then empties the map.
 */
#include "reports/branch/labour_consolidation.h"

#include <algorithm>
#include <map>
#include <span>
#include <string>

#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/field_widths.h"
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
                  const std::map<std::string, db::Decimal, std::less<>>& others) {
    // The map points into `rows`, so the vector must not change size until the ratios are done.
    // When two rows share a code, the first one is read.
    std::map<int, const db::Record*> byCode;
    for (const auto& row : rows) byCode.emplace(std::stoi(*keyOf(row)), &row);
    const auto valueOf = [&](int code, std::string_view field) {
        const auto found = byCode.find(code);
        // A code without a row reads as zero; as a denominator that makes perThousand give 0.
        auto value = found == byCode.end() ? db::Decimal() : (*found->second)[field].decimal();
        // With 100 in the report's row 15, 50 in `others` and 3000 in row 6, row 7 becomes 3000 *
        // 1000 / 150 = 20000.00, while the stored row 15 stays 100.
        if (const auto other = others.find(field); code == kShaftsOnlyRow && other != others.end())
            value += other->second;
        return value;
    };
    // No numerator or denominator row of labourRules() is itself a ratio row, so the order in
    // which rows are rewritten does not matter.
    for (auto& row : rows)
        if (const auto rule = consolidation::ruleOf(labourRules(), std::stoi(*keyOf(row)));
            rule.how == consolidation::Combine::Recomputed)
            for (const auto field : kLabourValues)
                row[field] = perThousand(valueOf(rule.numerator, field), valueOf(rule.weight, field));
}

}  // namespace

std::vector<LabourSubordinate> labourSubordinates(const consolidation::OrgTree& tree, bool byIord) {
    const consolidation::OrgDirectory directory(tree);
    const auto settings = db::Table::stored(tree.system, "settings");
    std::vector<LabourSubordinate> subordinates;
    for (auto& org : directory.childrenOf(tree.currentOrg)) {
        // Read before `org` is moved from on the next line.
        const int kind = typeOrgOf(framework::report::orgSetting(settings, org.key, "TYPE_ORG"));
        subordinates.push_back({std::move(org), kind});
    }
    if (byIord) {
        std::map<std::string, std::int64_t, std::less<>> iord;
        for (const auto& row : db::Table::stored(tree.system, "org").fetch({.fields = {"pkey", "iord"}}))
            iord.emplace(std::string(row["pkey"].text()), row["iord"].integer());
        // Stable, so that equal iord values keep the hierarchy order; a key absent from the org
        // table sorts as 0.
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
    const auto ownKey = keys(table, table);
    const consolidation::FieldWidths widths(table);
    std::map<std::string, db::Decimal, std::less<>> others;  // row 15 of the other kinds, adding
    consolidation::OpenReport open{
        .report = table,
        .selection = {.condition = framework::report::ReportCondition().add(
                          "datvz", db::DateText{text::toStorageText(date)})},
        .carryUp = framework::report::CarryUp{.key = {"work_spr"}},
        .keys = keys,
        .afterMerge =
            [&](std::vector<db::Record>& rows, std::span<const consolidation::PlacedRow>, int) {
                // The ratios need `others`, so it is cleared only after them; left filled, it
                // would count again in a later merge.
                reckonRatios(rows, ownKey, others);
                others.clear();
                for (auto& row : rows)
                    for (const auto field : kLabourValues) row[field] = row[field].decimal().rescaled(2);
            },
        .sourceFile = [](const consolidation::OrgLink& org) { return shell::branchDatabaseOf(org.folder); },
    };
    // A subordinate's own pair goes into the report's own pair and into the pair of the subordinate's kind.
    open.orgMerge = [&](const consolidation::OrgLink& org) -> consolidation::RowHook {
        const int kind = kindOf.at(org.key);
        // The hook works in stages: the kind is settled for the organisation, the field positions
        // for a pair of layouts, and the innermost function handles one row. The copies of `org`,
        // `kind` and `cells` are needed because the calls that held them have returned by the time
        // a row is merged.
        return [&, org, kind](const db::Layout& target, const db::Layout& source) -> consolidation::RowMerge {
            // Four cells as target and source positions: for kind 2, sum_plan goes to sum_plan and
            // sum_plan1, sum_fakt to sum_fakt and sum_fakt1. The subordinate's own kind columns
            // are not read.
            std::vector<std::pair<std::size_t, std::size_t>> cells;
            for (const std::size_t at : {std::size_t{0}, kindPlanIndex(kind)})
                for (std::size_t side = 0; side < 2; ++side)
                    cells.emplace_back(target.at(kLabourValues[at + side]), source.at(kLabourValues[side]));
            return [&, org, kind, cells](db::Record& row, const db::Record& from, int how) {
                const int code = std::stoi(*ownKey(row));
                // Row 15 counts shafts' workers: a shaft's own, or those a subordinate summed from its own
                // subordinates, whatever its kind.
                if (code == kShaftsOnlyRow && kind != 1 && !from["is_sum"].logical()) {
                    // Gathered only when adding: on subtracting, the fund of these workers leaves
                    // the numerator too, so the denominator needs no addition.
                    if (how == 0)
                        for (const auto& [to, at] : cells) others[row.nameAt(to)] += from.at(at).decimal();
                    return true;
                }
                for (const auto& [to, at] : cells) {
                    const db::Decimal value = from.at(at).decimal();
                    const db::Decimal sum =
                        how == 0 ? row.at(to).decimal() + value : row.at(to).decimal() - value;
                    // The sum is tested against the target field's width before it is stored.
                    if (!widths.fits(to, sum.mantissa(), sum.scale())) widths.refuse(to, sum, org, code);
                    row.at(to) = sum;
                }
                return true;
            };
        };
    };
    return consolidation::do_sum_uorg(links, open, {}, op).changed;
}

}  // namespace pelt::reports::branch
