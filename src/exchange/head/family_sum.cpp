/*
 * Fills in one OpenReport for the member's table and date and hands it to do_sum_org_all, which
 * walks from the current organisation upwards and calls back for starting rows and totals. Copies
 * members leave for copyUpTheTree before any of this. The table's layout and any row book come
 * from the current organisation's database, opened read-only. One MemberRows serves the whole
 * walk, since it remembers by schema which groups it has already built.
 */
#include "exchange/head/family_sum.h"

#include <algorithm>

#include "exchange/head/copied_members.h"
#include "exchange/head/member_rows.h"
#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/row_key.h"
#include "framework/consolidation/same_row_sum.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/names.h"
#include "platform/db/table.h"

namespace pelt::exchange::head {

namespace {

namespace cons = framework::consolidation;
namespace report = framework::report;

// Total rows of a one-row-a-group member take no part and keep their number.
constexpr std::int64_t kTotalRow = 9999;

// The rows of one a group numbered 1, 2, ... in the order of their group fields, whichever child was read
// first.
void numberGroups(db::Table& table, const report::ReportCondition& condition,
                  const std::vector<std::string>& group) {
    std::vector<db::Record> rows = table.fetch(condition.toQuery(table.decl()));
    // Dropped before the numbering, so a total row neither takes up a number nor gets a new one.
    std::erase_if(rows, [](const db::Record& row) { return report::wholeOf(row["nstr"]) >= kTotalRow; });
    // The first group field that differs decides; rows equal in all of them keep the order they
    // were fetched in.
    std::ranges::stable_sort(rows, [&](const db::Record& a, const db::Record& b) {
        for (const std::string& field : group)
            if (const int order = report::compareValues(a[field], b[field]); order != 0) return order < 0;
        return false;
    });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto number = static_cast<std::int64_t>(i + 1);
        // Only rows whose number changes are written: sorted rows holding 2, 1, 3 cost two
        // updates, and the third is left alone.
        if (report::wholeOf(rows[i]["nstr"]) != number) table.update(rows[i].recno(), {{"nstr", number}});
    }
}

}  // namespace

std::vector<std::string> amountCells(const db::TableDecl& decl) {
    std::vector<std::string> cells;
    const bool balance = db::sameName(decl.name, "balance");
    for (const auto& field : decl.fields) {
        // nstr numbers a row, so it must not be added up or zeroed as an amount, however wide it
        // is.
        if (!field.isScaled() || db::sameName(field.name, "nstr")) continue;
        if (balance ? field.width == 16 : field.width >= 10) cells.push_back(field.name);
    }
    return cells;
}

FamilySumResult sumUpTheTree(const WalkSetup& setup, const SumMember& member) {
    if (member.built == BuiltRows::Copies) return {.levels = copyUpTheTree(setup, member), .unplaced = {}};
    db::Container current(setup.currentReportDb, db::OpenMode::ReadOnly);
    db::Table table = db::Table::stored(current, member.table);
    const db::DateText date{text::toStorageText(setup.reportDate)};
    const std::vector<std::string> key = rowKeyOf(member);
    MemberRows starting(member, memberBook(member, setup.currentReportDb));

    cons::OpenReport open{.report = table};
    open.selection.condition.add("datvz", date);
    open.m = report::RowMode::SetByForm;
    open.carryUp = report::CarryUp{.policy = report::CarryPolicy::Rebuild, .key = key};
    // A fixed member's total row (annex 35's "Усього:") is added like any other row.
    if (member.built == BuiltRows::OnePerGroup) open.carryUp->leftOut = {kTotalRow};
    open.startingRowsFor = [&](const db::Table& target, const db::Record& row) {
        return starting(target, row);
    };
    // A taken file may bring several dates, but this walk rebuilds one; shared rows of the others
    // would swell its sums.
    for (const db::Record& row : setup.sharedRows)
        if (cons::RowKey::same(row["datvz"], date)) open.sharedRows.push_back(row);
    // MemberRows numbers groups as it meets them, so the final numbers are set here, by group
    // fields.
    if (member.built == BuiltRows::OnePerGroup)
        open.totals = [&](db::Table& target, const report::ReportCondition& condition) {
            numberGroups(target, condition, member.groupFields);
        };
    const cons::ConsolidationResult result = cons::do_sum_org_all(
        setup.tree, open, cons::SameRowSum(amountCells(table.decl()), key), cons::CarryFrom::CurrentOrg);
    return {.levels = result.levels, .unplaced = result.message()};
}

}  // namespace pelt::exchange::head
