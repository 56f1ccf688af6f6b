#include "framework/annex/subordinate_rows.h"

#include "framework/consolidation/subordinate_reader.h"
#include "platform/db/names.h"
#include "platform/db/table.h"

namespace pelt::framework::annex {
namespace {

using consolidation::OrgLink;

std::vector<db::Record> rowsOf(const OrgLink& org, const db::TableDecl& read,
                               const report::ReportCondition& condition,
                               const std::vector<std::string>& fields) {
    std::vector<db::Record> rows;
    consolidation::readOrgReports(org, [&](db::Container& container) {
        db::Query query = condition.toQuery(read);
        query.fields = fields;
        rows = db::Table(container, read).fetch(query);
    });
    return rows;
}

}  // namespace

db::TableDecl readDeclWithout(const db::TableDecl& decl, const std::string& left) {
    db::TableDecl read{.name = decl.name, .fields = {}};
    for (const db::FieldDecl& field : decl.fields)
        if (db::lowerName(field.name) != db::lowerName(left)) read.fields.push_back(field);
    return read;
}

std::vector<SubordinateRows> readSubordinates(const consolidation::OrgTree& tree, const db::TableDecl& read,
                                              const report::ReportCondition& condition,
                                              const std::vector<std::string>& fields) {
    const std::vector<OrgLink> subordinates = consolidation::OrgDirectory(tree).addedChildrenOf(tree.currentOrg);
    std::vector<SubordinateRows> taken;
    for (auto it = subordinates.rbegin(); it != subordinates.rend(); ++it)
        taken.push_back({*it, rowsOf(*it, read, condition, fields)});
    return taken;
}

}  // namespace pelt::framework::annex
