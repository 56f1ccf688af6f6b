/*
 * Checks the helpers that turn a day's text into hours and those that give month names in Russian
 * and Ukrainian. Expected strings are exact, padding blanks and Latin letters included.
 */
#include <gtest/gtest.h>

#include "framework/imports/day_values.h"
#include "framework/imports/month_names.h"

namespace pelt::framework::imports {
namespace {

TEST(DayValues, CommasBecomePointsAndTheNumberIsReadUpToWhatCannotContinueIt) {
    struct Case {
        const char* day;
        const char* converted;
        const char* hours;
    };
    // Conversion replaces commas and leaves blanks and letters alone. Reading hours then skips
    // leading blanks and stops at a second point or a letter: "7,5.2" becomes "7.5.2" and reads as
    // 7.5. Text with no leading number gives 0.
    const Case cases[] = {
        {"  8  ", "  8  ", "8"},
        {"7,2", "7.2", "7.2"},
        {"     ", "     ", "0"},
        {"7,5.2", "7.5.2", "7.5"},
        {"1,2,3", "1.2.3", "1.2"},
        {"О", "О", "0"},
        {" 12.25", " 12.25", "12.25"},
        {"", "", "0"},
        {"8В", "8В", "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(ccctr(c.day), c.converted);
        EXPECT_EQ(ccc(c.day), c.converted);
        EXPECT_EQ(ccch(c.day), *db::Decimal::parse(c.hours));
    }
    EXPECT_TRUE(isNumericDay("    ", 4));
    EXPECT_TRUE(isNumericDay("7,5 ", 4));
    EXPECT_FALSE(isNumericDay(" В  ", 4));
    // The second argument limits how many characters are examined: the letter stands fourth, so a
    // width of 3 leaves it out.
    EXPECT_TRUE(isNumericDay("8  В", 3));
}

TEST(MonthNames, EachNameIsStoredByteForByteWithItsLatinLetters) {
    const text::Date march{2026, 3, 17};
    EXPECT_EQ(urmonth(march), "березень");
    // "\x70" is the Latin p, "\x69" the Latin i, "\x63" the Latin c.
    EXPECT_EQ(rmonth({2026, 1, 1}), "янва\x70ь");
    EXPECT_EQ(rmonthe({2026, 12, 31}), "декаб\x70я");
    EXPECT_EQ(rmonth({2026, 5, 2}), "май");
    EXPECT_EQ(urmonth({2026, 1, 1}), "с\x69чень");
    EXPECT_EQ(urmonthe({2026, 4, 30}), "кв\x69тня");
    EXPECT_EQ(urmonthe({2026, 11, 3}), "ли\x63топада");
    EXPECT_EQ(urmonth({2026, 11, 3}), "листопад");
    // An empty date gives blanks of a fixed length in these four functions, while ImMonth gives an
    // empty string.
    EXPECT_EQ(rmonth({}), std::string(7, ' '));
    EXPECT_EQ(rmonthe({}), std::string(8, ' '));
    EXPECT_EQ(urmonth({}), std::string(8, ' '));
    EXPECT_EQ(urmonthe({}), std::string(8, ' '));
    EXPECT_EQ(ImMonth({2026, 1, 5}, 1), "январь");
    EXPECT_EQ(ImMonth({2026, 1, 5}, 2), urmonth({2026, 1, 5}));
    EXPECT_EQ(ImMonth({}, 2), "");
}

}  // namespace
}  // namespace pelt::framework::imports
