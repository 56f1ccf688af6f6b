/*
 * Checks that consolidation adds the subordinates' amounts into the report of organisation A and
 * takes them out again. The rows are typed in first, then a form is opened over A's tables,
 * do_sum_uorg(0) adds and do_sum_uorg(1) subtracts, and the cells are read back from the tables.
 * The form's l_uorg_sum is compared after each call.
 */
#include <gtest/gtest.h>

#include "reports/payroll/pay_fixture.h"

namespace pelt::reports::payroll {
namespace {

using test::Cells;

class PayConsolidation : public ::testing::Test, protected test::PayTree {
protected:
    bool flagOf(const std::string& table) {
        const db::Table& t = tableOf("A", table);
        return framework::consolidation::is_uorg_sum(t, reportRows(test::kPayReport));
    }
};

TEST_F(PayConsolidation, Annex5AddsTheSubordinatesKeepingOwnCrossesAndTakesThemOutAgain) {
    row("A", "d_5", 1, {{"n1", 500}, {"n2", -1}});
    row("A", "d_5", 2, {{"n1", 3}, {"n2", 4}});
    row("A", "d_5", 10, {{"formula", "s1+s2"}});
    row("A1", "d_5", 1, {{"n1", -1}, {"n2", 70}});
    row("A1", "d_5", 2, {{"n1", 10}, {"n2", 20}});
    row("A2", "d_5", 2, {{"n1", 1}, {"n2", 2}});
    row("B", "d_5", 2, {{"n1", 1000}, {"n2", 1000}});  // not a subordinate of A

    PayForm& f = form("d_5");
    f.do_sum_uorg(0);
    // Row 2 gets 3+10+1 = 14 and 4+20+2 = 26. In row 1 the -1 of A1 leaves 500 alone, and A's own
    // -1 stays although A1 has 70. The total in row 10 counts that -1 as nothing, hence 26 and not
    // 25.
    EXPECT_EQ(cells("A", "d_5", {"n1", "n2"}),
              (Cells{{1, "500.00|-1.00"}, {2, "14.00|26.00"}, {10, "0.00|26.00"}}));
    EXPECT_TRUE(f.l_uorg_sum);
    EXPECT_TRUE(flagOf("d_5"));

    f.do_sum_uorg(1);
    EXPECT_EQ(cells("A", "d_5", {"n1", "n2"}),
              (Cells{{1, "500.00|-1.00"}, {2, "3.00|4.00"}, {10, "0.00|4.00"}}));
    EXPECT_FALSE(f.l_uorg_sum);
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(PayConsolidation, AnEmptyFirstFormReportTakesNothing) {
    row("A1", "d_5", 1, {{"n1", 5}});
    PayForm& f = form("d_5");
    f.do_sum_uorg(0);
    // Without rows of its own, A's Annex 5 gets none from A1, and the flag stays down.
    EXPECT_TRUE(cells("A", "d_5", {"n1"}).empty());
    EXPECT_FALSE(f.l_uorg_sum);
}

TEST_F(PayConsolidation, ABreakdownFillsAnEmptyReportFirstAndTakesTheFirstRowOfANumber) {
    bookRow("A", "dr_5_1_spr", {{"nstr", 1}, {"cname", "Премія"}});
    row("A1", "dr_5_1", 1, {{"n1", 10}, {"n4", 10}});
    row("A1", "dr_5_1", 1, {{"n1", 900}, {"n4", 900}});
    row("A2", "dr_5_1", 1, {{"n2", 5}, {"n4", 5}});
    PayForm& f = form("dr_5_1");
    f.do_sum_uorg(0);
    // Row 1 comes from the book, then takes 10 from A1 and 5 from A2, so n4 is 15. The 900 of A1's
    // second row 1 does not enter.
    EXPECT_EQ(cells("A", "dr_5_1", {"n1", "n2", "n4"}),
              (Cells{{1, "10.00|5.00|15.00"}, {999, "0.00|0.00|0.00"}}))
        << "no totalling runs around the consolidation";
    EXPECT_TRUE(f.l_uorg_sum);
    EXPECT_TRUE(messages->shown.empty()) << "the second row of a number is passed over silently";
}

}  // namespace
}  // namespace pelt::reports::payroll
