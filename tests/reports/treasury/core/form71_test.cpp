/*
 * Runs form71Layout's totals and its opening carry-over against a database filled anew for each
 * scenario. Rows go in first, then a form of a chosen report type is made and DoSum or
 * carryOpening works on the stored table. The results are read back through the database as text
 * with two decimals, so the expected values are strings such as "8.00". An amount of -1 is a cross
 * mark, not a number to add.
 */
#include <gtest/gtest.h>

#include "treasury_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form71Layout;

struct Form71Db : TreasuryDb {
    Form71Db() { addTable(reports::treasury::form7km_1()); }
};

// windowType is the type of the form that is totalled and may differ from the types of the rows:
// the second case totals type 3 from rows of types 1 and 2.
struct TotalCase {
    const char* name;
    std::int64_t windowType;
    std::vector<Row> rows;
    std::vector<Cell> expected;
};

// Row 10 (code 0) over 2000 > 2200 > 2240, 2280 and 2800 > 2801, and 3000 > 3150.
std::vector<Row> lines() {
    // In f1, 2240 and 2280 give 3 + 5 = 8 for 2200; the typed 100 of 2800 makes 108 for 2000, and
    // the 11 of 3000 makes 119 for row 10. The 7 of 2801 enters none of these sums.
    return {{1, 10, 0},
            {1, 20, 2000},
            {1, 40, 2200},
            {1, 80, 2240, {{"f1", "3"}, {"f6", "-1"}}},
            {1, 110, 2280, {{"f1", "5"}, {"f6", "2"}}},
            {1, 140, 2800, {{"f1", "100"}}},
            {1, 141, 2801, {{"f1", "7"}}},
            {1, 150, 3000},
            {1, 180, 3150, {{"f1", "11"}}}};
}

const std::vector<TotalCase>& totalCases() {
    // In the type 3 case f2r becomes 1 + 2 + 4 = 7, replacing the stored 1000.
    static const std::vector<TotalCase> cases = {
        {"row 10 counts codes 2240, 2280 and 3150 once; the 2800 row keeps what was typed",
         1,
         lines(),
         {{1, 40, "f1", "8.00"},
          {1, 20, "f1", "108.00"},
          {1, 150, "f1", "11.00"},
          {1, 140, "f1", "100.00"},
          {1, 10, "f1", "119.00"},
          {1, 10, "f6", "2.00"},
          {1, 80, "f6", "-1.00"}}},
        {"type 3 takes the general and special funds of its KPK with both recipients flags",
         3,
         {{3, 50, 2210, {{"f1", "-1"}, {"f2r", "1000"}}},
          {1, 50, 2210, {{"f1", "10"}, {"f2r", "1"}}},
          {2, 50, 2210, {{"f2r", "2"}}},
          {1, 50, 2210, {{"f2r", "4"}}, kKpk, true},  // the other recipients flag
          {7, 50, 2210, {{"f2r", "40"}}},             // a budget type other than the general fund
          {2, 50, 2210, {{"f2r", "400"}}, 1011020},   // another KPK
          {2, 60, 2220, {{"f5", "-1"}}},              // a crossed source counts as 0
          {3, 60, 2220, {{"f5", "8"}}}},
         {{3, 50, "f1", "-1.00"}, {3, 50, "f2r", "7.00"}, {3, 60, "f5", "0.00"}}},
    };
    return cases;
}

TEST(Form71Totals, TotalsByReportType) {
    for (const TotalCase& c : totalCases()) {
        SCOPED_TRACE(c.name);
        Form71Db db;
        db.add(form71Layout(), c.rows);
        db.form(form71Layout(), c.windowType)->DoSum();
        for (const Cell& e : c.expected)
            EXPECT_EQ(db.cell(form71Layout(), e), e.value) << e.nstr << " " << e.field << " type " << e.type;
        // A second total changes nothing.
        db.form(form71Layout(), c.windowType)->DoSum();
        for (const Cell& e : c.expected) EXPECT_EQ(db.cell(form71Layout(), e), e.value) << "again " << e.nstr;
    }
}

// Last year's 31 December report: the annual one, else the quarterly one, else the monthly one, never
// their sum.
TEST(Form71CarryOver, TakesOneOfLastYearsYearEndReports) {
    constexpr text::Date kLastYear{2009, 12, 31};
    Form71Db db;
    db.add(form71Layout(), {{1, 50, 2210, {{"f1", "1"}, {"f3", "-1"}}}, {1, 60, 2220, {{"f1", "8"}}}});
    auto f = db.form(form71Layout(), 1);
    // With no report of last year's end stored, nothing is carried and the call returns false.
    EXPECT_FALSE(reports::treasury::carryOpening(*f, *form71Layout().carryOver));
    db.add(form71Layout(), {{1, 50, 2210, {{"f2r", "100"}, {"f4r", "7"}}}}, kLastYear, 2);
    // This report is stored after the monthly one, yet its 5 must win over 100, and not add up to
    // 105.
    db.add(form71Layout(), {{1, 50, 2210, {{"f2r", "5"}, {"f4r", "2"}}}, {1, 60, 2220, {{"f2r", "-1"}}}},
           kLastYear, 1);
    EXPECT_TRUE(reports::treasury::carryOpening(*f, *form71Layout().carryOver));
    EXPECT_EQ(db.cell(form71Layout(), {1, 50, "f1", ""}), "5.00");
    EXPECT_EQ(db.cell(form71Layout(), {1, 50, "f3", ""}), "-1.00");  // crossed cells stay
    // The cross mark in last year's f2r replaces the 8 in f1.
    EXPECT_EQ(db.cell(form71Layout(), {1, 60, "f1", ""}), "-1.00");

    db.add(form71Layout(), {{1, 50, 2210, {{"f2r", "40"}}}}, kLastYear, 3);
    EXPECT_TRUE(reports::treasury::carryOpening(*f, *form71Layout().carryOver));
    EXPECT_EQ(db.cell(form71Layout(), {1, 50, "f1", ""}), "40.00");
    EXPECT_EQ(db.cell(form71Layout(), {1, 60, "f1", ""}), "-1.00");  // the annual report lacks row 60
}

}  // namespace
}  // namespace pelt::test
