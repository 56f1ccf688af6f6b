#pragma once
// The dates of a branch report: the reports the launcher opens, each with its value table, the list of
// the dates its live rows carry and the deletion of a date.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

struct BranchReport {
    std::string_view window;
    std::string_view table;
    std::string_view caption;
};

// The six branch reports the launcher opens, each with the value table it keeps per date.
std::span<const BranchReport> branchReports();
// The report of that window and table, or nullopt for a pair that is not one of them.
std::optional<BranchReport> findBranchReport(std::string_view window, std::string_view table);

// The rows of one report date: the empty date picks the rows without a date.
db::Query rowsOfDate(text::Date date);

class ReportDates {
public:
    // Throws db::DbError when the branch database lacks the table.
    ReportDates(db::Container& branch, std::string_view table);

    // Each date of a live row once, newest first.
    std::vector<text::Date> dates() const;
    // Marks every live row of that date deleted, in one transaction; gives how many.
    std::int64_t removeDate(text::Date date);

private:
    db::Container& branch_;
    db::Table table_;
};

}  // namespace pelt::reports::branch
