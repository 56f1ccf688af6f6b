#pragma once
// The report tables one check run reads, found by name in any letter case and opened once per run.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table.h"

namespace pelt::framework::rules {

class ReportTables {
public:
    explicit ReportTables(db::Container& reports) : reports_(&reports) {}

    // nullptr when the database has no table of that name.
    const db::Table* find(std::string_view name);

private:
    db::Container* reports_;
    // The stored names, listed at the first look-up.
    std::vector<std::string> stored_;
    bool listed_ = false;
    std::map<std::string, std::unique_ptr<db::Table>, std::less<>> open_;
    // Each name asked for, as given, and what it found.
    std::map<std::string, const db::Table*, std::less<>> found_;
};

}  // namespace pelt::framework::rules
