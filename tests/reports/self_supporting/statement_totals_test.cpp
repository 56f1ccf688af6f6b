#include <gtest/gtest.h>

#include "reports/self_supporting/statement_decl.h"
#include "statement_fixture.h"

namespace pelt::test {
namespace {

using reports::self_supporting::form2;
using reports::self_supporting::form2m;
using reports::self_supporting::isComputed;

TEST(StatementTotalsTest, FormTwoOnePassWithItsSignRule) {
    StatementTree t;
    struct Line {
        std::int64_t nstr;
        const char* formula;
        const char *now, *previous;  // stored before the totalling
        const char* expected;
    };
    const Line lines[] = {
        {10, "", "100", "40", "100.00|40.00"},
        {20, "", "220", "10", "220.00|10.00"},
        {30, "(361/02:801/01)", "5", "6", "5.00|6.00"},  // imported: an entered line for the sums
        // A later computed line counts 0, whatever it shows afterwards.
        {40, "s60+s10", "0", "0", "100.00|40.00"},
        // Profit row: -120 shows 0 in the reporting period, +30 stays.
        {50, "s10-s20", "9", "9", "0.00|30.00"},
        // Loss row naming its profit row: the signed value, reversed when below 0.
        {55, "s50", "9", "9", "120.00|0.00"},
        {60, "s50+s30", "9", "9", "-115.00|36.00"},  // an earlier line counts signed
        {70, "S10 + 1", "0", "0", "101.00|41.00"},   // capital S makes a computed line too
        {80, "s10+", "7", "8", "7.00|8.00"},         // not a formula: left and listed
        {90, "", "-1", "3", "-1.00|3.00"},           // a crossed entered cell
        {95, "s90+s10", "-1", "0", "-1.00|43.00"},   // it counts 0; a crossed result keeps its mark
    };
    for (const Line& l : lines) {
        t.book("A", form2(), l.nstr, l.formula);
        t.row("A", form2(), l.nstr, l.now, l.previous);
    }
    // No live book entry: the row is entered, whatever the formula it was added with.
    t.row("A", form2(), 99, "3", "4");
    t.tableOf("A", "f_2").update(t.tableOf("A", "f_2").fetch().back().recno(), {{"formula", "s10"}});

    const auto result = t.form(form2()).dosum();

    ASSERT_EQ(result.failures.size(), 1U);
    EXPECT_EQ(result.failures[0].row, 80);
    const Amounts got = t.amounts("A", form2());
    for (const Line& l : lines) EXPECT_EQ(got.at(l.nstr), l.expected) << l.nstr;
    EXPECT_EQ(got.at(99), "3.00|4.00");
}

TEST(StatementTotalsTest, FormTwoMComputesAnyFormulaWithoutSignRule) {
    StatementTree t;
    t.book("A", form2m(), 20, "");
    t.book("A", form2m(), 30, "");
    t.book("A", form2m(), 50, "-s20+s30");
    t.book("A", form2m(), 100, "(s30-s20)*2");
    t.row("A", form2m(), 20, "50", "5");
    t.row("A", form2m(), 30, "20", "15");
    t.row("A", form2m(), 50, "0", "0");
    t.row("A", form2m(), 100, "0", "0");

    EXPECT_TRUE(t.form(form2m()).dosum().failures.empty());

    const Amounts got = t.amounts("A", form2m());
    EXPECT_EQ(got.at(50), "-30.00|10.00");
    EXPECT_EQ(got.at(100), "-60.00|20.00");
}

TEST(StatementTotalsTest, WhichBookFormulasAreComputed) {
    struct Case {
        const char* formula;
        bool form2, form2m;
    };
    for (const Case& c :
         {Case{"s10-s20", true, true}, Case{"S10", true, true}, Case{"-s20+s30", false, true},
          Case{"(361/2:801/1)", false, true}, Case{"", false, false}, Case{"   ", false, false}}) {
        EXPECT_EQ(isComputed(form2(), c.formula), c.form2) << c.formula;
        EXPECT_EQ(isComputed(form2m(), c.formula), c.form2m) << c.formula;
    }
}

}  // namespace
}  // namespace pelt::test
