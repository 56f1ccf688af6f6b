#pragma once
// The production-plan report of one date: its lines are the value rows of marka_plan_vuz joined to the
// live rows of the plan row book marka_plan, in the book's row-number order. Each line holds 58 value
// cells, the first block of the table; the second and third blocks are never shown, computed, summed or
// printed. Lines are created from the book, typed, computed by the book's formulas in five passes (-1 a
// number like any other) and summed over the subordinates with the weighted qualities; summing does not
// run the formulas.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/branch/letter_map.h"
#include "reports/branch/weighted_quality.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

// The letter map in column order: code, value cell, the book's formula field.
inline constexpr std::array<LetterColumn, 58> kPlanColumns = {{
    {"a", "f_pvg1_1", "pvg1_1"},    {"b", "f_pvg1_2", "pvg1_2"},    {"c", "f_pvg1_3", "pvg1_3"},
    {"d", "f_pvg1_4", "pvg1_4"},    {"e", "f_pvg1_5", "pvg1_5"},    {"f", "f_pvg1_6", "pvg1_6"},
    {"g", "f_pvg1_7", "pvg1_7"},    {"h", "f_pvg1_8", "pvg1_8"},    {"k", "f_pvg1_9", "pvg1_9"},
    {"l", "f_pvg1_10", "pvg1_10"},  {"m", "f_pvg1_11", "pvg1_11"},  {"n", "f_pvg1_12", "pvg1_12"},
    {"o", "f_pvg1_13", "pvg1_13"},  {"p", "f_pvg1_14", "pvg1_14"},  {"r", "f_pvg1_15", "pvg1_15"},
    {"s", "f_pvg1_16", "pvg1_16"},  {"t", "f_pvg1_17", "pvg1_17"},  {"u", "f_pvg1_18", "pvg1_18"},
    {"v", "f_pvg1_19", "pvg1_19"},  {"w", "f_pvg1_20", "pvg1_20"},  {"x", "f_pvg1_21", "pvg1_21"},
    {"y", "f_pvg1_22", "pvg1_22"},  {"z", "f_pvg1_23", "pvg1_23"},  {"aa", "f_pvg1_24", "pvg1_24"},
    {"ab", "f_pvg1_25", "pvg1_25"}, {"ac", "f_pvg1_26", "pvg1_26"}, {"ad", "f_per1_1", "per1_1"},
    {"ae", "f_per1_2", "per1_2"},   {"ba", "f_gtv1_1", "gtv1_1"},   {"bb", "f_gtv1_2", "gtv1_2"},
    {"bc", "f_gtv1_3", "gtv1_3"},   {"bd", "f_gtv1_4", "gtv1_4"},   {"be", "f_gtv1_5", "gtv1_5"},
    {"bf", "f_gtv1_6", "gtv1_6"},   {"bg", "f_gtv1_7", "gtv1_7"},   {"bj", "f_gtv1_8", "gtv1_8"},
    {"bh", "f_gtv1_9", "gtv1_9"},   {"bi", "f_gtv1_10", "gtv1_10"}, {"bk", "f_gtv1_11", "gtv1_11"},
    {"bl", "f_gtv1_12", "gtv1_12"}, {"bm", "f_gtv1_13", "gtv1_13"}, {"bn", "f_gtv1_14", "gtv1_14"},
    {"bo", "f_gtv1_15", "gtv1_15"}, {"bp", "f_gtv1_16", "gtv1_16"}, {"bq", "f_gtv1_17", "gtv1_17"},
    {"br", "f_gtv1_18", "gtv1_18"}, {"bt", "f_gtv1_19", "gtv1_19"}, {"bs", "f_gtv1_20", "gtv1_20"},
    {"bu", "f_gtv1_21", "gtv1_21"}, {"bv", "f_gtv1_22", "gtv1_22"}, {"bw", "f_gtv1_23", "gtv1_23"},
    {"bx", "f_gtv1_24", "gtv1_24"}, {"by", "f_gtv1_25", "gtv1_25"}, {"bz", "f_gtv1_26", "gtv1_26"},
    {"ca", "f_gtv1_27", "gtv1_27"}, {"cb", "f_gtv1_28", "gtv1_28"}, {"cc", "f_gtv1_29", "gtv1_29"},
    {"cd", "f_gtv1_30", "gtv1_30"},
}};
// Columns of the first page; the rest are the second page's.
inline constexpr std::size_t kPlanFirstPage = 28;

