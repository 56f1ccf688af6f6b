/*
 * Pins down the digit arithmetic on budget codes, the combined KPK and KEKV key, and the small
 * text helpers for row numbers and field names.
 */
#include "framework/report/kekv_digits.h"

#include <gtest/gtest.h>

#include "framework/report/list_helpers.h"

namespace pelt::framework::report {
namespace {

TEST(KekvDigits, DigitArithmetic) {
    EXPECT_EQ(GetPosCount(0), 1);
    EXPECT_EQ(GetPosCount(9), 1);
    EXPECT_EQ(GetPosCount(2281), 4);
    // The digits are taken from the left, whatever the name suggests, and a count beyond the
    // length returns the whole number.
    EXPECT_EQ(GetLastPosis(2281, 3), 228);
    EXPECT_EQ(GetLastPosis(2281, 1), 2);
    EXPECT_EQ(GetLastPosis(2281, 4), 2281);
    EXPECT_EQ(GetLastPosis(22, 5), 22);
    // The result has a fraction: the last two digits, 81, give 8.1.
    EXPECT_DOUBLE_EQ(GetNPosVal(2281, 1), 8.1);
    EXPECT_EQ(GetNPosVal(2200, 1), 0.0);
    EXPECT_EQ(GetNPosVal(2280, 0), 0.0);
    EXPECT_EQ(GetFirstNPart(2281, 2), 81);
    EXPECT_EQ(GetFirstNPart(2281, 0), 0);
}

TEST(KekvDigits, KpkKekvKeyIsRightAlignedAndDistinctForLongKpk) {
    EXPECT_EQ(GetKpkAndKekv(0, 0, 4), std::string(11, ' ') + "0");
    // The key reads as 1234 * 10000 + 0, right-aligned to 12 characters.
    EXPECT_EQ(GetKpkAndKekv(1234, 0, 4), "    12340000");
    EXPECT_EQ(GetKpkAndKekv(1234567, 2281, 4), " 12345672281");
    EXPECT_NE(GetKpkAndKekv(1234567, 2281, 4), GetKpkAndKekv(1234568, 2281, 4));
}

TEST(ListHelpers, TextHelpers) {
    EXPECT_EQ(gen_nstr_str(0), "000");
    EXPECT_EQ(gen_nstr_str(7), "007");
    EXPECT_EQ(gen_nstr_str(70), "070");
    EXPECT_EQ(gen_nstr_str(1234), "1234");
    EXPECT_EQ(just_field("form2.sum_zat"), "sum_zat");
    EXPECT_EQ(just_alias("form2.sum_zat"), "form2");
    // Without a dot both helpers return the whole text.
    EXPECT_EQ(just_field("sum_zat"), "sum_zat");
    EXPECT_EQ(just_alias("sum_zat"), "sum_zat");
}

}  // namespace
}  // namespace pelt::framework::report
