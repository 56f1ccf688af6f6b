#pragma once
// Reading the subordinates' branch databases through the framework's subordinate reader: each checked to
// exist and to hold `tables`, opened read-only, every statement in one read transaction, any failure a
// ConsolidationError naming the organisation; one working in the reader's own folder is the reader's own
// and is left out.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "platform/db/container.h"

namespace pelt::reports::branch {

void readSubordinateBranches(
    const std::vector<framework::consolidation::OrgLink>& subordinates, const std::filesystem::path& ownFile,
    std::initializer_list<std::string_view> tables,
    const std::function<void(const framework::consolidation::OrgLink& org, db::Container& branch)>& read);

}  // namespace pelt::reports::branch
