/*
 * Opens the databases of other organisations and hands them to a callback, turning database errors
 * into failures that name the organisation. readSubordinateReports goes through
 * readEachSubordinate, which picks the subordinates to read and calls readOrgReports for one after
 * another. Each database is open only while its own callback runs, so the callback must not keep
 * references into it.
 */
#include "framework/consolidation/subordinate_reader.h"

#include <filesystem>

#include <fmt/format.h>

#include "platform/db/db_error.h"
#include "platform/db/transaction.h"

namespace pelt::framework::consolidation {

namespace {

// Both paths of the handler end in failFor, which throws, so a caller gets an open container or an
// exception and never a null pointer.
std::unique_ptr<db::Container> openAs(const OrgLink& org, db::OpenMode mode, std::string_view outcome) {
    try {
        return std::make_unique<db::Container>(org.reportDb, mode);
    } catch (const db::DbError& e) {
        // A missing file is looked for once the opening failed, not before every opening.
        if (!std::filesystem::exists(org.reportDb))
            failFor(org, fmt::format("не знайдено базу даних звітів «{}»", org.reportDb.string()), outcome);
        failFor(org, e.what(), outcome);
    }
}

}  // namespace

std::unique_ptr<db::Container> openOrgReports(const OrgLink& org, std::string_view outcome) {
    return openAs(org, db::OpenMode::ReadOnly, outcome);
}

void readOrgReports(const OrgLink& org, const std::function<void(db::Container&)>& read,
                    std::string_view outcome) {
    // Read once: a damaged file or table fails in the reading, which names the organisation.
    const std::unique_ptr<db::Container> container = openAs(org, db::OpenMode::ReadSource, outcome);
    // The try covers the start of the transaction, the callback and the commit, so a DbError the
    // callback lets out is also reported under this organisation. Exceptions of other types pass
    // through unchanged.
    try {
        db::Transaction reading(*container);  // one read lock for all the statements
        read(*container);
        reading.commit();
    } catch (const db::DbError& e) {
        failFor(org, e.what(), outcome);
    }
}

void readEachSubordinate(const std::vector<OrgLink>& subordinates, const std::filesystem::path& ownFile,
                         const SubordinateFile& fileOf, std::initializer_list<std::string_view> tables,
                         const std::function<void(const OrgLink& org, db::Container& data)>& read,
                         std::string_view outcome) {
    const std::vector<OrgLink> added = addedChildren(subordinates, ownFile, fileOf);
    // Checked for the whole list before the first database is read, so a failure here comes before
    // any callback has run.
    requireOwnDatabases(added, fileOf, outcome);
    for (const OrgLink& org : added) {
        // readOrgReports opens reportDb, so a copy of the link carries the file chosen by fileOf,
        // while the callback still gets the organisation's original link.
        OrgLink source = org;
        source.reportDb = fileOf(org);
        readOrgReports(
            source,
            [&](db::Container& data) {
                // Tables are checked in the same transaction as the reading and before the
                // callback. A missing one ends the whole loop, though earlier subordinates have
                // already been passed to the callback.
                for (const std::string_view table : tables) requireOrgTable(org, data, table, outcome);
                read(org, data);
            },
            outcome);
    }
}

void readSubordinateReports(const std::vector<OrgLink>& subordinates, const std::filesystem::path& ownReportDb,
                            std::initializer_list<std::string_view> tables,
                            const std::function<void(const OrgLink& org, db::Container& reports)>& read,
                            std::string_view outcome) {
    readEachSubordinate(
        subordinates, ownReportDb, [](const OrgLink& org) { return org.reportDb; }, tables, read, outcome);
}

void requireOrgTable(const OrgLink& org, const db::Container& reports, std::string_view table,
                     std::string_view outcome) {
    if (!reports.hasTable(table)) failFor(org, fmt::format("немає таблиці звіту «{}»", table), outcome);
}

}  // namespace pelt::framework::consolidation
