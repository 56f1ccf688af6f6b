/*
 * Grades a month's accruals per employee into 14 amount intervals by department and checks the
 * counts, the list of those left out with the reason, and the printed pages. The fixture writes
 * one payroll folder whose employees each stand for one rule; run() reads it again on every call
 * and grades it under the current `query`. counts() and rejected() flatten the result into
 * strings, so that a failure shows whole rows. The last test leaves the folder aside and checks
 * how the interval bounds are stored and applied.
 */
#include <functional>

#include "framework/print/print_service.h"
#include "labour_fixture.h"
#include "platform/text/ini_file.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/selections/grading.h"
#include "support/printed_cells.h"

namespace pelt::reports::payroll::labour {
namespace {

using test::accrual;
using test::date;
using test::PayrollRecord;
using test::PayrollRow;
using test::with;

PayrollRow person(int kdo, int tbn, const char* fio, const char* procent, int vidr = 0) {
    return {{"kdo", db::Decimal(kdo)},   {"tbn", db::Decimal(tbn)},          {"fio", std::string(fio)},
            {"vidr", db::Decimal(vidr)}, {"procent", test::number(procent)}, {"ngraf", db::Decimal(1)}};
}
// Twenty days of 8 make 160 hours. Schedule and time sheets both use this row, so whoever has a
// sheet has worked the full norm and the share equals the rate.
PayrollRow eights() {
    PayrollRow row;
    for (int d = 1; d <= 20; ++d) row.push_back({"daty" + std::to_string(d), std::string("8")});
    return row;
}
PayrollRecord sheet(int kdo, int tbn) {
    return {
        with(eights(), {{"kdo", db::Decimal(kdo)}, {"tbn", db::Decimal(tbn)}, {"datar", date(2026, 1, 1)}})};
}
// The calculation month is January throughout; `datvz` sets the accounting date apart from it, as
// for the rows booked on 10 February.
PayrollRecord pay(int kdo, int tbn, int kdnu, const char* smp, dbf::Value datvz = date(2026, 1, 1)) {
    return {accrual(kdo, tbn, kdnu, smp, date(2026, 1, 1), std::move(datvz))};
}
PayrollRecord code(int kdnu, const char* strotru) {
    return {{{"kdnu", db::Decimal(kdnu)}, {"strotru", std::string(strotru)}}};
}

// January 2026, 160 scheduled hours, CUR_DATE 10 February, default bounds 185, 200, 225, ..., 2000, 2000.
struct GradingTest : test::LabourFixture {
    // The day in `month` is the 17th while the data is dated the 1st, so the rows must be matched
    // by month. `workBound` is in per cent: 49 admits a share of 0.5.
    GradeQuery query{.month = {2026, 1, 17},
                     .vidr = 10,
                     .workBound = 49,
                     .stipendCodes = "6500",
                     .workingDate = {2026, 2, 10}};

