/*
 * Collects the subordinates' rows of a report in memory for the merges and writes nothing. The
 * declaration passed as `read` is used both to build the query and to open each subordinate's
 * table, so one from readDeclWithout keeps a field out of both.
 */
#include "framework/annex/subordinate_rows.h"

#include <algorithm>

#include "framework/consolidation/subordinate_reader.h"
#include "platform/db/names.h"
#include "platform/db/table.h"

namespace pelt::framework::annex {

// Names are compared in lower case, so NOMER and nomer are one field; a name the table lacks
// leaves the list whole.
db::TableDecl readDeclWithout(const db::TableDecl& decl, const std::string& left) {
    db::TableDecl read{.name = decl.name, .fields = {}};
    for (const db::FieldDecl& field : decl.fields)
        if (db::lowerName(field.name) != db::lowerName(left)) read.fields.push_back(field);
    return read;
}

std::vector<SubordinateRows> readSubordinates(const consolidation::OrgTree& tree, const db::TableDecl& read,
                                              const report::ReportCondition& condition,
                                              const std::vector<std::string>& fields) {
    const consolidation::OrgDirectory directory(tree);
    std::vector<consolidation::OrgLink> subordinates = directory.childrenOf(tree.currentOrg);
    // Children A, B, C are read as C, B, A. Merges that append rows or stop at the first match
    // depend on this order.
    std::reverse(subordinates.begin(), subordinates.end());
    std::vector<SubordinateRows> taken;
    consolidation::readSubordinateReports(
        subordinates, directory.linkOf(tree.currentOrg).reportDb, {},
        [&](const consolidation::OrgLink& org, db::Container& container) {
            db::Query query = condition.toQuery(read);
            query.fields = fields;
            // Fetched inside the callback, where this subordinate's container is at hand.
            taken.push_back({org, db::Table(container, read).fetch(query)});
        });
    return taken;
}

}  // namespace pelt::framework::annex
