/*
 * Checks the words and numbers of a print's heading against tables of report dates. The tests
 * share no state: the first two compare day, year, month and quarter texts, and the last compares
 * the period text. A layout matters as well as the date, because one December case keeps the
 * report date while the others show the day after it.
 */
#include <gtest/gtest.h>

#include "reports/treasury/prints/heading_words.h"

namespace pelt::reports::treasury::prints {
namespace {

// Blanks fill up to ten characters, so 2010 gets six. The subtraction is unsigned, so n must print
// in at most ten characters.
std::string padded(int n) {
    const std::string digits = std::to_string(n);
    return std::string(10 - digits.size(), ' ') + digits;
}

TEST(HeadingWords, DayAfterReportDateAndQuarterOfReportDate) {
    struct Case {
        const TreasuryLayout& formDecl;
        text::Date ddate;
        std::int64_t mk;
        int day, year;
        // Where the heading names no quarter the expected text is one blank, not an empty string.
        std::string month, quarter;
    };
    const std::vector<Case> cases = {
        {form2Layout(), {2010, 3, 31}, 1, 1, 2010, "Квітня", "перший квартал"},
        {form41Layout(), {2010, 6, 30}, 1, 1, 2010, "Липня", "перше півріччя"},
        {form2Layout(), {2010, 9, 30}, 1, 1, 2010, "Жовтня", "9 місяців"},
        {form2Layout(), {2010, 1, 31}, 2, 1, 2010, "Лютого", "перший квартал"},
        {form2Layout(), {2010, 12, 31}, 3, 1, 2011, "Січня", " "},
        {form2vLayout(), {2010, 12, 31}, 3, 31, 2010, "Грудня", " "},
        {form2vLayout(), {2010, 11, 30}, 2, 1, 2010, "Грудня", " "},
    };
    for (const Case& c : cases) {
        const HeadingWords w = headingWords(c.formDecl, c.ddate, c.mk);
        SCOPED_TRACE(text::toStorageText(c.ddate));
        EXPECT_EQ(w.MyDay, padded(c.day));
        EXPECT_EQ(w.MyYear, padded(c.year));
        EXPECT_EQ(w.MyMonth, c.month);
        EXPECT_EQ(w.MyQuarter, c.quarter);
    }
}

TEST(HeadingWords, NumbersAreRightAlignedInTenCharacters) {
    EXPECT_EQ(rightAligned10(1), "         1");
    EXPECT_EQ(rightAligned10(2010), "      2010");
    EXPECT_EQ(budgetLetter(1), "Д");
    EXPECT_EQ(budgetLetter(2), "M");
}

TEST(HeadingWords, PeriodOfTheReport) {
    struct Case {
        text::Date ddate;
        std::int64_t mk;
        const char* period;
    };
    // With mk 1 the period grows through the year, from a quarter to the whole year in December;
    // mk 2 names the single month.
    for (const Case& c : std::vector<Case>{{{2010, 3, 31}, 1, "перший квартал 2010 року"},
                                           {{2010, 6, 30}, 1, "перше півріччя 2010 року"},
                                           {{2010, 9, 30}, 1, "9 місяців 2010 року"},
                                           {{2010, 12, 31}, 1, "2010 рік"},
                                           {{2010, 12, 31}, 3, "2010 рік"},
                                           {{2010, 2, 28}, 2, "лютий 2010 року"},
                                           {{2010, 11, 30}, 2, "листопад 2010 року"}})
        EXPECT_EQ(reportPeriod(c.ddate, c.mk), c.period) << text::toStorageText(c.ddate) << " " << c.mk;
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
