#pragma once
// Reading another organisation's report database: opened read-only after a check that it exists, every
// statement in one read transaction; any failure is a ConsolidationError naming the organisation.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/consolidation/consolidation_error.h"
#include "framework/consolidation/org_links.h"
#include "platform/db/container.h"

namespace pelt::framework::consolidation {

// The organisation's report database opened read-only once it is known to exist.
std::unique_ptr<db::Container> openOrgReports(const OrgLink& org, std::string_view outcome = kNothingWritten);

// Runs `read` over the organisation's report database; `outcome` ends the message of a failure.
void readOrgReports(const OrgLink& org, const std::function<void(db::Container&)>& read,
                    std::string_view outcome = kNothingWritten);

// A table the organisation's database must hold; a ConsolidationError naming both when it does not.
void requireOrgTable(const OrgLink& org, const db::Container& reports, std::string_view table,
                     std::string_view outcome = kNothingWritten);

// The database of a subordinate that a family reads.
using SubordinateFile = std::function<std::filesystem::path(const OrgLink& org)>;

// Reads the database `fileOf` names of each of `subordinates` in their order, as readOrgReports reads it,
// each of `tables` required. A subordinate whose database is `ownFile` works in the reader's own folder: its
// rows are the reader's own, counted there once, and it is left out.
void readEachSubordinate(const std::vector<OrgLink>& subordinates, const std::filesystem::path& ownFile,
                         const SubordinateFile& fileOf, std::initializer_list<std::string_view> tables,
                         const std::function<void(const OrgLink& org, db::Container& data)>& read,
                         std::string_view outcome = kNothingWritten);

// readEachSubordinate over the subordinates' report databases, one that is `ownReportDb` left out.
void readSubordinateReports(const std::vector<OrgLink>& subordinates, const std::filesystem::path& ownReportDb,
                            std::initializer_list<std::string_view> tables,
                            const std::function<void(const OrgLink& org, db::Container& reports)>& read,
                            std::string_view outcome = kNothingWritten);

}  // namespace pelt::framework::consolidation
