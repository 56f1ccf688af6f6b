/*
 * Runs the monthly labour report over a small payroll folder and compares what it leaves in trud,
 * in the sprKoef book and in the list of missing employees. The constructor writes the January
 * 2026 tables, a test adjusts the options, and run() computes into the same database each time.
 * That shared database matters: the February averages are taken from the values that the January
 * run stored. A run that stops must leave the results, the payroll files and the ini file as they
 * were.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <functional>

#include "labour_fixture.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/monthly_report.h"
#include "reports/payroll/labour/monthly_rows.h"

namespace pelt::reports::payroll::labour {
namespace {

using test::accrual;
using test::card;
using test::code;
using test::date;
using test::days;
using test::PayrollRecord;
using test::with;

// January 2026: 22 weekdays of 8 hours (176), 9 weekend days. Department 1 (group 1) holds a full-rate
// employee, a half-rate one and an outside part-timer at a quarter; department 2 (group 2) a police
// officer working 16 hours a day; department 3 is not in sotd.
struct MonthlyReportTest : test::LabourFixture {
    // Read by run() at the moment of the call, so a test changes the options first and runs
    // afterwards.
    MonthlyOptions options;

    MonthlyReportTest() {
        options.headcountDecimals = 2;
        options.amountDecimals = 2;
        options.vidr1070 = "0,";
        // The officer's card has a rate of 0, so the share comes from the sheet: 22 days of 16
        // hours are 352, and 352 / 176 = 2, which is capped at 1.5.
        write("stabn", {{card(1, 1, 0, "100")},
                        {card(1, 2, 0, "50")},
                        {card(1, 3, 1, "25")},
                        {card(2, 1, 0, "0", 1, 2)},
                        {card(3, 1, 0, "100")}});
        // Dismissed before the year began: out of the staff selection, and not missing either.
        write("backup", {{with(card(1, 9, 0, "100"), {{"datay", date(2025, 12, 15)}})}});
        // Department 3 has a card but no entry here. Its 8000 therefore enters no total, and its
        // employee is not listed as missing.
        write("sotd", {{{{"kdo", db::Decimal(1)}, {"faki", db::Decimal(1)}}},
                       {{{"kdo", db::Decimal(2)}, {"faki", db::Decimal(2)}}}});
        // The last argument decides whether a code is taxable: the month's 17000 is 10000 + 5000
        // of code 6100 and 2000 of code 6300, without the 4000 of code 6200. Code 6300 carries
        // "02" and stays out of row 1020. Code 7000 is not in this table, so its 50000 counts
        // nowhere.
        write("snu", {{code(6100, "01", "1020", 1)},
                      {code(6200, "01", "1020", 0)},
                      {code(6300, "02", "1020", 1)},
                      {code(5000, "", "1030", 0)}});
        const auto jan = date(2026, 1, 1);
        // The 6000 dated 15 January belongs to the period but not to the month, which takes
        // amounts dated the 1st. The last record is flagged true and its 90000 is left out of the
        // totals.
        write("promzar", {{accrual(1, 1, 6100, "10000", jan, jan)},
                          {accrual(1, 1, 5000, "1200", jan, jan)},
                          {accrual(1, 2, 6100, "5000", jan, jan)},
                          {accrual(1, 2, 6300, "2000", jan, jan)},
                          {accrual(1, 2, 5000, "700", jan, jan)},
                          {accrual(1, 3, 6200, "4000", jan, jan)},
                          {accrual(2, 1, 6100, "6000", date(2026, 1, 15), jan)},
                          {accrual(3, 1, 6100, "8000", jan, jan)},
                          {accrual(2, 7, 6100, "1000", jan, jan)},
                          {accrual(1, 1, 7000, "50000", jan, jan)},
                          {accrual(1, 1, 6100, "90000", jan, jan), true}});
        // The month promzar holds is skipped in nak; last year's rows lie outside the period.
        write("nak", {{accrual(1, 2, 6100, "9999", jan, jan)},
                      {accrual(1, 2, 6100, "3000", date(2025, 12, 1), date(2025, 12, 1))}});
        // Employees of bacnak are looked up in backup, those of promzar in stabn. Number 9 is
        // found there and its December 500 is outside the period; number 8 is not found, yet its
        // 300 still counts in row 1020.
        write("bacnak", {{accrual(1, 9, 6100, "500", date(2025, 12, 1), jan)},
                         {accrual(2, 8, 6200, "300", jan, jan)},
                         {accrual(2, 8, 5000, "100", jan, jan)}});
        write("graf", {{with(days(2026, 1, "8", "В"), {{"ngraf", db::Decimal(1)},
                                                       {"datar", jan},
                                                       {"clock", db::Decimal(176)},
                                                       {"fakt_otr", db::Decimal(22)}})}});
        auto sheet = [&](int kdo, int tbn, const char* hours) {
            return PayrollRecord{
                with(days(2026, 1, hours, "В"),
                     {{"kdo", db::Decimal(kdo)}, {"tbn", db::Decimal(tbn)}, {"datar", jan}})};
        };
        // The part-time employees have full 8-hour sheets as well, so their shares of 0.5 and 0.25
        // come from the rate on the card.
        write("tabel", {sheet(1, 1, "8"), sheet(1, 2, "8"), sheet(1, 3, "8"), sheet(2, 1, "16")});
        // These tables hold no rows but have to exist, since a run stops when one of its files
        // cannot be found.
        emptyTables({"balans", "ostatok", "oper", "atabel"});
    }

    // If the run stopped, the expectation records the failure and std::get then throws, so a test
    // does not go on with an empty report.
    MonthlyReport run(text::Date d = {2026, 1, 1}) {
        auto result = runMonthly(db, ini, options, d);
        EXPECT_TRUE(std::holds_alternative<MonthlyReport>(result));
        return std::get<MonthlyReport>(result);
    }
    // Each line reads rad, razdel, month value, period value and month name, in the order in which
    // the table returns its rows.
    std::vector<std::string> trudRows() {
        std::vector<std::string> rows;
        for (const db::Record& r : table(trudTable()).fetch())
            rows.push_back(std::string(r["rad"].text()) + " " + r["razdel"].decimal().toString() + " " +
                           r["sum_mon"].decimal().toString() + " " + r["summe"].decimal().toString() + " " +
                           std::string(r["monthi"].text()));
        return rows;
    }
    std::string koef(int group, int month, const char* field) {
        return table(sprKoefTable())
            .fetch({.where = "ngrp = :g AND nmonth = :m", .params = {{"g", group}, {"m", month}}})
            .at(0)[field]
            .decimal()
            .toString();
    }
};

TEST_F(MonthlyReportTest, JanuaryRowsFollowTheRulesOfEachRow) {
    // A leftover row that the run must remove: afterwards trud holds exactly the rows of
    // kMonthlyRows and begins with 1010.
    table(trudTable()).insert({{"rad", "9999"}, {"razdel", 4}});
    const MonthlyReport report = run();
    // 1010: 1 + 0.5 + 0.25 + 1.5 (2 capped) = 3.25. 1040: three staff shares of 1 (the part-timer has none).
    // 1020 month: 10000 + 5000 + 4000 + missing 1000 + 300 = 20300; period + 6000 of 15 January.
    // 1030: tax 1900 × 1020 / taxable (17000 month, 23000 period): 2268.82 and 2172.61 hryvnias.
    // 1050: 3 × 176 + 352 = 880 paid hours; 1060: worked by main-place staff 2 × 176 + 352 = 704.
    // 1070: main-place pay 15000, period 21000.
    const std::string m = "с\x69чень 2026 року";
    // Money rows are in thousands: 20300 hryvnias appear as 20.30, and the tax of 2268.82 as 2.27.
    // Headcounts and hours are not scaled.
    const std::vector<std::string> all = trudRows();
    const std::vector<std::string> head(all.begin(), all.begin() + 8);
    EXPECT_EQ(head, (std::vector<std::string>{"1010 1 3.25 3.25 " + m, "1020 1 20.30 26.30 " + m,
                                              "1030 1 2.27 2.17 " + m, "1040 1 3.00 3.00 " + m,
                                              "1050 1 880.00 880.00 " + m, "1060 1 704.00 704.00 " + m,
                                              "1070 1 15.00 21.00 " + m, "1080 1 0.00 0.00 " + m}));
    const auto rows = table(trudTable()).fetch();
    ASSERT_EQ(rows.size(), kMonthlyRows.size());
    EXPECT_EQ(rows.back()["rad"].text(), "2080");
    EXPECT_EQ(rows.back()["razdel"].decimal(), 2);
    EXPECT_EQ(rows[3]["what"].text(), kMonthlyRows[3].what);

    // A missing employee is listed with the place where the card was expected: number 7 comes from
    // promzar, number 8 from the archive table bacnak.
    ASSERT_EQ(report.missing.size(), 2U);
    EXPECT_EQ(report.missing[0].cname, kExpectedOnStaff);
    EXPECT_EQ(report.missing[0].tbn, 7);
    EXPECT_EQ(report.missing[1].cname, kExpectedInArchive);
    EXPECT_EQ(report.missing[1].tbn, 8);
    // The month values of rows 1010 and 1040 are kept as summe1 and summe2 of month 1, where a
    // later month finds them for its average.
    EXPECT_EQ(koef(0, 1, "summe1"), "3.25");
    EXPECT_EQ(koef(0, 1, "summe2"), "3.00");
}

TEST_F(MonthlyReportTest, ThePeriodColumnKeepsItsDecimalsAfterAQuarterlyRunWithNone) {
    // A quarterly run with 0 decimals leaves summe and fot of trud without decimals.
    db::ensureTable(db, trudTable(0));
    run();
    const std::vector<std::string> all = trudRows();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[1], "1020 1 20.30 26.30 с\x69чень 2026 року");
}

// Without department 2 the headcount is 1 + 0.5 + 0.25 = 1.75 and the paid hours are 3 × 176 =
// 528. The pay of row 1020 stays at 20.30 because the officer's 6000 was never in the month and
// the missing employees are counted regardless.
TEST_F(MonthlyReportTest, SettingsNarrowTheStaffAndTheRows) {
    struct Case {
        const char* name;
        std::function<void(MonthlyOptions&)> set;
        std::vector<std::string> head;  // sum_mon of 1010, 1020, 1040, 1050, 1070
    };
    const Case cases[] = {
        // Police left out: department 2 adds nothing; its 6000 of 15 January leaves the period only.
        {"no police", [](MonthlyOptions& o) { o.mvd = false; }, {"1.75", "20.30", "2.00", "528.00", "15.00"}},
        // Group 1: department 1 only; the missing employees still count in 1020.
        {"group 1", [](MonthlyOptions& o) { o.group = 1; }, {"1.75", "20.30", "2.00", "528.00", "15.00"}},
        // Whole numbers and no kinds for 1070.
        {"no decimals",
         [](MonthlyOptions& o) {
             // Only the value becomes whole, the column still shows two places: 3.25 is stored as
             // 3.00 and 20.30 as 20.00.
             o.headcountDecimals = 0;
             o.amountDecimals = 0;
             o.vidr1070 = "";
         },
         {"3.00", "20.00", "3.00", "880.00", "0.00"}},
        // The part-timer's 4000 enters 1070 too.
        {"kinds 0 and 1",
         [](MonthlyOptions& o) { o.vidr1070 = "0,1,"; },
         {"3.25", "20.30", "3.00", "880.00", "19.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The options are rebuilt for each case, so a setting changed by the previous one does not
        // carry over.
        options = MonthlyOptions{.headcountDecimals = 2, .amountDecimals = 2, .vidr1070 = "0,"};
        c.set(options);
        run();
        std::vector<std::string> head;
        for (const db::Record& r :
             table(trudTable()).fetch({.where = "rad IN ('1010','1020','1040','1050','1070')"}))
            head.push_back(r["sum_mon"].decimal().toString());
        EXPECT_EQ(head, c.head);
    }
}

// Two January runs leave twelve month rows, not twenty-four. The February average counts both
// months although February is 0: 3.25 / 2 = 1.625, rounded to 1.63.
TEST_F(MonthlyReportTest, FebruaryAveragesTheStoredJanuaryAndASecondRunOverwritesItsMonth) {
    run();
    run();
    EXPECT_EQ(table(sprKoefTable()).count(), 12);
    // February has no sheets: month values 0; periods (3.25 + 0) / 2 and (3 + 0) / 2.
    run({2026, 2, 1});
    const auto rows = table(trudTable()).fetch({.where = "rad IN ('1010','1040')"});
    EXPECT_EQ(rows[0]["summe"].decimal().toString(), "1.63");
    EXPECT_EQ(rows[1]["summe"].decimal().toString(), "1.50");
    EXPECT_EQ(rows[0]["monthi"].text(), "лютий 2026 року");
    EXPECT_EQ(koef(0, 1, "summe1"), "3.25");
    EXPECT_EQ(koef(0, 2, "summe1"), "0.00");
}

TEST_F(MonthlyReportTest, AMissingOrLockedTableOrABadDateLeavesEverythingAsItWas) {
    // A complete run comes first so that there are results which a failed one could damage.
    run();
    const auto before = trudRows();
    const auto folder = test::folderBytes(vorlen);
    const auto config = test::readBytes(ini);

    // An unexpected success gives an empty string, which matches none of the expected messages.
    auto stopOf = [&](text::Date d) {
        auto result = runMonthly(db, ini, options, d);
        EXPECT_TRUE(std::holds_alternative<framework::imports::ImportStop>(result));
        return std::holds_alternative<framework::imports::ImportStop>(result)
                   ? std::get<framework::imports::ImportStop>(result).text
                   : std::string();
    };
    EXPECT_EQ(stopOf({2026, 13, 1}), kInvalidReportDate);
    // An flock lock belongs to the open file description, so a second open in the same process is
    // refused too. Closing the descriptor releases the lock, and the next check can get past graf.
    const int fd = ::open(framework::imports::payrollFile(vorlen, "graf").c_str(), O_RDWR);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    EXPECT_EQ(stopOf({2026, 2, 1}), "Нет доступа к файлу graf.dbf!");
    ::close(fd);
    // The table is moved out of the folder and later put back; otherwise the byte comparison of
    // the folder would report the test's own change.
    std::filesystem::rename(framework::imports::payrollFile(vorlen, "atabel"), dir / "atabel.dbf");
    EXPECT_EQ(stopOf({2026, 2, 1}),
              "Невозможно найти файл atabel.dbf\rпроверьте путь в vuz.ini (VORLEN_PATH_TO_ATABEL=путь)");
    std::filesystem::rename(dir / "atabel.dbf", framework::imports::payrollFile(vorlen, "atabel"));

    EXPECT_EQ(trudRows(), before);
    // The January run created the row for month 2 with 0.00, and the stopped February runs must
    // not have altered it.
    EXPECT_EQ(koef(0, 2, "summe1"), "0.00");
    EXPECT_EQ(test::folderBytes(vorlen), folder);
    EXPECT_EQ(test::readBytes(ini), config);
}

}  // namespace
}  // namespace pelt::reports::payroll::labour
