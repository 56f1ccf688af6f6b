/*
 * Writes demo labour and then demo planned costs for 2027 into one installation and reads them
 * back through PlannedCostReport at two quarter ends. Organisations without children are held to a
 * rate worked out by hand, while the root is held to the sum of its direct children. OrgDirectory
 * decides which is which, so the test names no organisation itself.
 */
#include "reports/branch/demo_planned_cost.h"

#include <gtest/gtest.h>

#include "framework/consolidation/org_links.h"
#include "platform/fs/program_folder.h"
#include "reports/branch/demo_labour.h"
#include "reports/branch/planned_cost_report.h"
#include "support/demo_state.h"
#include "support/demo_tree.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

std::map<int, PlannedCostLine> linesOf(const framework::consolidation::OrgLink& org, text::Date date) {
    db::Container branch(shell::branchDatabaseOf(org.folder), db::OpenMode::ReadOnly);
    std::map<int, PlannedCostLine> lines;
    // Keyed by row number for lookup with at(); emplace keeps the first line if a number repeats.
    for (auto& line : PlannedCostReport(branch, date, 0).lines()) lines.emplace(line.nstr, std::move(line));
    return lines;
}

// A leaf's first factory costs (400+5)s per (20+5)s tonnes over 40 km in the first quarter: 0.405 a
// tonne-kilometre whatever its share s, (400+10)/(30*40) = 0.342 in the second. The root's materials are
// its direct children's.
TEST(DemoPlannedCost, LeavesComputeAndParentsHoldTheirChildrensSums) {
    pelt::test::TempDir dir;
    pelt::test::openDemoInstallation(dir.path());
    auto& state = shell::appState();
    writeDemoLabour(state.MAIN_DB_PATH, fs::programFolder(), 2027);
    writeDemoPlannedCost(state.MAIN_DB_PATH, 2027);
    const auto tree = pelt::test::enterDemoRoot();
    db::Container system(tree.systemDb, db::OpenMode::ReadOnly);
    const framework::consolidation::OrgTree atRoot{.system = system,
                                                   .root = state.MAIN_DB_PATH,
                                                   .thisOrg = tree.members.front().link.key,
                                                   .currentOrg = tree.members.front().link.key};
    const framework::consolidation::OrgDirectory directory(atRoot);
    // The share s cancels out, so one rate fits every leaf: 405 / (25 * 40) = 0.405, and 410 / (30
    // * 40) = 0.34166, rounded to three places as 0.342.
    for (const auto& [date, rate] :
         {std::pair{text::Date{2027, 3, 31}, "0.405"}, {text::Date{2027, 6, 30}, "0.342"}}) {
        int leaves = 0;
        for (const auto& member : tree.members)
            if (directory.childrenOf(member.link.key).empty()) {
                // at() throws when row 1628 is absent, so a missing line fails the test instead of
                // reading as zero.
                EXPECT_EQ(linesOf(member.link, date).at(1628).values[0], *db::Decimal::parse(rate))
                    << member.link.name;
                ++leaves;
            }
        // If every member had children, the loop above would check nothing and still pass.
        EXPECT_GT(leaves, 0);
        db::Decimal sum;
        for (const auto& child : directory.childrenOf(tree.members.front().link.key))
            sum += linesOf(child, date).at(23).values[1];
        // Rules out a match between two zeros.
        EXPECT_FALSE(sum.isZero());
        EXPECT_EQ(linesOf(tree.members.front().link, date).at(23).values[1], sum);
    }
}

}  // namespace
}  // namespace pelt::reports::branch
