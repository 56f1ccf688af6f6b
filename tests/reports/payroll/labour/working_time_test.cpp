/*
 * Checks the working-time report on a small first-quarter 2026 payroll set, where hours come from
 * monthly sheets and staff movement from hire and dismissal dates. The fixture's constructor fills
 * the tables before a test body starts, so a test only adjusts the options or adds rows. The first
 * test goes through runWorkingTime and then reads back the stored rows; the second calls
 * computeWorkingTime directly on tables it has read itself. Both compare result rows through the
 * same helper, which reads an unlisted row as zero.
 */
#include "reports/payroll/labour/text_mode/working_time.h"
#include "labour_fixture.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/text_mode/working_time_rows.h"

namespace pelt::reports::payroll::labour {
namespace {

using test::card;
using test::date;
using test::PayrollRecord;
using test::with;

// Department 1, schedule 1 and the year 2026 are fixed here, which ties a sheet to the fixture's
// department and schedules. Days without a mark get no field at all, and clock is given
// separately: a marked day does not lower it.
PayrollRecord sheet(int tbn, unsigned month, std::initializer_list<std::pair<int, const char*>> marks,
                    int clock, std::initializer_list<std::pair<std::string, dbf::Value>> more = {}) {
    test::PayrollRow row{{"kdo", db::Decimal(1)},
                         {"tbn", db::Decimal(tbn)},
                         {"datar", date(2026, month, 1)},
                         {"ngraf", db::Decimal(1)},
                         {"clock", db::Decimal(clock)}};
    for (auto [day, mark] : marks) row.push_back({"daty" + std::to_string(day), std::string(mark)});
    return {with(row, more)};
}

// The first quarter of 2026; schedules for January and February only, 8 hours on weekdays.
struct WorkingTime : test::LabourFixture {
    WorkingTimeOptions options{.start = {2026, 1, 1}, .months = 3, .overtime = 1};

