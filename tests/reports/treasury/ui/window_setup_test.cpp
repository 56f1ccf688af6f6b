/*
 * Checks the two steps that precede a treasury window. windowTitle turns a layout and the values
 * dm and mk into a caption and an interval code, and openingIdentity turns a positional list of
 * values into a typed identity, or into nothing when the list does not fit.
 */
#include "reports/treasury/ui/window_setup.h"

#include <gtest/gtest.h>

namespace pelt::reports::treasury {
namespace {

using shell::menu::FormValues;

TEST(TreasuryWindowSetup, CaptionCarriesBudgetLetterAndPeriod) {
    // The last number follows mk: 1 gives 2, 2 gives 1, 3 gives 3, and an unlisted 7 falls back to
    // the result of 1. The form2v layout has no annual title, so its mk 3 also ends as 2.
    const std::tuple<const TreasuryLayout*, int, int, std::string, int> cases[] = {
        {&form2Layout(), 1, 1, "Форма № 2Д (квартальна)", 2},
        {&form2Layout(), 2, 1, "Форма № 2M (квартальна)", 2},  // Latin M
        {&form2Layout(), 1, 2, "Форма № 2Д (місячна)", 1},
        {&form2Layout(), 1, 3, "Форма № 2Д (річний)", 3},
        {&form2Layout(), 1, 7, "Форма № 2Д (квартальна)", 2},
        {&form41Layout(), 2, 3, "Форма №4-1M (річний)", 3},
        {&form2vLayout(), 1, 3, "Форма № 2 - валютнаД (квартальна)", 2},
        {&form2vLayout(), 1, 2, "Форма № 2 - валютнаД (місячна)", 1},
    };
    for (const auto& [formDecl, dm, mk, caption, interval] : cases) {
        const WindowTitle t = windowTitle(*formDecl, dm, mk);
        EXPECT_EQ(t.caption, caption);
        EXPECT_EQ(t.n_is_in_interval, interval) << caption;
    }
}

TEST(TreasuryWindowSetup, ReadsTheSevenOpeningValues) {
    const auto id = openingIdentity(FormValues{std::string("30/09/2026"), -1, 3, 2, 1, true, 4});
    ASSERT_TRUE(id);
    EXPECT_EQ(id->ddate, (text::Date{2026, 9, 30}));
    EXPECT_EQ(id->nkpk, -1);
    EXPECT_EQ(id->naditp, 3);
    EXPECT_EQ(id->dm, 2);
    EXPECT_EQ(id->mk, 1);
    EXPECT_TRUE(id->oderg);
    EXPECT_EQ(id->tp, 4);
    // The seventh value is optional: with six values tp becomes 1.
    EXPECT_EQ(openingIdentity(FormValues{std::string("30/09/2026"), 1, 1, 1, 1, false})->tp, 1);
}

TEST(TreasuryWindowSetup, RefusesMissingOrWrongValues) {
    // In order: no values, a day the calendar lacks, text where a number belongs, too few values,
    // and a bool where tp needs a number.
    const FormValues bad[] = {
        {},
        {std::string("31/02/2026"), 1, 1, 1, 1, false, 1},
        {std::string("30/09/2026"), std::string("1"), 1, 1, 1, false, 1},
        {std::string("30/09/2026"), 1, 1, 1, 1},
        {std::string("30/09/2026"), 1, 1, 1, 1, false, true},
    };
    for (const FormValues& values : bad) EXPECT_FALSE(openingIdentity(values)) << values.size();
}

}  // namespace
}  // namespace pelt::reports::treasury