    GradingTest() {
        // Department 3 has no staff and still gets a row of zeros. Department 4, used by a staff
        // card below, is absent here.
        write("sotd",
              {{{{"kdo", db::Decimal(1)}, {"faki", db::Decimal(2)}, {"no", std::string("Бухгалтерия")}}},
               {{{"kdo", db::Decimal(2)}, {"faki", db::Decimal(1)}, {"no", std::string("Архив")}}},
               {{{"kdo", db::Decimal(3)}, {"faki", db::Decimal(2)}, {"no", std::string("Склад")}}}});
        // Employees 1 to 5 are full-rate cases told apart by their pay. Employee 6 has rate 0 and
        // employee 7 a `datay` of 1 January; both fail the selection. Employee 8 works half a
        // rate, 2/1 is a part-timer, 2/2 has no time sheet, and 4/1 belongs to no listed
        // department and shows up neither in the counts nor among the rejected.
        write("stabn", {{person(1, 1, "Бойко", "100")},
                        {person(1, 2, "Антоненко", "100")},
                        {person(1, 3, "Вакуленко", "100")},
                        {person(1, 4, "Гнатюк", "100")},
                        {person(1, 5, "Дячук", "100")},
                        {person(1, 6, "Ермак", "0")},
                        {with(person(1, 7, "Жук", "100"), {{"datay", date(2026, 1, 1)}})},
                        {person(1, 8, "Зайченко", "50")},
                        {person(2, 1, "Иваненко", "100", 1)},
                        {person(2, 2, "Кравец", "100")},
                        {person(4, 1, "Лысенко", "100")}});
        write("graf", {{with(eights(), {{"ngraf", db::Decimal(1)}, {"datar", date(2026, 1, 1)}})}});
        write("tabel", {sheet(1, 1), sheet(1, 2), sheet(1, 3), sheet(1, 4), sheet(1, 5), sheet(1, 6),
                        sheet(1, 7), sheet(1, 8), sheet(2, 1), sheet(4, 1)});
        // Code 6500 carries 5010 as 6100 does, but the query lists it in `stipendCodes`, so
        // employee 5, paid by it alone, ends up without accruals.
        write("snu", {code(6100, "5010,5020"), code(6200, "5110"), code(6300, "1020"), code(6500, "5010")});
        write("nak",
              {pay(1, 1, 6100, "185"), pay(1, 2, 6100, "185.01"), pay(1, 3, 6100, "2000"),
               pay(1, 4, 6100, "2500"), pay(1, 4, 6300, "9000"), pay(1, 5, 6500, "300"),
               pay(1, 8, 6200, "500"), pay(2, 1, 6100, "300", date(2026, 2, 10)), pay(4, 1, 6100, "700")});
        write("promzar", {pay(2, 1, 6100, "250", date(2026, 2, 10))});
        write("bacnak", {pay(1, 1, 6100, "185")});  // the same accrual again counts again
        emptyTables({"balans", "ostatok", "oper", "backup", "atabel", "holiday"});
    }
    // std::get throws if the read came back as a stop, which ends the test at once.
    Grading run() {
        auto read = framework::imports::readPayrollTables(kConnectorTables, ini);
        return gradeEmployees(readPayrollSets(std::get<framework::imports::PayrollTables>(read)), query,
                              defaultGradeBounds());
    }
    static std::vector<std::string> counts(const Grading& g) {
        std::vector<std::string> out;
        for (const GradeDepartment& d : g.departments) {
            std::string line = d.no + ":";
            for (std::int64_t c : d.counts) line += " " + std::to_string(c);
            out.push_back(line + " = " + std::to_string(d.sumall));
        }
        return out;
    }
    static std::vector<std::string> rejected(const Grading& g) {
        std::vector<std::string> out;
        for (const NotGraded& n : g.notGraded)
            out.push_back(std::to_string(n.kdo) + " " + n.fio + ": " + n.primit);
        return out;
    }
};

TEST_F(GradingTest, EachAmountFallsIntoTheIntervalThatEndsAtOrAboveIt) {
    const Grading g = run();
    // 185 in nak and the archive, 370 → 365-400; 185.01 → 185-200; 2000 → 1000-2000 (pred33 = pred34 = 2000
    // leaves 2000-2000 empty); 2500 → above 2000; 500 at half rate with 160 of 160 hours (share 0.5 above
    // 0.49) → 400-500; the part-timer's promzar 250 (his nak row booked on CUR_DATE left out) → 225-250.
    EXPECT_EQ(counts(g), (std::vector<std::string>{"Архив: 0 0 0 1 0 0 0 0 0 0 0 0 0 0 = 1",
                                                   "Бухгалтерия: 0 1 0 0 0 0 0 0 1 1 0 1 0 1 = 5",
                                                   "Склад: 0 0 0 0 0 0 0 0 0 0 0 0 0 0 = 0"}));
    // The reasons have a precedence. Ермак and Жук have no pay either, yet are rejected by the
    // selection conditions; Кравец has neither sheet nor pay and is rejected for the hours.
    // Missing accruals are reported only for someone who passed both checks.
    EXPECT_EQ(rejected(g),
              (std::vector<std::string>{"1 Дячук: Нет начислений", "1 Ермак: Не подходит по условиям выборки",
                                        "1 Жук: Не подходит по условиям выборки",
                                        "2 Кравец: Отр. меньше необх. или нет табеля"}));
    // The escape is the Latin letter i in the month's name; a Cyrillic one would look the same and
    // fail the comparison.
    EXPECT_EQ(g.lcmonth, "за с\x69чень 2026");
    // With `true` the list of the employees not graded comes as well, ahead of the counts; with
    // `false` only one job is left.
    const auto jobs = gradingJobs(g, defaultGradeBounds(), true);
    ASSERT_EQ(jobs.size(), 2U);
    for (const print::PrintJob& job : jobs) {
        const print::PrintResult page = print::renderPrint(job, print::programRepFolder());
        ASSERT_TRUE(page.ok) << page.error;
        EXPECT_NE(page.html.find("2026"), std::string::npos);
    }
    // The counts print whole through the installed layout, the department's graded count and the total.
    const print::PrintResult grad = print::renderPrint(jobs.back(), print::programRepFolder());
    ASSERT_EQ(jobs.back().layout, "Grad");
    EXPECT_EQ(test::printedRow(grad.html, "Бухгалтерия"),
              (std::vector<std::string>{"1", "Бухгалтерия", "0", "1", "0", "0", "0", "0", "0", "0", "1", "1",
                                        "0", "1", "0", "1", "5"}));
    // The total row adds the departments column by column: five from Бухгалтерия and one from
    // Архив make 6.
    EXPECT_EQ(test::printedRow(grad.html, "Всього"),
              (std::vector<std::string>{"", "Всього", "0", "1", "0", "1", "0", "0", "0", "0", "1", "1", "0",
                                        "1", "0", "1", "6"}));
    EXPECT_EQ(gradingJobs(g, defaultGradeBounds(), false).size(), 1U);
}

TEST_F(GradingTest, TheBoundsOfTheDialogDecideWhoIsGraded) {
    query.workBound = 50;  // half a rate at full hours is not above it
    Grading g = run();
    EXPECT_EQ(counts(g)[1], "Бухгалтерия: 0 1 0 0 0 0 0 0 1 0 0 1 0 1 = 4");
    EXPECT_EQ(rejected(g).back(), "2 Кравец: Отр. меньше необх. или нет табеля");
    // Зайченко now stands fourth, between Жук and Кравец, and the 400-500 interval has lost its
    // one employee.
    EXPECT_EQ(rejected(g)[3], "1 Зайченко: Отр. меньше необх. или нет табеля");
    // Restored so that the next run differs from the first one in `vidr` alone.
    query.workBound = 49;
    query.vidr = 0;  // the part-timer is out
    EXPECT_EQ(counts(run())[0], "Архив: 0 0 0 0 0 0 0 0 0 0 0 0 0 0 = 0");
}

TEST_F(GradingTest, IntervalBoundsAreKeptInTheirSectionAndUsedInTheirOrder) {
    EXPECT_EQ(loadGradeBounds(ini), defaultGradeBounds());
    GradeBounds b = defaultGradeBounds();
    b[0] = 300;  // out of order: tried first all the same
    storeGradeBounds(ini, b);
    EXPECT_EQ(loadGradeBounds(ini), b);
    EXPECT_EQ(*text::ReadFileIni(ini, "Grad", "pred21"), "150");
    // 250 is not above the first bound, 300, and stops there. Under the default bounds it would go
    // on to column 3, 225-250.
    EXPECT_EQ(gradeColumn(250, b), 0);
    // An amount above all 13 bounds goes to the last column, 13.
    EXPECT_EQ(gradeColumn(db::Decimal(2001), b), 13);
    // The first of the two equal bounds of 2000 takes the amount, so column 12 can never be
    // reached with the defaults.
    EXPECT_EQ(gradeColumn(db::Decimal(2000), defaultGradeBounds()), 11);
}

}  // namespace
}  // namespace pelt::reports::payroll::labour
