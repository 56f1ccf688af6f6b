#pragma once
// Cross-mark rules of one report table, read from the report catalogue vuz_info and the intervals
// of corr_for_x, and their placement into the report's rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::framework::report {

class CrossMarkRules {
public:
    CrossMarkRules() = default;
    // The intervals of the first vuz_info row whose c_tbl_name is `table` (trimmed, any case); none
    // when the catalogue has no such row.
    static CrossMarkRules load(const db::Table& vuzInfo, const db::Table& corrForX, std::string_view table);

    // do_corr_for_x_f: whether a rule covers the cell of `field` in row `nstr` for period kind `mk`.
    bool covers(std::string_view field, std::int64_t nstr, std::int64_t mk) const;
    bool empty() const { return intervals_.empty(); }

    struct Interval {
        std::string column = {};  // upper case
        std::int64_t from = 0;
        std::int64_t to = 0;
        std::int64_t period = -1;
    };

private:
    std::vector<Interval> intervals_;
};

// Writes the cross mark into every covered cell of the rows of `condition`; marks are only added.
// Gives the number of cells written.
int do_corr_for_x(db::Table& report, const ReportCondition& condition, const CrossMarkRules& rules,
                  std::int64_t mk);

}  // namespace pelt::framework::report
