#include "reports/branch/demo_planned_cost.h"

#include <map>
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "framework/consolidation/tree_walk.h"
#include "platform/db/container.h"
#include "reports/branch/planned_cost_report.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::branch {

namespace {

namespace consolidation = framework::consolidation;

// A leaf's figures: per factory position the cost, volume and distance of transport and delivery, the
// costs and volumes of processing, and the production and administrative parts of the cost lines.
void fillOwn(PlannedCostReport& report, int share, int quarter) {
    const auto value = [&](int base) { return db::Decimal((base + 5 * quarter) * share); };
    for (const auto& line : report.lines()) {
        const int p = line.nstr;
        const auto write = [&](const char* field, const db::Decimal& v) {
            report.write(line.pkey, field, v);
        };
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
            write("n1", value(cost * 11));
        }
    }
}

}  // namespace

void writeDemoPlannedCost(const std::filesystem::path& dataRoot, int year) {
    const auto members = consolidation::wholeTree(shell::systemDatabaseOf(dataRoot), dataRoot);
    db::Container system(shell::systemDatabaseOf(dataRoot), db::OpenMode::ReadOnly);
    std::map<std::string, std::vector<consolidation::OrgLink>> children;
    for (const auto& member : members) {
        const consolidation::OrgTree tree{.system = system,
                                          .root = dataRoot,
                                          .thisOrg = members.front().link.key,
                                          .currentOrg = member.link.key};
        children[member.link.key] = consolidation::OrgDirectory(tree).childrenOf(member.link.key);
    }
    // Children before their parents, so that each parent adds figures already there.
    for (auto m = members.rbegin(); m != members.rend(); ++m) {
        db::Container branch(shell::branchDatabaseOf(m->link.folder));
        const auto& subordinates = children[m->link.key];
        for (int quarter = 1; quarter <= 2; ++quarter) {
            PlannedCostReport report(branch, text::lastDayOfMonth({year, 3 * quarter, 1}),
                                     static_cast<int>(subordinates.size()));
            report.addFromBook();
            if (subordinates.empty())
                fillOwn(report, consolidation::demoShare(m->depth), quarter);
            else
                report.sumSubordinates(subordinates, 0);
            report.evaluate();
        }
    }
}

}  // namespace pelt::reports::branch
