#pragma once
// Reading another organisation's report database: opened read-only after a check that it exists, every
// statement in one read transaction; any failure is a ConsolidationError naming the organisation.
#include <functional>
#include <memory>
#include <string_view>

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

}  // namespace pelt::framework::consolidation