// How the plan's columns combine over organisations and over the dates of a period: ash, sulphur and
// moisture of each group are the means weighted by the group's volume; every other column is added.
inline constexpr std::array<framework::consolidation::CombineRule<std::string_view>, 30> kPlanCombine = {{
    {"f_pvg1_2", framework::consolidation::Combine::WeightedBy, "f_pvg1_1"},
    {"f_pvg1_3", framework::consolidation::Combine::WeightedBy, "f_pvg1_1"},
    {"f_pvg1_4", framework::consolidation::Combine::WeightedBy, "f_pvg1_1"},
    {"f_pvg1_6", framework::consolidation::Combine::WeightedBy, "f_pvg1_5"},
    {"f_pvg1_7", framework::consolidation::Combine::WeightedBy, "f_pvg1_5"},
    {"f_pvg1_8", framework::consolidation::Combine::WeightedBy, "f_pvg1_5"},
    {"f_pvg1_10", framework::consolidation::Combine::WeightedBy, "f_pvg1_9"},
    {"f_pvg1_11", framework::consolidation::Combine::WeightedBy, "f_pvg1_9"},
    {"f_pvg1_12", framework::consolidation::Combine::WeightedBy, "f_pvg1_9"},
    {"f_pvg1_16", framework::consolidation::Combine::WeightedBy, "f_pvg1_15"},
    {"f_pvg1_17", framework::consolidation::Combine::WeightedBy, "f_pvg1_15"},
    {"f_pvg1_18", framework::consolidation::Combine::WeightedBy, "f_pvg1_15"},
    {"f_pvg1_22", framework::consolidation::Combine::WeightedBy, "f_pvg1_21"},
    {"f_pvg1_23", framework::consolidation::Combine::WeightedBy, "f_pvg1_21"},
    {"f_pvg1_24", framework::consolidation::Combine::WeightedBy, "f_pvg1_21"},
    {"f_gtv1_2", framework::consolidation::Combine::WeightedBy, "f_gtv1_1"},
    {"f_gtv1_3", framework::consolidation::Combine::WeightedBy, "f_gtv1_1"},
    {"f_gtv1_4", framework::consolidation::Combine::WeightedBy, "f_gtv1_1"},
    {"f_gtv1_8", framework::consolidation::Combine::WeightedBy, "f_gtv1_7"},
    {"f_gtv1_9", framework::consolidation::Combine::WeightedBy, "f_gtv1_7"},
    {"f_gtv1_10", framework::consolidation::Combine::WeightedBy, "f_gtv1_7"},
    {"f_gtv1_14", framework::consolidation::Combine::WeightedBy, "f_gtv1_13"},
    {"f_gtv1_15", framework::consolidation::Combine::WeightedBy, "f_gtv1_13"},
    {"f_gtv1_16", framework::consolidation::Combine::WeightedBy, "f_gtv1_13"},
    {"f_gtv1_19", framework::consolidation::Combine::WeightedBy, "f_gtv1_20"},
    {"f_gtv1_21", framework::consolidation::Combine::WeightedBy, "f_gtv1_20"},
    {"f_gtv1_22", framework::consolidation::Combine::WeightedBy, "f_gtv1_20"},
    {"f_gtv1_26", framework::consolidation::Combine::WeightedBy, "f_gtv1_25"},
    {"f_gtv1_27", framework::consolidation::Combine::WeightedBy, "f_gtv1_25"},
    {"f_gtv1_28", framework::consolidation::Combine::WeightedBy, "f_gtv1_25"},
}};

// The weighted columns of kPlanCombine as quality and volume.
std::span<const QualityPair> planQualityPairs();

struct PlanLine {
    int nstr = 0;
    std::string cname;
    std::array<db::Decimal, kPlanColumns.size()> values{};
    bool isSum = false;
    std::string pkey;
};

class PlanReport : public LetterMapReport {
public:
    // Throws db::DbError when the branch database lacks marka_plan_vuz or marka_plan.
    PlanReport(db::Container& branch, text::Date date);

    std::vector<PlanLine> lines() const;
    // A line of the date, every cell 0, for every live book row without one, in key order. Gives how many.
    int addFromBook() override;
    bool evaluatesAfterSums() const override { return false; }

private:
    std::vector<db::Record> evaluationSet() const override;
    SumSteps sumSteps() const override;

    db::Table book_;
};

}  // namespace pelt::reports::branch
