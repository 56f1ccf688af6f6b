/*
 * Checks how period totals by row code become printed columns, group pairs and grand totals, using
 * values in memory and no database. A test lists the rows of the print, describes the columns by
 * name, kind and summed values, passes them with the number of months to buildLabourPrint and
 * looks the results up by row code. Headcounts are averaged over the months, and ratio rows are
 * reckoned anew for columns, groups and totals instead of being added up. The last tests cover
 * dropping empty rows and dividing the columns into sheets.
 */
#include "reports/branch/prints/labour_print.h"

#include <gtest/gtest.h>

namespace pelt::reports::branch {
namespace {

// The text must be a valid decimal, because the parse result is dereferenced at once.
db::Decimal d(const char* text) { return *db::Decimal::parse(text); }

// Fixes which rows the print has: a code left out here gets no row, even if a column brings values
// for it.
std::vector<PrintLine> lines(std::initializer_list<int> codes) {
    std::vector<PrintLine> out;
    for (int c : codes) out.push_back({.nstr = c, .cname = "Рядок " + std::to_string(c)});
    return out;
}

// Returns a reference into `print`, which must therefore outlive the result. A missing code
// throws, as there is no row to refer to.
const PrintRow& row(const LabourPrint& print, int code) {
    for (const auto& r : print.rows)
        if (r.line.nstr == code) return r;
    throw std::runtime_error("no row");
}

TEST(LabourPrint, AQuarterAveragesHeadcountsAndReckonsTheRatioOverTheAverage) {
    // Row 15 of three months: 300, 303 and 306; row 6 totals 2727 over them.
    const PrintColumn shaft{"Шахта", 1, {{6, {d("2727"), d("2700")}}, {15, {d("909"), d("900")}}}};
    const auto print = buildLabourPrint(lines({6, 7, 15}), {shaft}, false, 3);
    // The average 909 / 3 goes to `avgPlan`, and the plain `plan` of a headcount row stays 0 so
    // that the sum isn't shown as well.
    EXPECT_EQ(row(print, 15).columns[0].avgPlan, d("303"));
    EXPECT_EQ(row(print, 15).columns[0].plan, d("0"));
    EXPECT_EQ(row(print, 6).columns[0].plan, d("2727"));
    EXPECT_EQ(row(print, 7).columns[0].plan, d("3000"));
    EXPECT_EQ(row(print, 7).columns[0].fakt, d("3000"));  // 2700 / 300 / 3
    // One shaft is the whole of its group and of both totals, so the three pairs must agree with
    // the column. The second group has no column and stays zero.
    for (const PrintPair* p : {&row(print, 7).al, &row(print, 7).groups[0], &row(print, 7).all})
        EXPECT_EQ(p->plan, d("3000"));
    EXPECT_EQ(row(print, 15).all.avgPlan, d("303"));
    EXPECT_TRUE(row(print, 7).groups[1].isZero());
}

TEST(LabourPrint, FourMonthsAcrossTheYearEnd) {
    const PrintColumn own{"Шахта", 0, {{6, {d("1000"), d("0")}}, {15, {d("400"), d("0")}}}};
    // With the third argument true, a column of kind 0 keeps its row 15: 400 / 4 = 100. With
    // false, as in the next test, it loses it.
    const auto print = buildLabourPrint(lines({6, 7, 15}), {own}, true, 4);
    EXPECT_EQ(row(print, 15).columns[0].avgPlan, d("100"));
    EXPECT_EQ(row(print, 7).columns[0].plan, d("2500"));  // 1000 / 100 / 4 * 1000
    EXPECT_EQ(row(print, 7).al.plan, d("2500"));
    EXPECT_EQ(row(print, 7).groups[3].plan, d("2500"));  // without TYPE_ORG: the other branches
    EXPECT_EQ(row(print, 7).all.plan, d("2500"));
}

TEST(LabourPrint, KindZeroLosesRowFifteenAndCountsInTheOtherBranches) {
    const PrintColumn shaft{"Шахта", 1, {{6, {d("300"), d("0")}}, {15, {d("30"), d("0")}}}};
    const PrintColumn other{"Склад", 0, {{6, {d("100"), d("0")}}, {15, {d("10"), d("0")}}}};
    const auto print = buildLabourPrint(lines({6, 7, 15}), {shaft, other}, false, 1);
    EXPECT_EQ(row(print, 7).columns[0].plan, d("10000"));
    EXPECT_TRUE(row(print, 15).columns[1].isZero());
    // Without a headcount the ratio is 0, not a division by zero.
    EXPECT_EQ(row(print, 7).columns[1].plan, d("0"));
    EXPECT_EQ(row(print, 6).al.plan, d("400"));
    // The fund of both columns, 300 + 100, is set against the shaft's headcount alone, since the
    // other column's 10 people were dropped before the totals.
    EXPECT_EQ(row(print, 7).al.plan, d("13333.33"));  // 400 / 30
    EXPECT_EQ(row(print, 6).groups[3].plan, d("100"));
    EXPECT_EQ(row(print, 6).all.plan, d("400"));
    EXPECT_EQ(row(print, 7).all.plan, d("13333.33"));
}

TEST(LabourPrint, TheTotalReckonsEveryRatioRowFromTheSummedRows) {
    const PrintColumn shaft{"Шахта",
                            1,
                            {{6, {d("100"), d("0")}},
                             {15, {d("10"), d("0")}},
                             {33, {d("1000"), d("0")}},
                             {10, {d("10"), d("0")}}}};
    const PrintColumn office{"Апарат",
                             2,
                             {{6, {d("100"), d("0")}},
                              {15, {d("20"), d("0")}},
                              {33, {d("500"), d("0")}},
                              {10, {d("10"), d("0")}}}};
    // Rows 7 and 26 are asked for but supplied by neither column: row 7 comes from rows 6 and 15,
    // row 26 from rows 33 and 10, for instance 1000 / 10 x 1000 = 100000.
    const auto print = buildLabourPrint(lines({6, 7, 10, 15, 26, 33}), {shaft, office}, false, 1);
    EXPECT_EQ(row(print, 7).groups[0].plan, d("10000"));
    EXPECT_EQ(row(print, 7).groups[1].plan, d("5000"));
    // Adding the two groups would give 15000; the total divides the summed fund by the summed
    // headcount instead.
    EXPECT_EQ(row(print, 7).all.plan, d("6666.67"));  // 200 / 30
    EXPECT_EQ(row(print, 26).groups[0].plan, d("100000"));
    EXPECT_EQ(row(print, 26).groups[1].plan, d("50000"));
    EXPECT_EQ(row(print, 26).all.plan, d("75000"));  // 1500 / 20
    EXPECT_EQ(row(print, 7).al.plan, d("6666.67"));  // 200 / 30
}

// A quarter of a shaft and a management office: the fund 7 000 + 3 836 thousand over the average headcount
// 200 + 98 gives 10 836 000 / (3 x 298), not the sum of the groups' 11 666.67 and 13 047.62.
TEST(LabourPrint, RowSevenOfTheTotalIsTheSummedFundOverTheSummedHeadcount) {
    const PrintColumn shaft{"Шахта", 1, {{6, {d("7000"), d("0")}}, {15, {d("600"), d("0")}}}};
    const PrintColumn office{"Апарат", 2, {{6, {d("3836"), d("0")}}, {15, {d("294"), d("0")}}}};
    // The columns are swapped on the second pass: groups are picked by kind, not by position, so
    // the figures must not move.
    for (const auto& columns : {std::vector{shaft, office}, std::vector{office, shaft}}) {
        const auto print = buildLabourPrint(lines({6, 7, 15}), columns, false, 3);
        EXPECT_EQ(row(print, 7).groups[0].plan, d("11666.67"));
        EXPECT_EQ(row(print, 7).groups[1].plan, d("13047.62"));
        EXPECT_EQ(row(print, 15).all.avgPlan, d("298"));
        EXPECT_EQ(row(print, 7).all.plan, d("12120.81"));
        EXPECT_EQ(row(print, 7).al.plan, d("12120.81"));
    }
}

TEST(LabourPrint, RowsOfTheSubordinatesThatThePrintLacksAreDroppedAndEmptyRowsGoOnRequest) {
    // Row 99 is not among the printed lines and disappears, while row 9 is printed without values
    // and stays until dropEmptyRows takes it out.
    const PrintColumn shaft{"Шахта", 1, {{6, {d("5"), d("0")}}, {99, {d("7"), d("7")}}}};
    auto print = buildLabourPrint(lines({6, 9}), {shaft}, false, 1);
    ASSERT_EQ(print.rows.size(), 2u);
    dropEmptyRows(print);
    ASSERT_EQ(print.rows.size(), 1u);
    EXPECT_EQ(print.rows[0].line.nstr, 6);
}

TEST(LabourPrint, SheetsHoldSevenPairsWithTheTotalLast) {
    struct Case {
        int columns;
        bool alone;
        std::vector<std::tuple<int, int, bool>> sheets;  // pairs, first column, last
    };
    // Seven columns are the special case: with the total they make eight pairs and still go on one
    // sheet. From eight on, a sheet takes seven pairs, so 8 columns give 7 and then 1 plus the
    // total. With 14 the total is left alone on a third sheet, whose first column is 15, one past
    // the last.
    for (const auto& c : std::vector<Case>{
             {1, true, {{1, 1, true}}},
             {7, false, {{8, 1, true}}},
             {8, false, {{7, 1, false}, {2, 8, true}}},
             {13, false, {{7, 1, false}, {7, 8, true}}},
             {14, false, {{7, 1, false}, {7, 8, false}, {1, 15, true}}},
         }) {
        const auto sheets = labourSheets(c.columns, c.alone);
        // Must be an ASSERT, because the loop below indexes the expected list by the actual number
        // of sheets.
        ASSERT_EQ(sheets.size(), c.sheets.size()) << c.columns;
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            EXPECT_EQ(sheets[i].name, std::to_string(i + 1));
            EXPECT_EQ(sheets[i].pairs, std::get<0>(c.sheets[i])) << c.columns;
            EXPECT_EQ(sheets[i].firstColumn, std::get<1>(c.sheets[i])) << c.columns;
            EXPECT_EQ(sheets[i].last, std::get<2>(c.sheets[i])) << c.columns;
            // The flag tells whether the print has a total at all, so it is the same on sheets
            // that don't carry the total; `last` marks the one that does.
            EXPECT_EQ(sheets[i].total, !c.alone);
        }
    }
}

}  // namespace
}  // namespace pelt::reports::branch
