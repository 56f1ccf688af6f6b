/*
 * Checks the calendar rules and two text forms of a date: the strict year-month-day storage form
 * and the looser day-month-year form. Both parsers return nullopt for wrong text but an empty Date
 * for blank text, so a missing date can be told from a bad one. toStorageText does not validate
 * its numbers, so validity has to be checked separately.
 */
#include "platform/text/date.h"

#include <gtest/gtest.h>

namespace pelt::text {
namespace {

TEST(Date, DaysInMonthFollowTheLeapYearRule) {
    struct Case {
        int year;
        int month;
        int days;
    };
    // 1900 and 2100 divide by 100 but not by 400, so they are no leap years, while 2000 is one.
    // Months 0 and 13 have no days instead of raising an error.
    const Case cases[] = {
        {2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28},  {2000, 2, 29}, {2100, 2, 28},
        {2024, 1, 31}, {2024, 4, 30}, {2024, 12, 31}, {2024, 0, 0},  {2024, 13, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        EXPECT_EQ(daysInMonth(c.year, c.month), c.days);
        if (c.days > 0) {
            EXPECT_EQ(lastDayOfMonth({c.year, c.month, 1}), (Date{c.year, c.month, c.days}));
            EXPECT_TRUE((Date{c.year, c.month, c.days}).isValid());
            // One day past the end must be invalid, such as 2023-02-29.
            EXPECT_FALSE((Date{c.year, c.month, c.days + 1}).isValid());
        }
    }
    EXPECT_TRUE(lastDayOfMonth({}).isEmpty());
    EXPECT_FALSE(Date{}.isValid());
}

TEST(Date, StorageText) {
    const std::pair<std::string_view, std::optional<Date>> cases[] = {
        {"2024-12-21", Date{2024, 12, 21}}, {"2024-02-29", Date{2024, 2, 29}},
        {"0001-01-01", Date{1, 1, 1}},      {"", Date{}},
        {"2023-02-29", std::nullopt},       {"2024-13-01", std::nullopt},
        {"2024-00-10", std::nullopt},       {"2024-01-32", std::nullopt},
        {"0000-01-01", std::nullopt},       {"2024-1-05", std::nullopt},
        {"2024-01-05 ", std::nullopt},      {"+024-01-05", std::nullopt},
        {"2024/01/05", std::nullopt},       {"21/12/2024", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const auto parsed = parseStorageDate(text);
        EXPECT_EQ(parsed, expected);
        if (parsed) {
            // Accepted text must be written back unchanged, and that includes the empty date,
            // which becomes empty text again.
            EXPECT_EQ(toStorageText(*parsed), text);
        }
    }
    // Written with zeros to four and two digits, what is no day of the calendar as well.
    EXPECT_EQ(toStorageText({987, 1, 5}), "0987-01-05");
    EXPECT_EQ(toStorageText({9999, 12, 31}), "9999-12-31");
    EXPECT_EQ(toStorageText({2024, 0, 40}), "2024-00-40");
    EXPECT_EQ(toStorageText({12024, 3, 5}), "12024-03-05");
    // The sign takes one of the four places, giving -005, while the five digits of 12024 above are
    // not cut.
    EXPECT_EQ(toStorageText({-5, 3, 5}), "-005-03-05");
}

TEST(Date, DayMonthYearText) {
    // Day and month may have one digit, but the year needs four and both separators must be the
    // same. A blank input mask, with nothing but its separators, counts as an empty date.
    const std::pair<std::string_view, std::optional<Date>> cases[] = {
        {"21/12/2024", Date{2024, 12, 21}},
        {"21.12.2024", Date{2024, 12, 21}},
        {"1.2.2024", Date{2024, 2, 1}},
        {" 29/02/2024 ", Date{2024, 2, 29}},
        {"  /  /    ", Date{}},
        {"  .  .    ", Date{}},
        {"", Date{}},
        {"29/02/2023", std::nullopt},
        {"31/04/2024", std::nullopt},
        {"00/01/2024", std::nullopt},
        {"21/12/24", std::nullopt},
        {"21/12.2024", std::nullopt},
        {"21/12/2024/1", std::nullopt},
        {"2 1/12/2024", std::nullopt},
        {"ab/cd/efgh", std::nullopt},
        {"2024-12-21", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseDayMonthYear(text), expected);
    }
    EXPECT_EQ(toDayMonthYear({2024, 1, 5}), "05/01/2024");
    EXPECT_EQ(toDayMonthYear({987, 1, 5}, '.'), "05.01.0987");
    EXPECT_EQ(toDayMonthYear({}), "");
}

}  // namespace
}  // namespace pelt::text
