/*
 * Checks how amounts and dates become printed text; in the current layout the formula decides
 * whether an amount is crossed out, in the old one the stored value -1 does.
 */
#include "reports/energy/print_texts.h"

#include <gtest/gtest.h>

namespace pelt::reports::energy {
namespace {

db::Decimal d(const char* text) { return *db::Decimal::parse(text); }

TEST(EnergyPrintTexts, AmountsOfTheCurrentLayout) {
    struct Case {
        const char* field;
        const char* value;
        const char* formula;
        const char* point;
        const char* comma;
    };
    // A zero is blank in n2 but 0.00 in n8 and n36. The formula -1, spaces around it ignored,
    // prints X, yet a zero n2 stays blank. -12.345 gives -12.35, so halves round away from zero.
    const std::vector<Case> cases = {
        {"n2", "12.346", "", "12.35", "12,35"},
        {"n2", "0", "", "", ""},
        {"n8", "0", "", "0.00", "0,00"},
        {"n36", "0", "", "0.00", "0,00"},
        {"n1", "12.6", "", "13", "13"},
        {"n2", "5", " -1 ", "X", "X"},
        {"n2", "0", "-1", "", ""},
        {"n8", "0", "-1", "X", "X"},
        {"n14", "-12.345", "wa1", "-12.35", "-12,35"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(amountText(c.field, d(c.value), c.formula, false), c.point) << c.field << " " << c.value;
        EXPECT_EQ(amountText(c.field, d(c.value), c.formula, true), c.comma) << c.field << " " << c.value;
    }
}

TEST(EnergyPrintTexts, AmountsOfTheOldLayoutAndHeadings) {
    EXPECT_EQ(amountText2010("kol", d("25")), "25");
    EXPECT_EQ(amountText2010("kol", d("-1")), "X");
    EXPECT_EQ(amountText2010("z_d", d("125.5")), "125.50");
    EXPECT_EQ(amountText2010("z_d", d("-250")), "-250.00");
    EXPECT_EQ(amountText2010("z_d", d("0")), "");
    // January alone is named without a range, and passing false drops the year.
    EXPECT_EQ(periodHeading({2011, 1, 31}), "січень 2011 року");
    EXPECT_EQ(periodHeading({2011, 3, 31}), "січень-березень 2011 року");
    EXPECT_EQ(periodHeading({2010, 3, 31}, false), "січень-березень");
    EXPECT_EQ(dateHeading({2011, 3, 31}), "31 березня 2011 року");
    EXPECT_EQ(dateHeading({2011, 7, 5}), "5 липня 2011 року");
}

}  // namespace
}  // namespace pelt::reports::energy
