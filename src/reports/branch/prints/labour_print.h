#pragma once
// The period print of the labour report: the rows of the organisation's reports dated within the period,
// one column pair per subordinate (or the organisation's own when it has none), the total over all
// columns, the four kind groups and their sum, the rows combining as labourRules() declares: the headcount
// rows are averaged over the months into the whole-number companions; the ratio rows are the period sum of
// their numerator over the average of their denominator per month, times 1000.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/decimal.h"

namespace pelt::reports::branch {

// Plan and report values by row code.
using RowSums = std::map<int, std::pair<db::Decimal, db::Decimal>>;

struct PrintLine {
    int nstr = 0;
    std::string cname;
    std::string edizm;
    std::string num;
};

struct PrintColumn {
    std::string name;
    int kind = 0;  // TYPE_ORG
    RowSums sums;  // over the period
};

// Plan, report and their whole-number averaged companions.
struct PrintPair {
    db::Decimal plan;
    db::Decimal fakt;
    db::Decimal avgPlan;
    db::Decimal avgFakt;

    bool isZero() const;
};

// The groups by kind: shafts (1), management (2), enrichment (3), other branches (any other kind).
inline constexpr std::size_t kPrintGroups = 4;

struct PrintRow {
    PrintLine line;
    std::vector<PrintPair> columns;
    PrintPair al;  // every column
    std::array<PrintPair, kPrintGroups> groups;
    PrintPair all;  // the four groups
};

struct LabourPrint {
    std::vector<PrintRow> rows;
    std::vector<std::string> columnNames;
    std::vector<int> columnKinds;
};

// `lines`: the row codes of the organisation's reports in the period with their book's texts, by row code.
// `alone`: the organisation has no subordinates and `columns` holds its own sums only.
LabourPrint buildLabourPrint(const std::vector<PrintLine>& lines, const std::vector<PrintColumn>& columns,
                             bool alone, int months);
// Leaves out the rows whose groups, `all` and columns are all zero (the total over the columns is no part
// of the test).
void dropEmptyRows(LabourPrint& print);

// One sheet of organisation columns: how many pairs it holds (the total pair included), the first column
// shown, whether the organisation carries a total pair and whether this sheet ends the report.
struct LabourSheet {
    std::string name;
    int pairs;
    int firstColumn;
    bool total;
    bool last;
};
// Sheets of at most 7 pairs for `columns` organisation columns, the total pair last on the last sheet;
// one sheet of the organisation's own pair when it prints alone.
std::vector<LabourSheet> labourSheets(int columns, bool alone);

}  // namespace pelt::reports::branch
