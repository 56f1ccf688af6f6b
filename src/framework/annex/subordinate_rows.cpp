#include "framework/annex/subordinate_rows.h"

#include <filesystem>

#include <fmt/format.h>

#include "framework/consolidation/consolidation_error.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"

namespace pelt::framework::annex {
namespace {

using consolidation::failFor;
using consolidation::OrgLink;

std::vector<db::Record> rowsOf(const OrgLink& org, const db::TableDecl& read,
                               const report::ReportCondition& condition) {
    if (!std::filesystem::exists(org.reportDb))
        failFor(org, fmt::format("не знайдено базу даних звітів «{}»", org.reportDb.string()));
    try {
        db::Container container(org.reportDb, db::OpenMode::ReadOnly);
        db::Transaction reading(container);
        if (!container.hasTable(read.name)) failFor(org, fmt::format("немає таблиці звіту «{}»", read.name));
        std::vector<db::Record> rows = db::Table(container, read).fetch(condition.toQuery(read));
        reading.commit();
        return rows;
    } catch (const db::DbError& e) {
        failFor(org, e.what());
    }
}

}  // namespace

std::vector<SubordinateRows> readSubordinates(const consolidation::OrgTree& tree, const db::TableDecl& read,
                                              const report::ReportCondition& condition) {
    const std::vector<OrgLink> subordinates = consolidation::OrgDirectory(tree).childrenOf(tree.currentOrg);
    std::vector<SubordinateRows> taken;
    for (auto it = subordinates.rbegin(); it != subordinates.rend(); ++it)
        taken.push_back({*it, rowsOf(*it, read, condition)});
    return taken;
}

}  // namespace pelt::framework::annex
