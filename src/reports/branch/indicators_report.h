#pragma once
// The technical-economic indicators of one date: its lines are the value rows of tep_zvit joined to the
// live rows of the book tep_spr, in row-number order, each with the report facts of its book row a year
// before. Lines are created from the book, typed, pulled by the rules and computed by the book's
// formulas in five passes over the letter map below.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/consolidation/combine_rule.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/branch/letter_map.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

// The letter map: the computed columns in the order a row evaluates them, then the previous-year fact
// and share, which formulas read and nothing stores.
inline constexpr std::array<LetterColumn, 13> kIndicatorColumns = {{
    {"a", "sum_plan", "f_sum_plan"},
    {"b", "ppyt_vaga", "f_ppyt_vaga"},
    {"c", "sum_zvit", "f_sum_zvit"},
    {"d", "zpyt_vaga", "f_zpyt_vaga"},
    {"e", "vp_p", "f_vp_p"},
    {"f", "vp_a", "f_vp_a"},
    {"j", "vp_v", "f_vp_v"},
    {"h", "vr_p", "f_vr_p"},
    {"k", "vr_a", "f_vr_a"},
    {"l", "vr_v", "f_vr_v"},
    {"n", "zal", "f_zal"},
    {"x", "sum_fakt", ""},
    {"y", "fpyt_vaga", ""},
}};
// How the rows combine over organisations and over the dates of a period, by row number; any other row
// is added, and a value its book row computes by a formula (a share, productivity, the cost of a tonne)
// is computed again from the combined figures.
inline constexpr std::array<framework::consolidation::CombineRule<int>, 2> kIndicatorRows = {{
    {10, framework::consolidation::Combine::MeanOverDates},  // average headcount
    {21, framework::consolidation::Combine::WeightedBy, 4},  // price of a tonne, by commodity coal
}};

// The stored values: the first eleven columns of the map.
inline constexpr std::size_t kIndicatorValues = 11;

// The same day a year before; 29 February gives 28 February.
text::Date yearBefore(text::Date date);

struct IndicatorLine {
    int nstr = 0;
    std::string kod;
    std::string cname;
    std::string brand;  // the key of the coal brand, vid_marka_spr
    // Values in the letter map's order: the eleven stored, then the previous-year fact and share.
    std::array<db::Decimal, kIndicatorColumns.size()> values{};
    bool isSum = false;
    std::string pkey;
};

class IndicatorsReport : public LetterMapReport {
public:
    // Throws db::DbError when the branch database lacks tep_zvit or tep_spr.
    IndicatorsReport(db::Container& branch, text::Date date);

    std::vector<IndicatorLine> lines() const;
    // A line of the date for every live book row without one, in key order. Gives how many.
    int addFromBook() override;
    // The coal brand of the line with that key, vid_marka_spr; empty clears it.
    bool setBrand(std::string_view pkey, std::string_view brand);

    // Plan, report, their shares and the balance to `decimals`; the deviations stay.
    void round(int decimals) override;
    // All eleven stored values divided by 1000.
    void divideBy1000() override;
    // Plan, report and their shares set to 0.
    void setNull() override;

private:
    std::vector<db::Record> evaluationSet() const override;
    SumSteps sumSteps() const override;

    db::Table book_;
};

}  // namespace pelt::reports::branch
