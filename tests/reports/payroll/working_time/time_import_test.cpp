/*
 * Runs the timesheet import over a small set of payroll tables and compares the cells it leaves in
 * a stored working-time report. The fixture writes schedules, employee cards, departments and
 * timesheets, then fills some cells of a report dated 15 March 2026, so a test sees both what is
 * replaced and what is kept. A test may change the group or remove a table before it calls
 * importTimesheets and reads the record back. The date and day-text helpers are tested last,
 * without the fixture.
 */
#include "reports/payroll/working_time/time_import.h"
#include "reports/payroll/funds/fund_fixture.h"
#include "reports/payroll/working_time/work_time.h"
#include "reports/payroll/working_time/work_time_tables.h"

namespace pelt::reports::payroll::working_time {
namespace {

using test::amt;
using test::day;
using test::num;
using test::PayrollRow;

dbf::Value n(long v) { return num(std::to_string(v).c_str()); }

// A timesheet row of the month with the day texts given and its hours and overtime.
PayrollRow sheet(long kdo, long tbn, dbf::Value month, std::vector<std::pair<int, const char*>> days,
                 const char* clor = "0", const char* clockis = "0") {
    PayrollRow r = {
        {"kdo", n(kdo)}, {"tbn", n(tbn)}, {"datar", month}, {"clor", num(clor)}, {"clockis", num(clockis)}};
    // Days not listed get no daty field, so the row holds just the marks a test names.
    for (const auto& [d, text] : days) r.emplace_back("daty" + std::to_string(d), std::string(text));
    return r;
}

// Puts the same hours text on 31 days whatever the month's length, so the hours of a mark depend
// on its month and not on its day.
PayrollRow schedule(long ngraf, dbf::Value month, const char* hours) {
    PayrollRow r = {{"ngraf", n(ngraf)}, {"datar", month}};
    for (int d = 1; d <= 31; ++d) r.emplace_back("daty" + std::to_string(d), std::string(hours));
    return r;
}

PayrollRow card(long kdo, long tbn, long vidr, long ngraf, dbf::Value datay = {}, dbf::Value datap = {}) {
    return {{"kdo", n(kdo)},     {"tbn", n(tbn)},  {"vidr", n(vidr)},
            {"ngraf", n(ngraf)}, {"datay", datay}, {"datap", datap}};
}

struct TimeImport : test::FundFixture {
    // wt must stay declared before report: members are initialised in that order, and createReport
    // needs the table.
    db::Table wt = table(workTimeTable());
    std::int64_t report = createReport(wt, {2026, 3, 15}, 0);

