/*
 * Hands a report's subordinate organisations to the framework's reader, adding the rule that turns
 * an organisation's folder into its branch database.
 */
#include "reports/branch/branch_reader.h"

#include "framework/consolidation/subordinate_reader.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::branch {

namespace consolidation = framework::consolidation;

void readSubordinateBranches(
    const std::vector<consolidation::OrgLink>& subordinates, const std::filesystem::path& ownFile,
    std::initializer_list<std::string_view> tables,
    const std::function<void(const consolidation::OrgLink& org, db::Container& branch)>& read) {
    // Only the path rule is decided here; the other arguments pass through unchanged.
    consolidation::readEachSubordinate(
        subordinates, ownFile,
        [](const consolidation::OrgLink& org) { return shell::branchDatabaseOf(org.folder); }, tables, read);
}

}  // namespace pelt::reports::branch
