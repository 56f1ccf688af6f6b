/*
 * Fills a fresh demo installation with labour figures for 2027 and reads them back through
 * LabourReport, one branch database per organisation. The installation is opened before the main
 * database path is taken from the application state, and the figures are written before the tree
 * is read. The root's January plan is then compared with its direct children's, in total and split
 * by kind, and its average wage with a worked figure.
 */
#include "reports/branch/demo_labour.h"

#include <set>

#include <gtest/gtest.h>

#include "framework/report/org_settings_rows.h"
#include "platform/fs/program_folder.h"
#include "reports/branch/labour_report.h"
#include "support/demo_state.h"
#include "support/demo_tree.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

// Row 6's own and kind plans of an organisation's January report.
std::array<db::Decimal, 5> row6(const framework::consolidation::OrgLink& org) {
    db::Container branch(shell::branchDatabaseOf(org.folder), db::OpenMode::ReadOnly);
    // Slot i takes values[2 * i]: slot 0 is the organisation's own plan, slots 1 to 4 the first
    // column of each kind's pair.
    for (const auto& row : LabourReport(branch, {2027, 1, 31}).rows())
        if (row.nstr == 6) return {row.values[0], row.values[2], row.values[4], row.values[6], row.values[8]};
    // A missing row is a non-fatal failure, so the caller goes on with an empty result and its
    // later comparisons still run.
    ADD_FAILURE() << org.name;
    return {};
}

TEST(DemoLabour, EveryKindIsThereAndEachParentHoldsItsChildrensSums) {
    pelt::test::TempDir dir;
    pelt::test::openDemoInstallation(dir.path());
    auto& state = shell::appState();
    writeDemoLabour(state.MAIN_DB_PATH, fs::programFolder(), 2027);
    const auto tree = pelt::test::enterDemoRoot();
    db::Container system(tree.systemDb, db::OpenMode::ReadOnly);
    const auto settings = db::Table::stored(system, "settings");
    std::set<int> kinds;
    for (const auto& member : tree.members) {
        kinds.insert(typeOrgOf(framework::report::orgSetting(settings, member.link.key, "TYPE_ORG")));
        db::Container branch(shell::branchDatabaseOf(member.link.folder), db::OpenMode::ReadOnly);
        for (int month : {1, 2, 3})
            EXPECT_EQ(LabourReport(branch, text::lastDayOfMonth({2027, month, 1})).rows().size(), 32u)
                << member.link.name << " " << month;
    }
    // Comparing whole sets catches an absent kind as well as one outside 0 to 4.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4}));
    // The root's own plan is the sum of its direct children's; each child stands in its kind's pair.
    const framework::consolidation::OrgTree atRoot{.system = system,
                                                   .root = state.MAIN_DB_PATH,
                                                   .thisOrg = tree.members.front().link.key,
                                                   .currentOrg = tree.members.front().link.key};
    const framework::consolidation::OrgDirectory directory(atRoot);
    const auto root = row6(tree.members.front().link);
    db::Decimal sum;
    std::array<db::Decimal, 5> pairs{};
    // Direct children only: a child that is itself a parent already holds its own children's sums,
    // so going deeper would count them twice.
    for (const auto& child : directory.childrenOf(tree.members.front().link.key)) {
        const auto own = row6(child);
        sum += own[0];
        const int kind = typeOrgOf(framework::report::orgSetting(settings, child.key, "TYPE_ORG"));
        // Kinds 0 and 4 share slot 4. Slot 0 is never filled here, so the comparison of the pairs
        // starts at 1.
        pairs[kind == 1 ? 1 : kind == 2 ? 2 : kind == 3 ? 3 : 4] += own[0];
    }
    // Without this, a tree of zeros would satisfy the equalities below.
    EXPECT_FALSE(sum.isZero());
    EXPECT_EQ(root[0], sum);
    for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(root[i], pairs[i]) << i;
    // The root's average wage is its summed fund over the headcount of the same organisations, the figure
    // its print shows: 3612 / (86 + 43 + 169) = 12120.81, not 3612 / 129 = 28000.00 over the shafts alone.
    db::Container branch(shell::branchDatabaseOf(tree.members.front().link.folder), db::OpenMode::ReadOnly);
    for (const auto& row : LabourReport(branch, {2027, 1, 31}).rows()) {
        if (row.nstr == 7) {
            EXPECT_EQ(row.values[0], *db::Decimal::parse("12120.81"));
        }
    }
}

}  // namespace
}  // namespace pelt::reports::branch