    TimeImport() {
        // Schedule 5 covers January and February, and schedule 9 has no row. A mark is worth 8
        // hours in January and 6 in February, so employee 1's two days of "Б" give 8 + 6 = 14 in
        // row 3060.
        write("graf", {{schedule(5, day(2026, 1, 1), "8")}, {schedule(5, day(2026, 2, 1), "6ч")}});
        write("stabn", {{card(1, 1, 0, 5)},
                        {card(1, 2, 1, 5)},
                        {card(2, 3, 0, 9)},
                        {card(1, 4, 0, 5, day(2026, 4, 14))},    // left before one month after the end
                        {card(1, 5, 0, 5, day(2026, 4, 15))}});  // left exactly then: still on the list
        write("backup", {{card(1, 1, 1, 5)},                     // STABN has the employee
                         {card(1, 6, 0, 5, day(2026, 4, 15))},   // BACKUP needs a later date
                         {card(1, 7, 0, 5, {}, day(2026, 1, 10))},
                         {card(1, 8, 0, 5, {}, day(2026, 3, 16))}});  // hired after the end
        write("sotd", {{{{"kdo", n(1)}, {"faki", n(1)}}}, {{{"kdo", n(2)}, {"faki", n(2)}}}});
        // The rows that must be left out carry conspicuous amounts (100 in April, 10 for employee
        // 4, 100 for employee 6, 50 for employee 8), so one taken by mistake shows in the sums.
        write("tabel",
              {{sheet(1, 1, day(2026, 1, 1),
                      {{1, "О"}, {2, "Б"}, {3, "к"}, {4, "Д"}, {5, " 7.5"}, {6, "A"}, {7, "ПР"}, {8, "O"}},
                      "2", "3")},
               {sheet(1, 1, day(2026, 2, 1), {{1, "Б"}})},
               {sheet(1, 1, day(2026, 4, 1), {{1, "8"}}, "0", "100")},  // after the end
               {sheet(1, 4, day(2026, 3, 1), {{1, "8"}}, "0", "10")},
               {sheet(1, 5, day(2026, 3, 1), {{1, "1"}})},
               {sheet(1, 6, day(2026, 3, 1), {{1, "100"}})},
               {sheet(1, 7, day(2026, 1, 1), {{2, "У"}})},
               {sheet(1, 8, day(2026, 3, 1), {{1, "50"}})},
               {sheet(2, 3, day(2026, 3, 1), {{1, "О"}, {2, "5"}})}});
        write("atabel", {{sheet(1, 1, day(2026, 1, 1), {{1, "Б"}}, "40", "4")},  // TABEL's row stays
                         {sheet(1, 2, day(2026, 2, 1), {{1, "К"}, {2, "8"}}, "1")}});
        // Amounts present before the import. It sets 3090, 3120 and 3140 of column 1 to 0 because
        // no mark here falls in them, but leaves 3120 of column 2 and row 6010 as typed.
        wt.update(report, {{"nsum3090_1", amt("5")},
                           {"nsum3120_1", amt("6")},
                           {"nsum3140_1", amt("7")},
                           {"nsum3120_2", amt("9")},
                           {"nsum6010_1", amt("3")}});
    }
    void expect(std::map<std::string, const char*> cells) const {
        const db::Record r = *wt.get(report);
        for (const auto& [field, value] : cells) EXPECT_EQ(r[field].decimal(), amt(value)) << field;
    }
};

TEST_F(TimeImport, EachMarkCountsInItsRowsAndEveryPersonOnce) {
    ASSERT_FALSE(importTimesheets(wt, report, ini));
    // The second run must end with the same cells, which proves that the hours replace those of
    // the first run and are not added to them.
    ASSERT_FALSE(importTimesheets(wt, report, ini));
    // Employee 1 in January: fund 8 (О) + 8 (к) + 8 (Д) + 7.5 + 8 (Latin O) + 2 = 41.5, worked 8 + 8 + 7.5 +
    // 2; employee 2 (not the main place) 6 + 8 + 1; employee 3 without a schedule 5; employee 5 1; employee 7
    // 8 (У). The fund is its caption's sum, 3020 + 3040 = 31.5 + 68.
    expect({{"nsum3010_1", "99.5"}, {"nsum3020_1", "31.5"}, {"nsum3030_1", "17"}, {"nsum3050_1", "16"},
            {"nsum3060_1", "14"},   {"nsum3070_1", "8"},    {"nsum3080_1", "14"}, {"nsum3100_1", "8"},
            {"nsum3130_1", "0"},    {"nsum3150_1", "8"},    {"nsum3090_1", "0"},  {"nsum3120_1", "0"},
            {"nsum3140_1", "0"},    {"nsum3040_1", "68"},   {"nsum3010_2", "4"},  {"nsum3050_2", "2"},
            {"nsum3060_2", "1"},    {"nsum3080_2", "2"},    {"nsum3100_2", "1"},  {"nsum3120_2", "9"},
            {"nsum6010_1", "3"}});
    // The sum button gives the same figure.
    db::Record summed = *wt.get(report);
    sectionOneTotals(summed);
    EXPECT_EQ(summed["nsum3010_1"].decimal(), amt("99.5"));
}

TEST_F(TimeImport, TheGroupRestrictsTheDepartments) {
    // Group 2 leaves department 2 with employee 3 alone. Day 2 gives the 5 hours; the mark on day
    // 1 finds no schedule, so it adds no hours to 3050 but still counts one person.
    wt.update(report, {{"gr", 2}});
    ASSERT_FALSE(importTimesheets(wt, report, ini));
    expect({{"nsum3010_1", "5"},
            {"nsum3020_1", "5"},
            {"nsum3030_1", "0"},
            {"nsum3050_2", "1"},
            {"nsum3010_2", "1"},
            {"nsum3040_1", "0"}});
    // No department has group 7, so the import succeeds and the figures of the group 2 run go back
    // to 0.
    wt.update(report, {{"gr", 7}});
    ASSERT_FALSE(importTimesheets(wt, report, ini));
    expect({{"nsum3010_1", "0"}, {"nsum3010_2", "0"}, {"nsum3050_2", "0"}, {"nsum3040_1", "0"}});
}

TEST_F(TimeImport, AMissingTableStopsBeforeAnythingIsWritten) {
    const auto before = test::cellsOf(*wt.get(report));
    std::filesystem::remove(framework::imports::payrollFile(vorlen, "graf"));
    const auto stop = importTimesheets(wt, report, ini);
    ASSERT_TRUE(stop);
    EXPECT_NE(stop->text.find("Невозможно найти файл graf.dbf"), std::string::npos) << stop->text;
    // Comparing all the cells, with the amounts typed by the fixture among them, shows that the
    // tables are checked before the report is changed.
    EXPECT_EQ(test::cellsOf(*wt.get(report)), before);
}

TEST(TimeImportDates, TheMonthAfterAndTheDayTexts) {
    // February 2026 has no day 31, so the result is cut to its last day; December carries into the
    // next year.
    EXPECT_EQ(oneMonthLater({2026, 1, 31}), (text::Date{2026, 2, 28}));
    EXPECT_EQ(oneMonthLater({2026, 12, 15}), (text::Date{2027, 1, 15}));
    EXPECT_EQ(leadingAmount("7.5"), amt("7.5"));
    // The number at the start counts and the rest is dropped; text that starts with no number
    // gives 0, not an error.
    EXPECT_EQ(leadingAmount("6ч"), amt("6"));
    EXPECT_EQ(leadingAmount("Б"), amt("0"));
    EXPECT_EQ(leadingAmount(""), amt("0"));
    EXPECT_EQ(leadingAmount("8."), amt("8"));
}

}  // namespace
}  // namespace pelt::reports::payroll::working_time
