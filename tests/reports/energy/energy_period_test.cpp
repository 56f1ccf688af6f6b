/*
 * Checks how the energy report turns typed or remembered text into periods, month-end dates and
 * list entries. A period is two month digits followed by four year digits, and it decides which
 * report table a menu command names. A list line joins a report's date with its KPK code, where -1
 * means all programmes, and must split back into the same two values. One test stores rows to see
 * which reports a month lists; the others call plain functions.
 */
#include "reports/energy/energy_period.h"

#include <gtest/gtest.h>

#include "reports/energy/energy_fixture.h"
#include "shell/menu/energy_report.h"

namespace pelt::reports::energy {
namespace {

TEST(EnergyPeriod, LayoutRuleAndPeriodTexts) {
    // The choice is not a plain date cut-off: 112009 takes the new table though 102010, eleven
    // months later, still takes the old one.
    const std::vector<std::pair<const char*, const char*>> rule = {
        {"102010", "energo_zvit"},     {"012009", "energo_zvit"},     {"112010", "energo_zvit_new"},
        {"122010", "energo_zvit_new"}, {"012011", "energo_zvit_new"}, {"112009", "energo_zvit_new"}};
    for (const auto& [period, table] : rule)
        EXPECT_EQ(std::get<std::string>(shell::menu::energoReportCommand(period).values.at(0)), table)
            << period;
    EXPECT_EQ(periodText({2, 2013}), "022013");
    ASSERT_TRUE(parsePeriod("052012"));
    EXPECT_EQ(parsePeriod("052012")->month, 5);
    EXPECT_EQ(parsePeriod("052012")->year, 2012);
    for (const char* bad : {"05 201", "132012", "002012", "0520121", "05abcd", ""})
        EXPECT_FALSE(parsePeriod(bad)) << bad;
}

TEST(EnergyPeriod, DateBoxSnapsToTheMonthEnd) {
    // The typed day does not affect the result, so a blank one passes, while month 13 or an empty
    // box gives nothing. February ends on the 29th in leap year 2012 and on the 28th in 2013.
    EXPECT_EQ(monthEnd("15/02/2012"), (text::Date{2012, 2, 29}));
    EXPECT_EQ(monthEnd("01/02/2013"), (text::Date{2013, 2, 28}));
    EXPECT_EQ(monthEnd("  /12/2010"), (text::Date{2010, 12, 31}));
    EXPECT_FALSE(monthEnd("10/13/2012"));
    EXPECT_FALSE(monthEnd("  /  /    "));
}

TEST(EnergyPeriod, ListLinesSplitBackWithTheirKpkText) {
    const std::string line = listLine({{2010, 11, 30}, 110170});
    EXPECT_EQ(line, "30/11/2010 | 110170");
    const auto split = splitListLine(line);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->first, (text::Date{2010, 11, 30}));
    // The split leaves the space after the bar in the KPK text, so kpkValue has to read past it.
    EXPECT_EQ(split->second, " 110170");
    EXPECT_EQ(kpkValue(split->second), 110170);
    EXPECT_EQ(kpkValue(" -1"), -1);
    // All programmes read as the other families show them, and come back as -1.
    const auto all = splitListLine(listLine({{2026, 3, 31}, -1}));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->second, " По всем");
    EXPECT_EQ(kpkValue(all->second), -1);
    EXPECT_FALSE(splitListLine("без риски"));
}

class EnergyMonthList : public ::testing::Test, protected test::EnergyTree {};

TEST_F(EnergyMonthList, ReportsOfTheMonthByDateThenLargerKpkFirstMarkedOnesLeftOut) {
    bookRow("A", "K10", 10);
    const text::Date end{2010, 11, 30};
    for (std::int64_t kpk : {-1LL, 110170LL, 110180LL}) row("A", "energo_zvit_new", {end, kpk}, "K10", 10);
    row("A", "energo_zvit_new", {{2010, 11, 15}, 5}, "K10", 10);
    row("A", "energo_zvit_new", {{2010, 12, 31}, 5}, "K10", 10);
    row("A", "energo_zvit_new", {end, 7}, "K10", 10);
    deleteReport(tableOf("A", "energo_zvit_new"), {end, 7});
    std::vector<std::string> lines;
    for (const ReportId& id : reportsOfMonth(tableOf("A", "energo_zvit_new"), {11, 2010}))
        lines.push_back(listLine(id));
    // Within one date the larger KPK comes first, so -1, the smallest, closes the group. The 31/12
    // row belongs to another month, and KPK 7 was deleted above.
    EXPECT_EQ(lines, (std::vector<std::string>{"15/11/2010 | 5", "30/11/2010 | 110180", "30/11/2010 | 110170",
                                               "30/11/2010 | По всем"}));
}

}  // namespace
}  // namespace pelt::reports::energy

namespace pelt::reports::energy {
namespace {

TEST(EnergyMonthDialog, OpensOnTheRememberedPeriodOrTheCurrentMonthAndRefusesABadYear) {
    const text::Date today{2014, 6, 15};
    const MonthChoice first = monthDialogStart(std::nullopt, today);
    EXPECT_EQ(first.month, 6);
    EXPECT_EQ(first.year, 2014);
    EXPECT_EQ(first.preset, "012014");  // Esc on first use: January of the current year
    const MonthChoice may = monthDialogStart("052012", today);
    EXPECT_EQ(may.month, 5);
    EXPECT_EQ(may.year, 2012);
    EXPECT_EQ(may.preset, "052012");
    // The month is padded to two digits, and the year must be four digits once its outer spaces
    // are gone.
    EXPECT_EQ(chosenPeriod(2, "2013"), "022013");
    EXPECT_EQ(chosenPeriod(12, " 2010 "), "122010");
    for (const char* bad : {"201", "20134", "", "20a3"}) EXPECT_FALSE(chosenPeriod(2, bad)) << bad;
}

}  // namespace
}  // namespace pelt::reports::energy
