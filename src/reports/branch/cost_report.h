#pragma once
// The cost report of one date: its lines are the value rows of zatr_vuz in row-number order, each with
// its cost kind of zatr_spr and the kind's group of zatr_gr_spr (a line whose kind is missing keeps its
// values, with empty names and no formulas). Lines are created from the book, typed where the kind has
// a formula, pulled by the rules, computed in five passes, summed over the subordinates, rounded,
// divided by 1000 and zeroed.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/branch/letter_map.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

inline constexpr std::array<LetterColumn, 10> kCostColumns = {{
    {"a", "psum_all", "f_psum_all"},
    {"b", "psum_zmin", "f_psum_zmin"},
    {"c", "pproc_zmin", "f_pproc_zmin"},
    {"d", "psum_post", "f_psum_post"},
    {"e", "pproc_post", "f_pproc_post"},
    {"f", "fsum_all", "f_fsum_all"},
    {"j", "fsum_zmin", "f_fsum_zmin"},
    {"h", "fproc_zmin", "f_fproc_zmin"},
    {"k", "fsum_post", "f_fsum_post"},
    {"l", "fproc_post", "f_fproc_post"},
}};

// The section title of a group's `tp`; any other value, or no group, is the last section.
std::string_view costSection(std::optional<int> tp);

struct CostLine {
    std::string section;
    std::string group;
    std::string name;
    int nstr = 0;
    std::array<db::Decimal, kCostColumns.size()> values{};
    bool isSum = false;
    bool hasFormulas = false;  // its value cells may be typed
    std::string pkey;
};

class CostReport : public LetterMapReport {
public:
    // Throws db::DbError when the branch database lacks one of the cost tables.
    CostReport(db::Container& branch, text::Date date);

    std::vector<CostLine> lines() const;
    // A line of the date for every live cost kind without one, in stored order. Gives how many.
    int addFromBook() override;

private:
    std::vector<db::Record> evaluationSet() const override;

    db::Table book_;
    db::Table groups_;
};

}  // namespace pelt::reports::branch
