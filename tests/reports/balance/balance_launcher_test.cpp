/*
 * Checks what the balance launcher works out around its dialog, with no window involved. That is
 * the title wording for a report date, the check of the entered date and programme code, and the
 * programme list offered to the user. The first two need no database, the list is built from a kpk
 * table filled here.
 */
#include <gtest/gtest.h>

#include "balance_fixture.h"
#include "reports/balance/balance_launcher.h"

namespace pelt::test {
namespace {

using namespace reports::balance;

TEST(BalanceLauncherTest, TitleValuesOfTheReportDate) {
    struct Case {
        text::Date date;
        BalanceTitle title;
    };
    // The title names the day after the report date, so 31 December 2023 becomes 1 January 2024.
    // The first number is the month of that next day and the second the report's own month. The
    // third is 1 for a report date in December, even on the 30th, when the year in the title stays
    // 2023.
    const Case cases[] = {
        {{2023, 12, 31}, {"1", "Січня", "2024", "рік", 1, 12, 1}},
        {{2023, 12, 30}, {"31", "Грудня", "2023", "рік", 12, 12, 1}},
        {{2023, 9, 30}, {"1", "Жовтня", "2023", "9 місяців", 10, 9, 0}},
        {{2024, 3, 31}, {"1", "Квітня", "2024", "перший квартал", 4, 3, 0}},
        {{2024, 6, 30}, {"1", "Липня", "2024", "перше півріччя", 7, 6, 0}},
    };
    for (const Case& c : cases) {
        const BalanceTitle t = balanceTitle(c.date);
        EXPECT_EQ(t.MyDay, c.title.MyDay);
        EXPECT_EQ(t.MyMonth, c.title.MyMonth);
        EXPECT_EQ(t.MyYear, c.title.MyYear) << c.date.day << "." << c.date.month;
        EXPECT_EQ(t.MyQuarter, c.title.MyQuarter);
        EXPECT_EQ(t.MyMonthN, c.title.MyMonthN);
        EXPECT_EQ(t.m, c.title.m);
        EXPECT_EQ(t.plus_god, c.title.plus_god);
    }
}

TEST(BalanceLauncherTest, EntryNeedsAValidDateAndAShownKpk) {
    struct Case {
        LauncherEntry entry;
        std::string_view message;
        const char* kpk;
    };
    // An empty field is reported as unfilled, and a date with all its digits but no such day, like
    // 31/02, as bad. The code is handed on only when the entry passes, so the "-1" beside
    // 99/99/9999 comes back empty.
    const Case cases[] = {
        {{"31/12/2026", "", false}, "", ""},
        {{"31/12/2026", "2201010", false}, "", ""},  // a hidden list hands on nothing
        {{"31/12/2026", "-1", true}, "", "-1"},
        {{"31/12/2026", "", true}, kFillFields, ""},
        {{"  /  /    ", "", false}, kFillFields, ""},
        {{"31/02/2026", "", false}, kBadDate, ""},
        {{"99/99/9999", "-1", true}, kBadDate, ""},
    };
    for (const Case& c : cases) {
        const LauncherCheck checked = checkEntry(c.entry);
        EXPECT_EQ(checked.message, c.message) << c.entry.date;
        // A date is returned exactly when there is no message, so a caller may test either one.
        EXPECT_EQ(checked.date.has_value(), c.message.empty()) << c.entry.date;
        EXPECT_EQ(checked.kpk, c.kpk) << c.entry.date;
    }
    EXPECT_FALSE(showsKpk(1, false));
    EXPECT_TRUE(showsKpk(1, true));
    EXPECT_TRUE(showsKpk(2, false));
}

TEST(BalanceLauncherTest, KpkListOfTheSpendingUnitOrOfAll) {
    BalanceStorage storage;
    db::Table kpk = BalanceTablesAt::table(storage.reports, "kpk");
    kpk.insert({{"kpk", 2201020}, {"ckpk", "Друга програма"}, {"kvk", 220}});
    kpk.insert({{"kpk", -1}, {"ckpk", "Усі КПК разом"}, {"kvk", 0}});
    kpk.insert({{"kpk", 3501010}, {"ckpk", std::string(70, 'a')}, {"kvk", 350}});
    kpk.insert({{"kpk", 2201010}, {"ckpk", "Гонено"}, {"kvk", 220}});
    // The fourth record fits unit 220 but is deleted, so neither list may offer it.
    kpk.markDeleted(4);
    // The entry for all programmes has kvk 0 and is still offered to unit 220. It comes first
    // although it was inserted second, and is shown without its code.
    const auto own = kpkChoices(kpk, 0, 220);
    ASSERT_EQ(own.size(), 2U);
    EXPECT_EQ(own[0].value, "-1");
    EXPECT_EQ(own[0].shown, "Усі КПК разом");
    EXPECT_EQ(own[1].shown, "2201020 | Друга програма");
    const auto all = kpkChoices(kpk, 1, 220);
    ASSERT_EQ(all.size(), 3U);
    // Names are cut to 60 characters: the stored one has 70.
    EXPECT_EQ(all[2].shown, "3501010 | " + std::string(60, 'a'));
}

}  // namespace
}  // namespace pelt::test
