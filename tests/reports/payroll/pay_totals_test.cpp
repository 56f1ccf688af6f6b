/*
 * Checks how the payroll forms total their rows. Each test stores rows for organisation A, runs a
 * form's sum button or a single pass, and reads the cells back as two-decimal text. A value of -1
 * is a crossed-out cell, which adds nothing to a sum. Rows have to be stored before the button
 * runs, since totals are computed from what the tables hold.
 */
#include <gtest/gtest.h>

#include "reports/payroll/pay_fixture.h"

namespace pelt::reports::payroll {
namespace {

using test::Cells;

class PayTotals : public ::testing::Test, protected test::PayTree {};

TEST_F(PayTotals, Annex5SumsEachNamedRowOnceAndCrossesCountZero) {
    row("A", "d_5", 1, {{"n1", 2}, {"n2", 100}});
    row("A", "d_5", 2, {{"n1", 3}, {"n2", -1}});
    row("A", "d_5", 3, {{"n1", -1}, {"n2", 50}});
    // Column 3 from form1 only, column 4 from formula only.
    row("A", "d_5", 10, {{"form1", "s1+s1+s3"}, {"formula", "s1+s2+s3+s77"}, {"n1", 9}, {"n2", 9}});
    // Row 77 does not exist and counts as zero, so n2 falls from 9 to 0.00, while n1 has no form1
    // and keeps its 4.
    row("A", "d_5", 11, {{"formula", "s77"}, {"n1", 4}, {"n2", 9}});
    // A crossed target stays crossed: form1 would give 2 from row 1, yet n1 remains -1.00.
    row("A", "d_5", 12, {{"form1", "s1"}, {"n1", -1}, {"n2", 6}});

    form("d_5").sumButton();
    // Row 10 gets 2 + 0 = 2 in n1, with s1 taken once and crossed row 3 as zero, and 100 + 0 + 50
    // + 0 = 150 in n2.
    EXPECT_EQ(cells("A", "d_5", {"n1", "n2"}), (Cells{{1, "2.00|100.00"},
                                                      {2, "3.00|-1.00"},
                                                      {3, "-1.00|50.00"},
                                                      {10, "2.00|150.00"},
                                                      {11, "4.00|0.00"},
                                                      {12, "-1.00|6.00"}}));
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(PayTotals, OnePassSeesLaterRowsAsStoredAndTheSumButtonSettlesThem) {
    row("A", "d_5", 10, {{"formula", "s20"}, {"n2", 1}});
    row("A", "d_5", 20, {{"formula", "s30"}, {"n2", 2}});
    row("A", "d_5", 30, {{"n2", 7}});
    PayForm& f = form("d_5");
    // The pass goes up the row numbers: row 10 reads row 20 while it still holds 2, then row 20
    // takes 7 from row 30.
    f.evaluate(1);
    EXPECT_EQ(cells("A", "d_5", {"n2"}), (Cells{{10, "2.00"}, {20, "7.00"}, {30, "7.00"}}));
    f.sumButton();
    EXPECT_EQ(cells("A", "d_5", {"n2"}), (Cells{{10, "7.00"}, {20, "7.00"}, {30, "7.00"}}));
}

TEST_F(PayTotals, AFormulaOfAnotherFormLeavesItsRowAndIsListed) {
    row("A", "d_5", 1, {{"n2", 5}});
    row("A", "d_5", 2, {{"n2", 3}});
    // Row 10 keeps 42 instead of becoming 5 - 3 = 2, and row 11 is still totalled after it.
    row("A", "d_5", 10, {{"formula", "s1-s2"}, {"n2", 42}});
    row("A", "d_5", 11, {{"formula", "s1+s2"}});
    form("d_5").sumButton();
    EXPECT_EQ(cells("A", "d_5", {"n2"}), (Cells{{1, "5.00"}, {2, "3.00"}, {10, "42.00"}, {11, "8.00"}}));
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_NE(messages->shown[0].text.find("рядок 10, «s1-s2»"), std::string::npos)
        << messages->shown[0].text;
}

TEST_F(PayTotals, Annex51TotalsItsCategoriesAfterTheFormulas) {
    PayForm& f = form("d_5_1");
    for (std::int64_t n : {1, 2, 3, 15}) bookRow("A", "d_5_1_spr", {{"nstr", n}, {"cname", "Рядок"}});
    // Has to run before the updates below, which take front() of a fetch and so need the row to
    // exist.
    f.addList();
    // Row 2 is a payment row: spending cells typed, one crossed by hand.
    tableOf("A", "d_5_1")
        .update(tableOf("A", "d_5_1").fetch({.where = "nstr = 2"}).front().recno(),
                {{"n3", 100}, {"n6", -1}, {"n15", 50}});
    for (std::int64_t n : {1, 15})
        tableOf("A", "d_5_1")
            .update(tableOf("A", "d_5_1").fetch({.where = "nstr = " + std::to_string(n)}).front().recno(),
                    {{"n1", 10}, {"n2", 8}});
    f.sumButton();
    // In row 2, n18 is 100 + 50 with the crossed n6 as zero. Row 999 has 10 in n1, not 20, because
    // row 15 is left out.
    EXPECT_EQ(cells("A", "d_5_1", {"n1", "n2", "n3", "n6", "n15", "n16", "n17", "n18"}),
              (Cells{{1, "10.00|8.00|-1.00|-1.00|-1.00|10.00|8.00|-1.00"},
                     {2, "-1.00|-1.00|100.00|-1.00|50.00|-1.00|-1.00|150.00"},
                     {3, "-1.00|-1.00|0.00|0.00|0.00|-1.00|-1.00|0.00"},
                     {15, "10.00|8.00|-1.00|-1.00|-1.00|10.00|8.00|-1.00"},
                     // Row 15 never reaches the total row.
                     {999, "10.00|8.00|100.00|0.00|50.00|10.00|8.00|150.00"}}));
}

TEST_F(PayTotals, BreakdownTo6TakesItsTotalRowFromAnnex6Row12) {
    row("A", "dr_6", 1, {{"n1", 5}, {"n2", 6}});
    row("A", "dr_6", 999, {{"formula", "s1+s2+s3+s4+s5+s6"}, {"n1", 77}});
    PayForm& f = form("dr_6");
    f.sumButton();
    // Row 999 follows neither its formula, which would give 5 in n1, nor its stored 77.
    EXPECT_EQ(cells("A", "dr_6", {"n1", "n2", "n3"}),
              (Cells{{1, "5.00|6.00|11.00"}, {999, "0.00|0.00|0.00"}}));

    row("A", "d_6", 12, {{"n3", 1}, {"n6", 10}, {"n9", 20}, {"n12", 31}});
    // Both rows 12 of this report are added: 10 + 1 = 11, 20 + 2 = 22, 31 + 3 = 34.
    row("A", "d_6", 12, {{"n6", 1}, {"n9", 2}, {"n12", 3}});
    framework::report::ReportIdentity otherKpk = test::kPayReport;
    otherKpk.nkpk = 1;
    row("A", "d_6", 12, {{"n6", 500}, {"n9", 500}, {"n12", 500}}, otherKpk);
    f.sumButton();
    EXPECT_EQ(cells("A", "dr_6", {"n1", "n2", "n3"}),
              (Cells{{1, "5.00|6.00|11.00"}, {999, "11.00|22.00|34.00"}}));
}

}  // namespace
}  // namespace pelt::reports::payroll
