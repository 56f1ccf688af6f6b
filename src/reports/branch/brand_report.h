#pragma once
// The production analysis by coal brand of one date: the rows of marka_vuz of the date whose brand row
// of marka_spr is live (the others are hidden and left alone, never deleted), computed by the brand rows'
// formulas over the letter map: five passes in ascending brand row number, columns in map order, each
// result rounded to two decimals in its cell at once, then one evaluation more writes the results back to
// the row of the brand key, and every row of the date takes its brand row's number. A formula may name a
// cell by its code and row number (a1) or with its column's set in front (lc1.a1).
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/formula/row_plan.h"
#include "reports/branch/letter_map.h"
#include "reports/branch/weighted_quality.h"

namespace pelt::reports::branch {

// The calendar quarter of the date, a year before: its first and last day.
struct DateRange {
    text::Date first;
    text::Date last;
};
DateRange quarterYearBefore(text::Date date);

// The plan of the report date; `passes` 0 makes the one evaluation of a printed period.
framework::formula::RowPlan brandPlan(int passes = 5);

// The 154 value fields in column-number order.
std::vector<std::string_view> brandValueFields();

// The 28 distinct previous-year inputs: the summed fact field and the input's name.
struct InputSum {
    std::string_view summed;
    std::string_view name;
};
std::span<const InputSum> brandInputSums();
// For each brand key of `book` (its rows by key), the 28 inputs' fields over the key's rows dated within
// `range`, combined as periodFigures says for the brand row's number, in the order of brandInputSums.
std::map<std::string, std::vector<db::Decimal>, std::less<>> previousYearFigures(
    const db::Table& report, DateRange range, const std::map<std::string, db::Record, std::less<>>& book);

// The quality columns of each group and side with the volume that weighs them.
std::span<const QualityPair> brandQualityPairs();

// An empty record of the evaluation set: nstr, pkey, cname, is_sum, the 154 values, the 28 inputs by their
// names and the 154 formulas ("@" and the value field).
db::Record brandSetRecord();
// The formulas once over `rows` in their order, each reading the cells as the rows came (no result is seen
// by another formula); `report` declares the values' decimals.
framework::formula::RunResult evaluateOnce(db::Table& report, std::vector<db::Record>& rows);

class BrandReport : public LetterMapReport {
public:
    // Throws db::DbError when the branch database lacks marka_vuz or marka_spr.
    BrandReport(db::Container& branch, text::Date date);

    // A row of the date for every live brand row without one, in row-number order, values 0 and is_sum
    // false. Gives how many.
    int addFromBook() override;
    // A row of the date belongs to the brand row of that key.
    bool hasLine(std::string_view brandKey) const;

    framework::formula::RunResult evaluate() override;

protected:
    // Rows of a hidden brand row take no part; in the quality rows ash, sulphur and moisture are weighted
    // by the volume of their group and side.
    SumSteps sumSteps() const override;
    // The rows as records: nstr, pkey, cname, is_sum, the 154 values, the 28 inputs and the formulas.
    std::vector<db::Record> evaluationSet() const override;

private:
    // A row of the date whose stored number is not its brand row's.
    struct Renumbered {
        std::int64_t recno;
        int nstr;
    };
    std::vector<db::Record> lines(std::vector<Renumbered>* renumbered) const;

    db::Table book_;
    // The formula texts read once for the runs of this report.
    framework::formula::ParsedFormulas parsed_;
};

}  // namespace pelt::reports::branch
