/*
 * Checks the date helpers: the number of days in the month of a typed date, and Ukrainian month
 * names in two grammatical cases. The day count reports bad text through the message box, so those
 * tests install a recorder before calling it.
 */
#include <gtest/gtest.h>

#include "framework/text/last_day.h"
#include "framework/text/month_name.h"
#include "support/recording_messages.h"

namespace pelt::framework::text {
namespace {

TEST(LastDay, CountsTheDaysOfTheMonthByTheGregorianCalendar) {
    test::ScopedMessages messages;
    // The century years tell the rules apart: 2000 divides by 400 and is a leap year, 2100 does
    // not. The last date shows that unpadded days and months are accepted.
    const std::pair<const char*, int> cases[] = {
        {"15/02/2024", 29}, {"15/02/2023", 28}, {"15/02/2000", 29}, {"15/02/2100", 28},
        {"30/11/2023", 30}, {"31/12/2023", 31}, {"01/01/2023", 31}, {"1/4/2023", 30},
    };
    for (const auto& [date, days] : cases) EXPECT_EQ(last_day(date), days) << date;
    EXPECT_TRUE(messages->shown.empty());
}

TEST(LastDay, RejectsTextThatIsNoDateWithOneMessageEach) {
    for (const char* text : {"29/02/2023", "31/04/2023", "  /  /    ", "", "ab/cd/efgh", "15/13/2023"}) {
        // A fresh recorder for each text keeps the count at one message per call.
        test::ScopedMessages messages;
        EXPECT_EQ(last_day(text), std::nullopt) << text;
        ASSERT_EQ(messages->shown.size(), 1U) << text;
        EXPECT_EQ(messages->shown[0].icon, shell::MessageIcon::Exclamation);
        EXPECT_EQ(messages->shown[0].title, "Увага!");
        EXPECT_EQ(messages->shown[0].text, "Ви ввели некоректну дату!");
    }
}

// Only case 1 selects the nominative; 0, 2 and 7 all give the genitive.
TEST(Ukrmonth, GivesTheNominativeForCaseOneAndTheGenitiveOtherwise) {
    EXPECT_EQ(ukrmonth(pelt::text::Date{2024, 5, 15}, 1), "травень");
    EXPECT_EQ(ukrmonth(pelt::text::Date{2024, 5, 15}, 2), "травня");
    EXPECT_EQ(ukrmonth(1, 1), "січень");
    EXPECT_EQ(ukrmonth(2, 0), "лютого");
    EXPECT_EQ(ukrmonth(11, 1), "листопад");
    EXPECT_EQ(ukrmonth(12, 7), "грудня");
}

TEST(Ukrmonth, GivesEmptyTextForTheEmptyDateAndMonthsOutOfRange) {
    EXPECT_EQ(ukrmonth(pelt::text::Date{}, 1), "");
    EXPECT_EQ(ukrmonth(0, 2), "");
    EXPECT_EQ(ukrmonth(13, 1), "");
}

}  // namespace
}  // namespace pelt::framework::text
