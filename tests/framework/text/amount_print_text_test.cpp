/*
 * Checks the printed form of amounts, first with the grouping and zero settings passed as
 * arguments and then with both read from the application state. The second test changes that
 * shared state, so it has to put the old values back before it ends.
 */
#include <gtest/gtest.h>

#include "framework/text/amount_print_text.h"
#include "shell/core/app_state.h"

namespace pelt::framework::text {
namespace {

db::Decimal amount(const char* text) { return *db::Decimal::parse(text); }

struct Case {
    const char* amount;
    int separat;
    int nl;
    const char* expected;
};

// In these rows nl decides how zero looks, and separat 1 groups thousands and pads with leading
// blanks. Some negatives come out bare: -1 prints as "-1" in both modes, but -2 gains decimals in
// the plain row.
TEST(Myseparator, FollowsTheGroupingAndZeroSettings) {
    const Case cases[] = {
        // grouped
        {"0", 1, 0, ""},
        {"0", 1, 1, "0.00"},
        {"0", 1, 2, "------"},
        {"0", 1, 3, "      0.00"},
        {"-1", 1, 0, "-1"},
        {"-2", 1, 1, "-2"},
        {"1234567.891", 1, 0, "    1 234 567.89"},
        {"12345.6", 1, 0, "     12 345.60"},
        {"1000", 1, 0, "     1 000.00"},
        {"7", 1, 1, "      7.00"},
        {"-1234.5", 1, 0, "     -1 234.50"},
        {"-123.45", 1, 0, "      -123.45"},
        {"0.005", 1, 0, "      0.01"},
        {"-0.5", 1, 0, "      -0.50"},
        {"1000000000000", 1, 0, "  1 000 000 000 000.00"},
        // plain
        {"0", 0, 0, ""},
        {"0", 0, 1, "0.00"},
        {"0", 0, 2, "------"},
        {"0", 0, 3, "0.00"},
        {"-1", 0, 0, "-1"},
        {"-2", 0, 0, "-2.00"},
        {"1234567.891", 0, 0, "1234567.89"},
        {"0.5", 2, 0, "0.50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(myseparator(amount(c.amount), db::Decimal(c.separat), db::Decimal(c.nl)), c.expected)
            << c.amount << " separat " << c.separat << " nl " << c.nl;
}

TEST(Myseparator, ReadsTheCurrentOrganisationsSettings) {
    auto& state = shell::appState();
    // Both values are saved before the first change. A failed EXPECT does not leave the test, so
    // the restoring lines below still run.
    const auto savedSeparat = state.setting("MY_SEPARAT");
    const auto savedNl = state.setting("NL");
    state.setSetting("MY_SEPARAT", db::Decimal(1));
    state.setSetting("NL", db::Decimal(2));
    EXPECT_EQ(myseparator(db::Decimal(0)), "------");
    EXPECT_EQ(myseparator(db::Decimal(1000)), "     1 000.00");
    // Changing the setting between two calls shows that it is read again on each call.
    state.setSetting("MY_SEPARAT", db::Decimal(0));
    EXPECT_EQ(myseparator(db::Decimal(1000)), "1000.00");
    state.setSetting("MY_SEPARAT", savedSeparat);
    state.setSetting("NL", savedNl);
}

}  // namespace
}  // namespace pelt::framework::text
