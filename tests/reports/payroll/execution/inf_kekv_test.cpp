/*
 * Checks the arithmetic and the bookkeeping on the rows of the execution report: totals,
 * numbering, deletion, division by 1000, rounding and the text form of a period. Rows are written
 * with the fixture's row, changed by one call for a whole period and compared cell by cell. Where
 * it matters, a second report with the same start date stands beside the first, since a report is
 * picked out by both of its dates.
 */
#include "inf_fixture.h"

namespace pelt::reports::payroll::execution {
namespace {

using test::amt;

struct InfKekv : test::InfFixture {};

// Wages 100+20+30+40+10 = 200, charges 50 actual and 45 cash, planned 1000+370 = 1370.
const std::vector<std::pair<std::string, const char*>> kWorked = {
    {"n1", "1000"}, {"n2", "370"}, {"n5", "100"}, {"n6", "20"},  {"n7", "30"},
    {"n8", "40"},   {"n9", "10"},  {"n16", "50"}, {"n19", "45"}, {"n4", "999"}};

// n3 is n1 + n2, n4 the sum of the wages, n17 is n4 + n16 and n20 is n4 + n19; n21 and n22 are
// those two as percents of n3. With cash taken as actual, n16 overwrites n19, so 45 becomes 50. A
// plan of zero gives percents of zero instead of a division by it.
TEST_F(InfKekv, TheTotalsFollowTheColumnsWithAndWithoutCashEqualToActual) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, const char*>> cells;
        bool cashAsActual;
        std::map<std::string, const char*> expected;
    };
    const std::vector<Case> cases = {
        // A typed n4 of 999 is replaced; 250/1370*100 = 18.248..., 245/1370*100 = 17.883...
        {"worked",
         kWorked,
         false,
         {{"n3", "1370"},
          {"n4", "200"},
          {"n17", "250"},
          {"n18", "200"},
          {"n19", "45"},
          {"n20", "245"},
          {"n21", "18.25"},
          {"n22", "17.88"}}},
        {"cash as actual",
         kWorked,
         true,
         {{"n19", "50"}, {"n20", "250"}, {"n21", "18.25"}, {"n22", "18.25"}}},
        {"no plan",
         {{"n5", "10"}, {"n16", "5"}, {"n19", "7"}},
         false,
         {{"n3", "0"}, {"n21", "0"}, {"n22", "0"}}},
        // -30+10 = -20 wages, -20+5 = -15 actual, plan 100.
        {"negatives",
         {{"n1", "100"}, {"n5", "-30"}, {"n6", "10"}, {"n16", "5"}, {"n19", "-1"}},
         false,
         {{"n4", "-20"}, {"n17", "-15"}, {"n20", "-21"}, {"n21", "-15"}, {"n22", "-21"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t r = row(q1, c.cells);
        dosum(inf, q1, c.cashAsActual);
        expect(r, c.expected);
        // dosum works on the whole period, so the row is taken out before the next case adds its
        // own.
        inf.markDeleted(r);
    }
}

TEST_F(InfKekv, ReportsOfOneStartDateAreNumberedTogetherAndKeptApart) {
    const InfPeriod half{{2026, 1, 1}, {2026, 6, 30}};
    const std::int64_t a = row(q1, {{"n5", "10"}});
    const std::int64_t b = row(half, {{"n5", "20"}});
    const std::int64_t c = row(q1, {{"n5", "30"}});
    EXPECT_EQ(cell(a, "nstr"), amt("1"));
    EXPECT_EQ(cell(b, "nstr"), amt("2"));
    EXPECT_EQ(cell(c, "nstr"), amt("3"));
    // Another start date starts from 1; a marked row does not count.
    inf.markDeleted(c);
    EXPECT_EQ(cell(row(q1, {}), "nstr"), amt("3"));
    EXPECT_EQ(cell(row({{2026, 4, 1}, {2026, 6, 30}}, {}), "nstr"), amt("1"));

    dosum(inf, half, false);
    EXPECT_EQ(cell(a, "n4"), amt("0"));
    EXPECT_EQ(cell(b, "n4"), amt("20"));

    // The two rows are a and the one added after c was marked; c no longer counts.
    EXPECT_EQ(deleteReport(inf, q1), 2);
    EXPECT_TRUE(reportRows(inf, q1).empty());
    ASSERT_EQ(reportRows(inf, half).size(), 1u);
    EXPECT_EQ(periodLines(inf), (std::vector<std::string>{"01/01/2026-30/06/2026", "01/04/2026-30/06/2026"}));
}

TEST_F(InfKekv, RoundingAndDivisionTouchEveryCellOfThePeriodOnly) {
    const InfPeriod other{{2026, 1, 1}, {2026, 12, 31}};
    const std::int64_t r =
        row(q1, {{"n1", "1234567.50"}, {"n5", "-2500.49"}, {"n21", "-1"}, {"n22", "12.5"}});
    const std::int64_t kept = row(other, {{"n1", "1234.56"}});
    // Each division stores two decimals and the next one starts from them: 1234567.50 gives
    // 1234.57, then 1.23, and -2.50 gives -0.0025, stored as 0. The percent columns are divided as
    // well.
    divideReport(inf, q1);
    expect(r, {{"n1", "1234.57"}, {"n5", "-2.50"}, {"n21", "0"}, {"n22", "0.01"}});
    divideReport(inf, q1);
    expect(r, {{"n1", "1.23"}, {"n5", "0"}});
    roundReport(inf, q1, 0);
    expect(r, {{"n1", "1"}});
    expect(kept, {{"n1", "1234.56"}});
    // Rounding halves away from zero, -1 included.
    const std::int64_t s = row(q1, {{"n2", "-2.5"}, {"n3", "2.5"}, {"n4", "-1"}});
    roundReport(inf, q1, 0);
    expect(s, {{"n2", "-3"}, {"n3", "3"}, {"n4", "-1"}});
}

TEST_F(InfKekv, PeriodLinesReadBackAndBadLinesGiveNothing) {
    EXPECT_EQ(periodOfLine("01/01/2026-31/03/2026"), q1);
    // The end lies before the start and the pair still reads back unchanged, so the order of the
    // dates is not checked here.
    EXPECT_EQ(periodOfLine(periodLine({{2026, 5, 1}, {2026, 1, 31}})),
              (InfPeriod{{2026, 5, 1}, {2026, 1, 31}}));
    EXPECT_FALSE(periodOfLine(""));
    EXPECT_FALSE(periodOfLine("  /  /    -  /  /    "));
    EXPECT_EQ(periodText(q1), "з 01/01/2026 по 31/03/2026");
}

}  // namespace
}  // namespace pelt::reports::payroll::execution
