/*
 * Pins down the plus-list notation: plusListRows turns text such as s10+s20+s10 into row numbers
 * 10 and 20, dropping repeats, or gives no value, and plusListFormula writes numbers back as text.
 */
#include "reports/payroll/plus_list.h"

#include <gtest/gtest.h>

namespace pelt::reports::payroll {
namespace {

using Rows = std::vector<std::int64_t>;

TEST(PlusList, ReadsEachNamedRowOnceWhateverTheLetter) {
    const std::pair<const char*, Rows> cases[] = {
        {"s1+s2+s10", {1, 2, 10}},
        {"s10+s20+s10", {10, 20}},
        {" x005 ", {5}},
        {"с7+S8", {7, 8}},  // a Cyrillic letter and a capital
    };
    for (const auto& [text, rows] : cases) {
        const auto read = plusListRows(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(*read, rows) << text;
    }
    EXPECT_EQ(plusListFormula({10, 20}, "s"), "s10+s20");
}

TEST(PlusList, RefusesEveryOtherForm) {
    // Spaces around the whole text are accepted above, but not around the plus.
    for (const char* text :
         {"s1-s2", "s1 + s2", "1+s2", "s", "s1+", "+s1", "s1++s2", "s1*2", "ss1", "s1234567890"})
        EXPECT_FALSE(plusListRows(text)) << text;
}

}  // namespace
}  // namespace pelt::reports::payroll
