/*
 * Checks two small number helpers: counting the decimals an amount really uses, and testing
 * whether a row number belongs to a fixed set.
 */
#include <gtest/gtest.h>

#include "framework/text/decimal_places.h"
#include "framework/text/row_sets.h"

namespace pelt::framework::text {
namespace {

// Trailing zeros do not count, so 10.10 has one decimal and 3.000 has none.
TEST(Getdposcount, CountsTheDecimalsInUseWhateverTheScale) {
    EXPECT_EQ(getdposcount(*db::Decimal::parse("2.5")), 1);
    EXPECT_EQ(getdposcount(db::Decimal(3)), 0);
    EXPECT_EQ(getdposcount(*db::Decimal::parse("3.000")), 0);
    EXPECT_EQ(getdposcount(*db::Decimal::parse("-0.125")), 3);
    EXPECT_EQ(getdposcount(*db::Decimal::parse("10.10")), 1);
    EXPECT_EQ(getdposcount(db::Decimal(0)), 0);
}

// Row 12 belongs to the first set only.
TEST(RowSets, KnowTheirRowsOnly) {
    EXPECT_TRUE(balance_2_nstr(416));
    EXPECT_TRUE(balance_2_nstr(12));
    EXPECT_FALSE(balance_2_nstr(415));
    EXPECT_TRUE(f_2_nstr(225));
    EXPECT_TRUE(f_2_nstr(15));
    EXPECT_FALSE(f_2_nstr(220));
    EXPECT_FALSE(f_2_nstr(12));
}

}  // namespace
}  // namespace pelt::framework::text