    WorkingTime() {
        options.marks = {"О", "Б", "", "О", "", "А",
                         "",  "",  "", "",  ""};  // 305, 306, 307, 308, 309, 310, 312...
        // The dates sit on both sides of the quarter's edges: (1,3) leaves the day before it
        // begins and (1,4) arrives the day after it ends, so neither may count as movement. (1,2)
        // comes and goes inside it.
        write(
            "stabn",
            {{with(card(1, 1, 0, "100"), {{"pol", std::string("ж")}, {"datap", date(2025, 5, 1)}})},
             {with(card(1, 2, 1, "100"),
                   {{"pol", std::string("Ж")}, {"datap", date(2026, 2, 10)}, {"datay", date(2026, 3, 20)}})},
             {with(card(1, 3, 0, "100"), {{"datay", date(2025, 12, 31)}})},
             {with(card(1, 4, 0, "100"), {{"datap", date(2026, 4, 1)}})}});
        write("sotd", {{{{"kdo", db::Decimal(1)}, {"faki", db::Decimal(1)}}}});
        write(
            "graf",
            {{with(test::days(2026, 1, "8", "В"), {{"ngraf", db::Decimal(1)}, {"datar", date(2026, 1, 1)}})},
             {with(test::days(2026, 2, "8", "В"),
                   {{"ngraf", db::Decimal(1)}, {"datar", date(2026, 2, 1)}})}});
        // 5 and 6 January 2026 are a Monday and a Tuesday, so the schedule gives 8 hours for
        // either mark. The leave of (1,3) must not show: row 305 expects 8 hours and 1, from (1,1)
        // alone.
        write("tabel", {sheet(1, 1, {{5, "О"}, {6, "Б"}}, 160,
                              {{"dejur", db::Decimal(2)}, {"clockis", db::Decimal(3)}}),
                        sheet(1, 3, {{2, "О"}}, 0)});
        // 999 makes a wrongly counted archive sheet obvious: row 302 would rise from 265 to 1264,
        // and the extra "Б" would turn row 306 from 16/2 into 24/3.
        write("atabel", {sheet(1, 1, {{7, "Б"}}, 999), sheet(2, 2, {{2, "А"}, {3, "Б"}}, 100)});
        emptyTables({"backup", "requisit"});
    }
    // rad → "month/total" with the values compared as numbers.
    static bool same(const std::vector<TrudRow>& rows,
                     const std::map<std::string, std::pair<int, int>>& expected) {
        // The loop goes on after a mismatch, so one run reports all the differing rows. Keys must
        // equal rad exactly, leading space included.
        bool ok = true;
        for (const TrudRow& r : rows) {
            const auto e = expected.find(r.rad);
            const std::pair<int, int> want = e == expected.end() ? std::pair{0, 0} : e->second;
            if (r.sumMon != db::Decimal(want.first) || r.summe != db::Decimal(want.second)) {
                ADD_FAILURE() << "row " << r.rad << ": " << r.sumMon.toString() << "/" << r.summe.toString();
                ok = false;
            }
        }
        return ok;
    }
};

// Row 302 is 160 + 2 + 3 + 100 = 265, row 304 is 8 + 16 + 8 = 32 from rows 305, 306 and 310, and
// row 301 is their sum, 297.
TEST_F(WorkingTime, MarksSplitTheHoursAndTheStaffTableGivesTheMovement) {
    // A row already in the table must survive the run, which adds its own rows after it but
    // replaces this row's "x" with the period's name.
    table(trudTable()).insert({{"rad", "1010"}, {"razdel", 1}, {"monthi", "x"}});
    auto result = runWorkingTime(db, ini, options);
    ASSERT_TRUE(std::holds_alternative<std::vector<TrudRow>>(result));
    const auto& rows = std::get<std::vector<TrudRow>>(result);
    ASSERT_EQ(rows.size(), kWorkingTimeRows.size());
    // Worked: 160 + duty 2 + overtime 3 of January, March's 0, the archived February 100 (January's archive
    // gives way to its current sheet). "О" on 5 January → 305 (308 shares the mark and stays 0); "Б" on
    // 6 January and 3 February → 306; "А" on 2 February → 310; March has no schedule and adds nothing.
    // Staff: one on the books of kind 0, one hired and dismissed in the quarter, both women.
    EXPECT_TRUE(same(rows, {{" 301", {297, 0}},
                            {" 302", {265, 0}},
                            {" 303", {3, 0}},
                            {" 304", {32, 0}},
                            {" 305", {8, 1}},
                            {" 306", {16, 2}},
                            {" 310", {8, 1}},
                            {" 317", {0, 1}},
                            {" 501", {1, 1}},
                            {" 502", {1, 1}},
                            {" 505", {1, 0}},
                            {" 507", {1, 0}}}));
    const auto stored = table(trudTable()).fetch();
    ASSERT_EQ(stored.size(), 1 + kWorkingTimeRows.size());
    EXPECT_EQ(stored[0]["monthi"].text(), "1 квартал 2026 року");
    // \x69 is the Latin letter i; the comparison is by bytes, so the look-alike Cyrillic letter
    // would fail. The date is 1 April, the start plus three months.
    EXPECT_EQ(stored.back()["monthi"].text(), "1 кв\x69тня 2026 року");
    EXPECT_EQ(stored[20]["rad"].text(), " 502");
    EXPECT_EQ(stored[20]["monthi"].text(), "");
    EXPECT_EQ(stored[21]["what"].text(), "   з них:\r     з причин скорочення штатiв");
}

TEST_F(WorkingTime, ConditionsPeriodNamesAndMarksKept) {
    options.group = 5;  // no department of that group: nothing counts
    // An empty expectation demands 0/0 in all rows. std::get throws if reading the tables gave a
    // stop instead, so the tables named here must be readable in the fixture.
    EXPECT_TRUE(same(
        computeWorkingTime(
            readPayrollSets(std::get<framework::imports::PayrollTables>(framework::imports::readPayrollTables(
                std::array<std::string_view, 7>{"stabn", "backup", "sotd", "tabel", "graf", "atabel",
                                                "requisit"},
                ini))),
            options),
        {}));
    EXPECT_EQ(workingTimePeriod({2026, 1, 1}, 6), "пiврiччя 2026 року");
    EXPECT_EQ(workingTimePeriod({2026, 1, 1}, 9), "9 мiсяцiв 2026 року");
    EXPECT_EQ(workingTimePeriod({2026, 1, 1}, 12), "рiк 2026 року");
    storeWorkingTimeMarks(ini, options);
    // Loading into fresh options shows that the marks come from the ini and not from the object
    // that stored them.
    WorkingTimeOptions loaded;
    loadWorkingTimeMarks(ini, loaded);
    EXPECT_EQ(loaded.marks[0], "О");
    EXPECT_EQ(loaded.marks[5], "А");
}

}  // namespace
}  // namespace pelt::reports::payroll::labour
