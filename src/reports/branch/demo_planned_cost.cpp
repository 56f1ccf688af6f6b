/*
 * Fills planned cost reports for 31 March and 30 June in each branch, from the leaves up to the
 * root. A report gets its lines from the book first, then either invented figures or the sums of
 * its subordinates, and is evaluated last. Since a parent reads what its subordinates' branches
 * hold, these must be finished before it.
 */
#include "reports/branch/demo_planned_cost.h"

#include <tuple>

#include "framework/consolidation/tree_walk.h"
#include "platform/db/container.h"
#include "reports/branch/demo_members.h"
#include "reports/branch/planned_cost_report.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::branch {

namespace {

// A leaf's figures: per factory position the cost, volume and distance of transport and delivery, the
// costs and volumes of processing, the production and administrative parts of the cost lines and of
// transport and sales, and the volumes mined and sold.
void fillOwn(PlannedCostReport& report, int share, int quarter) {
    // Grows with the quarter and the organisation's share: base 400 in quarter 2 with share 3
    // gives (400 + 10) * 3 = 1230.
    const auto value = [&](int base) { return db::Decimal((base + 5 * quarter) * share); };
    for (const auto& line : report.lines()) {
        const int p = line.nstr;
        const auto write = [&](const char* field, const db::Decimal& v) {
            report.write(line.pkey, field, v);
        };
        // The three positions stand on consecutive codes, so code 95 is position 1 of the block at
        // 94 and gets value(410). Figures written as a plain Decimal are not scaled by share or
        // quarter: code 1122 holds 60 in each leaf.
        for (int position = 0; position < 3; ++position) {
            const int bump = 10 * position;
            if (p == 94 + position) write("n2", value(400 + bump));
            if (p == 612 + position) write("n2", value(20 + bump));
            if (p == 1120 + position) write("n2", db::Decimal(40 + bump));
            if (p == 2148 + position) {
                write("n2", value(300 + bump));
                write("n3", value(60));
            }
            if (p == 2657 + position) {
                write("n2", value(25 + bump));
                write("n3", value(5));
            }
            if (p == 5305 + position || p == 3782 + position) write("n1", value(600 + bump));
            if (p == 5813 + position || p == 4289 + position) write("n1", value(30 + bump));
            if (p == 12132 + position || p == 4796 + position) write("n1", db::Decimal(15 + position));
        }
        for (const int cost : {23, 25, 28, 57, 75}) {
            if (p != cost) continue;
            write("n2", value(cost * 10));
            write("n3", value(cost));
        }
        for (const auto& [code, production, administrative] :
             {std::tuple{3680, 40, 4}, {3688, 25, 2}, {3698, 10, 1}, {3735, 30, 3}})
            if (p == code) {
                write("n2", value(production));
                write("n3", value(administrative));
            }
        if (p == 2) write("n1", value(900));
        if (p == 8) write("n1", value(700));
    }
}

}  // namespace

void writeDemoPlannedCost(const std::filesystem::path& dataRoot, int year) {
    for (const auto& member : demoMembersChildrenFirst(dataRoot)) {
        db::Container branch(shell::branchDatabaseOf(member.link.folder));
        for (int quarter = 1; quarter <= 2; ++quarter) {
            PlannedCostReport report(branch, text::lastDayOfMonth({year, 3 * quarter, 1}),
                                     static_cast<int>(member.subordinates.size()));
            report.addFromBook();
            if (member.subordinates.empty())
                fillOwn(report, framework::consolidation::demoShare(member.depth), quarter);
            else
                report.sumSubordinates(member.subordinates, 0);
            // Runs for leaves and parents alike, after the inputs are in place; evaluated earlier,
            // the computed lines would not reflect them.
            report.evaluate();
        }
    }
}

}  // namespace pelt::reports::branch
