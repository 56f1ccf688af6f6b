#include "framework/consolidation/subordinate_reader.h"

#include <filesystem>

#include <fmt/format.h>

#include "platform/db/db_error.h"
#include "platform/db/transaction.h"

namespace pelt::framework::consolidation {

std::unique_ptr<db::Container> openOrgReports(const OrgLink& org, std::string_view outcome) {
    if (!std::filesystem::exists(org.reportDb))
        failFor(org, fmt::format("не знайдено базу даних звітів «{}»", org.reportDb.string()), outcome);
    try {
        return std::make_unique<db::Container>(org.reportDb, db::OpenMode::ReadOnly);
    } catch (const db::DbError& e) {
        failFor(org, e.what(), outcome);
    }
}

void readOrgReports(const OrgLink& org, const std::function<void(db::Container&)>& read,
                    std::string_view outcome) {
    const std::unique_ptr<db::Container> container = openOrgReports(org, outcome);
    try {
        db::Transaction reading(*container);  // one read lock for all the statements
        read(*container);
        reading.commit();
    } catch (const db::DbError& e) {
        failFor(org, e.what(), outcome);
    }
}

void requireOrgTable(const OrgLink& org, const db::Container& reports, std::string_view table,
                     std::string_view outcome) {
    if (!reports.hasTable(table)) failFor(org, fmt::format("немає таблиці звіту «{}»", table), outcome);
}

}  // namespace pelt::framework::consolidation
