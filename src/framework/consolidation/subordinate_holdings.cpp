#include "framework/consolidation/subordinate_holdings.h"

#include "framework/consolidation/subordinate_reader.h"
#include "platform/db/table.h"

namespace pelt::framework::consolidation {

bool anySubordinateHolds(const OrgTree& tree, const db::TableDecl& decl,
                         const report::ReportCondition& condition) {
    const OrgDirectory directory(tree);
    bool holds = false;
    readSubordinateReports(directory.childrenOf(tree.currentOrg), directory.linkOf(tree.currentOrg).reportDb,
                           {decl.name}, [&](const OrgLink&, db::Container& reports) {
                               if (!holds) holds = db::Table(reports, decl).count(condition.toQuery(decl)) > 0;
                           });
    return holds;
}

}  // namespace pelt::framework::consolidation
