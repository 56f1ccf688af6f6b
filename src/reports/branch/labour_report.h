#pragma once
// The labour report of one date: its rows joined to the labour book by key and ordered by row code,
// values written back by row key, rows added from the book, deleted, rounded and divided, and the
// ratio rows (7 and 26 to 31) reckoned per thousand from their two rows in each column.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/consolidation/combine_rule.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

// The value fields in the order of the grid: own pair, then shafts, management, enrichment and others.
inline constexpr std::array<std::string_view, 10> kLabourValues = {
    "sum_plan",  "sum_fakt",  "sum_plan4", "sum_fakt4", "sum_plan1",
    "sum_fakt1", "sum_plan2", "sum_fakt2", "sum_plan3", "sum_fakt3"};

// How the rows combine over organisations and over the months of a print, by row number; any other row
// is added. A ratio row is its numerator row over its `weight` row, times 1000, reckoned again from their
// sums; a headcount row is added over organisations and averaged over the months.
std::span<const framework::consolidation::CombineRule<int>> labourRules();
// Row 15 comes from shafts only.
inline constexpr int kShaftsOnlyRow = 15;
// A ratio row of labourRules().
bool isRatioRow(int row);
// A headcount row of labourRules(), averaged over the months of a print.
bool isAveragedRow(int row);

// The position in kLabourValues of the plan of the pair an organisation of kind TYPE_ORG fills: 1 shafts,
// 2 management, 3 enrichment, any other value the other branches.
std::size_t kindPlanIndex(int typeOrg);
// TYPE_ORG as a number; text that is no whole number reads 0.
int typeOrgOf(std::string_view setting);

// numerator / denominator * 1000 with two decimals; 0 for a zero denominator.
db::Decimal perThousand(const db::Decimal& numerator, const db::Decimal& denominator);

struct LabourRow {
    int nstr = 0;  // 0 when the book row is missing
    std::string cname;
    std::string edizm;
    std::array<db::Decimal, 10> values{};
    bool isSum = false;
    std::string pkey;
};

class LabourReport {
public:
    // Throws db::DbError when the branch database lacks work_zvit or work_spr.
    LabourReport(db::Container& branch, text::Date date);

    text::Date date() const { return date_; }
    // The live rows of the date, ordered by row code.
    std::vector<LabourRow> rows() const;
    // Some row of the date carries the subordinates' values.
    bool anySummed() const;

    // A row of the date for every live book row without one, in row-code order; rows added to a report
    // holding the subordinates' values are marked as holding them. Gives how many.
    int addFromBook();
    // One value field of the row with that key; false when no live row of the date has it.
    bool write(std::string_view pkey, std::string_view field, const db::Decimal& value);
    // The fields the values are stored in.
    const db::TableDecl& valueFields() const { return report_.decl(); }
    bool removeRow(std::string_view pkey);
    std::int64_t removeAll();
    // Own plan and report values of the date to `decimals`; the kind columns stay.
    void round(int decimals);
    // All ten values of the date divided by 1000.
    void divideBy1000();

    db::Container& container() { return branch_; }

private:
    db::Query ofDate() const;

    db::Container& branch_;
    text::Date date_;
    db::Table report_;
    db::Table book_;
};

}  // namespace pelt::reports::branch
