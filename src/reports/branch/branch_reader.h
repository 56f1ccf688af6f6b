#pragma once
// Reading a subordinate's branch database: refused when it works in the reader's own folder, checked to
// exist and to hold `tables`, opened read-only, every statement in one read transaction; any failure is a
// ConsolidationError naming the organisation.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "framework/consolidation/org_links.h"
#include "platform/db/container.h"

namespace pelt::reports::branch {

void readBranchDatabase(const framework::consolidation::OrgLink& org, const std::filesystem::path& ownFile,
                        std::initializer_list<std::string_view> tables,
                        const std::function<void(db::Container&)>& read);

}  // namespace pelt::reports::branch
