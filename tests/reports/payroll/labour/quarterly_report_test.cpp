/*
 * Runs the quarterly labour report, and once the monthly one, over small payroll tables and checks
 * the rows left in the trud table. The fixture writes a common staff, codes and accruals for
 * January to March 2026; a test overwrites the tables it needs different, changes options, calls
 * run() and reads single values by row number with cell(). Results pass from run() to cell()
 * through the database, so cell() shows the latest report that succeeded. The tests go from
 * headcounts and pay sums through pay intervals, hours and labels to the decimals of the amount
 * columns and to runs that stop.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>

#include "labour_fixture.h"
#include "platform/db/stored_structure.h"
#include "reports/payroll/labour/labour_books.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/labour_window.h"
#include "reports/payroll/labour/monthly_report.h"
#include "reports/payroll/labour/quarterly_report.h"
#include "reports/payroll/labour/quarterly_rows.h"
#include "schema/report_schema.h"

namespace pelt::reports::payroll::labour {
namespace {

using test::accrual;
using test::card;
using test::date;
using test::days;
using test::PayrollRecord;
using test::PayrollRow;
using test::person;
using test::textValue;
using test::with;

// strotru lists the report rows that take the code's pay, separated by blanks, so "5080 7020"
// feeds two rows. Of strotru2 the tests use 1020, which brings pay into the women's fund, and
// 1030, which does not. With fo 1, an employee who has this code as bso is measured against the
// norm in hours instead of days.
PayrollRow snuCode(int kdnu, const char* strotru2, const char* strotru, int fo = 0) {
    return {{"kdnu", db::Decimal(kdnu)},
            {"strotru2", std::string(strotru2)},
            {"strotru", std::string(strotru)},
            {"fo", db::Decimal(fo)}};
}

// The period January to March 2026 (the day after it 1 April, its last month March). Departments 1 and 4
// (group 1) share the name "Отдел А"; department 2 is group 2; department 3 is not in sotd.
struct QuarterlyReportTest : test::LabourFixture {
    QuarterlyOptions options;

    QuarterlyReportTest() {
        options.start = {2026, 1, 1};
        options.startValid = true;
        options.months = 3;
        // Main staff of stabn whose ngraf equals this number are taken off the women's count in
        // 7010, here (1,5).
        options.maternity = 5;
        options.decimals = 3;
        const auto jan = date(2026, 1, 1), feb = date(2026, 2, 1), mar = date(2026, 3, 1),
                   apr = date(2026, 4, 1);
        write("sotd", {{{{"kdo", db::Decimal(1)}, {"faki", db::Decimal(1)}, {"no", textValue("Отдел А")}}},
                       {{{"kdo", db::Decimal(2)}, {"faki", db::Decimal(2)}, {"no", textValue("Отдел Б")}}},
                       {{{"kdo", db::Decimal(4)}, {"faki", db::Decimal(1)}, {"no", textValue("Отдел А")}}}});
        // The third argument is the kind of worker: 0 main staff, 1 part-timer, 9 contract worker,
        // while 2 and 8 enter no headcount. kateg, stat and petna serve the category, source and
        // police options. Dates sit on the edges: dismissal on 31 March means gone at the end of
        // the period, on 1 April still employed; hiring on 31 March counts, on 1 April does not.
        write("stabn",
              {{person(1, 1, 0, "Ж", "100", {{"kateg", db::Decimal(3)}})},
               {person(1, 2, 0, "М", "100", {{"datay", date(2026, 3, 31)}})},
               {person(1, 3, 0, "ж", "100",
                       {{"datay", apr}, {"ngraf", db::Decimal(0)}, {"stat", db::Decimal(2)}})},
               {person(1, 4, 0, "М", "100", {{"datap", date(2026, 3, 31)}, {"ngraf", db::Decimal(0)}})},
               {person(1, 5, 0, "М", "100", {{"ngraf", db::Decimal(5)}})},
               {person(2, 1, 1, "Ж", "100", {{"kateg", db::Decimal(3)}})},
               {person(2, 2, 9, "М", "100", {{"stat", db::Decimal(2)}})},
               {person(2, 3, 2, "М", "100")},
               {person(2, 4, 8, "М", "100")},
               {person(3, 1, 0, "Ж", "100")},
               {person(2, 5, 0, "М", "100", {{"petna", db::Decimal(2)}})},
               {person(1, 6, 0, "М", "100", {{"datap", apr}})},
               {person(4, 1, 0, "Ж", "100")}});
        // (1,1) repeats a key of stabn and (2,6) has no dates, so neither adds to a headcount.
        // (1,11) was hired and dismissed inside the period, which shows in the staff movement.
        write("backup",
              {{person(1, 1, 0, "Ж", "100")},
               {person(1, 7, 0, "Ж", "100", {{"datay", date(2026, 5, 1)}, {"ngraf", db::Decimal(5)}})},
               {person(1, 8, 1, "Ж", "100", {{"datay", date(2026, 1, 15)}})},
               {person(1, 11, 0, "Ж", "100", {{"datap", feb}, {"datay", mar}})},
               {person(2, 6, 2, "М", "100", {{"fio", textValue("Петренко")}})}});
        write("snu", {{snuCode(6100, "1020", "5020")},
                      {snuCode(6200, "1020", "5040")},
                      {snuCode(5500, "1020", "5020")},
                      {snuCode(6300, "1030", "5050")}});
        // accrual() takes the month the pay is for and then the month it was booked in. For the
        // women's fund, March pay booked in April belongs to the period and December pay booked in
        // January does not; the two equal January rows are separate accruals and both count.
        write("nak", {{accrual(1, 1, 6100, "1000", jan, jan)},
                      {accrual(1, 1, 6100, "1000", jan, jan)},
                      {accrual(1, 1, 6200, "500", feb, feb)},
                      {accrual(1, 1, 5500, "700", jan, jan)},
                      {accrual(1, 1, 6300, "300", jan, jan)},
                      {accrual(1, 1, 6100, "900", date(2025, 12, 1), jan)},
                      {accrual(1, 1, 6100, "400", mar, apr)},
                      {accrual(1, 4, 6100, "5000", jan, jan)},
                      {accrual(2, 1, 6100, "600", jan, jan)},
                      {accrual(4, 1, 6100, "250", jan, jan)}});
        write("promzar", {{accrual(1, 3, 6100, "2000", mar, mar)}});
        write("bacnak", {{accrual(1, 7, 6100, "800", feb, feb)}});
        // A missing table stops the run, as spnu does in the last test, so tables without rows
        // still have to exist.
        emptyTables({"balans", "spnu", "holiday", "ostatok", "oper", "tabel", "graf", "atabel"});
    }

    // Rows of nak booked on the working date itself do not count; the default date lies after the
    // bookings in these tables and so keeps none of them out.
    QuarterlyReport run(text::Date workingDate = {2026, 12, 28}) {
        auto result = runQuarterly(db, ini, options, workingDate);
        EXPECT_TRUE(std::holds_alternative<QuarterlyReport>(result));
        return std::holds_alternative<QuarterlyReport>(result) ? std::get<QuarterlyReport>(result)
                                                               : QuarterlyReport{};
    }
    // The definition is asked for at each call, because a run can change the decimals of summe and
    // fot.
    db::Table trud() { return db::Table(db, trudTable(db)); }
    // The text carries the decimals of the column, so an expected "5.700" checks the scale as well
    // as the amount. A row that is not there gives "-", which no number equals.
    std::string cell(const char* rad, const char* field) {
        const auto rows = trud().fetch({.where = "rad = :rad", .params = {{"rad", std::string(rad)}}});
        return rows.empty() ? "-" : rows.at(0)[field].decimal().toString();
    }
    // sr_kol of rows 7010 to 7040 and fot of 7010.
    std::vector<std::string> section5() {
        return {cell("7010", "sr_kol"), cell("7020", "sr_kol"), cell("7030", "sr_kol"),
                cell("7040", "sr_kol"), cell("7010", "fot")};
    }
};

TEST_F(QuarterlyReportTest, HeadcountsAtTheEndAndTheWomensPayFundFollowTheDialog) {
    struct Case {
        const char* name;
        std::function<void(QuarterlyOptions&)> set;
        std::vector<std::string> section5;
    };
    // Employed on 31 March: main staff (1,1), (1,3) dismissed 1 April, (1,4) hired 31 March, (1,5),
    // the policeman (2,5), (4,1) and the archived (1,7): 7, of them women (1,1), (1,3), (4,1), (1,7); the
    // maternity schedule 5 holds (1,5) of stabn only: 4 - 1 = 3. (1,2) left on 31 March, (1,6) came in
    // April, kinds 2 and 8 and department 3 count nowhere, the archived (1,1) is on staff.
    // Women's fund: 1000 and its twin + 500 + 400 for March booked in April + 2000 + 800 of the archive;
    // not code 5500, not row 1030, not December, not the man, the part-timer or department 4.
    const Case cases[] = {
        {"all", [](QuarterlyOptions&) {}, {"3.00", "7.00", "1.00", "1.00", "5.700"}},
        {"no police", [](QuarterlyOptions& o) { o.mvd = false; }, {"3.00", "6.00", "1.00", "1.00", "5.700"}},
        {"group 1", [](QuarterlyOptions& o) { o.group = 1; }, {"3.00", "6.00", "0.00", "0.00", "5.700"}},
        {"category 3",
         [](QuarterlyOptions& o) { o.category = 3; },
         {"1.00", "1.00", "1.00", "0.00", "2.900"}},
        {"source 2", [](QuarterlyOptions& o) { o.source = 2; }, {"1.00", "1.00", "0.00", "1.00", "2.000"}},
        // Schedule 0 holds (1,3) and (1,4), whatever their sex: 4 - 2.
        {"maternity 0",
         [](QuarterlyOptions& o) { o.maternity = 0; },
         {"2.00", "7.00", "1.00", "1.00", "5.700"}},
    };
    // The fund for "all" is 1000 + 1000 + 500 + 400 + 2000 + 800 = 5700, in thousands 5.700. Group
    // 1 loses the policeman and the department 2 workers of rows 7030 and 7040. Category 3 leaves
    // (1,1) with 2900 and the part-timer (2,1); nothing is taken off for maternity, as (1,5) is
    // outside the category. Source 2 leaves (1,3) with 2000 and the contract worker (2,2).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuarterlyOptions base = options;
        c.set(options);
        run();
        EXPECT_EQ(section5(), c.section5);
        options = base;
    }
}

TEST_F(QuarterlyReportTest, PaySumsTakeEachRowOfTheRightEmployeeIntoTheRowsItsCodeNames) {
    const auto jan = date(2026, 1, 1), feb = date(2026, 2, 1), mar = date(2026, 3, 1), apr = date(2026, 4, 1);
    write("snu", {{snuCode(6100, "", "5020")},
                  {snuCode(6200, "", "5040")},
                  {snuCode(6300, "", "5050")},
                  {snuCode(6400, "", "5030")},
                  {snuCode(6500, "", "5060")},
                  {snuCode(6600, "", "5070")},
                  {snuCode(6700, "", "5080 7020")},
                  {snuCode(6800, "", "5090")},
                  {snuCode(6900, "", "5010")},
                  {snuCode(7100, "", "7030")},
                  {snuCode(7200, "", "7040")},
                  {snuCode(8001, "", "5100")},
                  {snuCode(8002, "", "5110")}});
    // March pay of codes 6500, 6600 and 6700 is booked in April, outside the month promzar stands
    // for. 6500 and 6600 count by the month they are for, 6700 by its booking month: row 5080 gets
    // 300, not 1300.
    std::vector<PayrollRecord> nak = {
        {accrual(1, 1, 6100, "1000", jan, jan)}, {accrual(1, 1, 6100, "1000", jan, jan)},
        {accrual(1, 1, 6200, "200", feb, feb)},  {accrual(1, 1, 6300, "300", feb, feb)},
        {accrual(1, 1, 6400, "400", feb, feb)},  {accrual(1, 1, 6500, "500", mar, apr)},
        {accrual(1, 1, 6600, "600", mar, apr)},  {accrual(1, 1, 8001, "80", jan, jan)},
        {accrual(1, 1, 8002, "20", jan, jan)},   {accrual(1, 1, 6100, "9999", feb, mar)},
        {accrual(1, 1, 6700, "1000", mar, apr)}, {accrual(1, 1, 6700, "300", jan, feb)},
        {accrual(2, 1, 7100, "70", jan, jan)},   {accrual(2, 1, 6900, "11", jan, jan)},
        {accrual(2, 1, 6700, "5", jan, jan)},    {accrual(2, 2, 7200, "90", jan, jan)},
        {accrual(2, 2, 6100, "10", jan, jan)},   {accrual(1, 7, 6100, "123", jan, jan)}};
    write("nak", nak);
    write("promzar", {{accrual(1, 3, 6100, "2000", mar, mar)},
                      {accrual(1, 4, 6100, "50", mar, mar)},
                      {accrual(1, 3, 6800, "40", mar, mar)}});
    write("bacnak", {{accrual(1, 7, 6100, "800", feb, feb)}, {accrual(1, 2, 6100, "77", feb, feb)}});
    // Sums are divided by 1000 and then rounded to two decimals, halves upwards: 6927 gives 6.93
    // and the part-timer's 75 gives 0.08.
    options.thousands = 1;
    options.decimals = 2;
    // Row 5100 takes both sick codes, 80 + 20 = 100, and row 5110 the first-days code alone, 20.
    options.sickCodes = {8001, 8002};
    options.sickFirstDays = 8002;
    run({2026, 3, 1});
    // Basic: 1000 and its twin + 2000 and 50 of promzar (the working date does not keep them out) + 800
    // of the archive + 77 of the archive for (1,2), who is on staff; nak's 9999 booked in March, the month
    // promzar carries, and the archived employee's nak row count nowhere. Additional 200 + 300 + 400;
    // incentive 500 + 600, of which 600 material aid; 5010 = 1100 + 4927 + 900. By booking date: 300 of
    // January booked in February into 5080 and 7020, March's 1000 booked in April outside; 40 into 5090.
    // Part-timer: 70 + 5 (row 5080), not the 11 of row 5010; contract worker 90 + 10.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"5010", "6.93"}, {"5020", "4.93"}, {"5030", "0.90"}, {"5040", "0.20"},
        {"5050", "0.30"}, {"5060", "1.10"}, {"5070", "0.60"}, {"5080", "0.30"},
        {"5090", "0.04"}, {"5100", "0.10"}, {"5110", "0.02"}};
    for (const auto& [rad, summe] : expected) EXPECT_EQ(cell(rad, "summe"), summe) << rad;
    EXPECT_EQ(cell("7020", "fot"), "0.30");
    EXPECT_EQ(cell("7030", "fot"), "0.08");
    EXPECT_EQ(cell("7040", "fot"), "0.10");

    // In hryvnias the same sums stand unconverted; no working date brings nak's copy of March in.
    options.thousands = 0;
    run({2026, 3, 1});
    EXPECT_EQ(cell("5010", "summe"), "6927.00");
    run({2026, 3, 2});
    EXPECT_EQ(cell("5010", "summe"), "6927.00");
    // A row of nak booked on the working date counts on any other day.
    nak.push_back({accrual(1, 1, 6100, "3000", feb, date(2026, 2, 10))});
    // Code 6100 puts the new 3000 into 5020 and through it into 5010: 6927 + 3000 = 9927 once the
    // working date is no longer 10 February.
    write("nak", nak);
    run({2026, 2, 10});
    EXPECT_EQ(cell("5010", "summe"), "6927.00");
    run({2026, 3, 1});
    EXPECT_EQ(cell("5010", "summe"), "9927.00");
    // thousands = 0 changes summe; fot stays in thousands, still 75 / 1000 rounded to 0.08.
    EXPECT_EQ(cell("7030", "fot"), "0.08");
}

TEST_F(QuarterlyReportTest, EveryAccrualRowCountsTheRehiredEmployeesArchivedPayToo) {
    // (1,1) is on staff and in the archive: re-hired. Two equal bonuses of 1000 are two accruals.
    const auto jan = date(2026, 1, 1), feb = date(2026, 2, 1);
    write("snu",
          {{snuCode(6100, "", "5020")}, {snuCode(6300, "", "5050")}, {snuCode(6700, "", "5080 7020")}});
    write("nak", {{accrual(1, 1, 6100, "2000", jan, jan)},
                  {accrual(1, 1, 6300, "1000", feb, feb)},
                  {accrual(1, 1, 6300, "1000", feb, feb)}});
    // Left in place, the fixture's promzar row for (1,3) would add 2000 to row 5020, which is
    // meant to show (1,1) alone.
    write("promzar", {});
    write("bacnak", {{accrual(1, 1, 6100, "1000", feb, feb)}, {accrual(1, 1, 6700, "300", jan, feb)}});
    options.thousands = 0;
    options.decimals = 2;
    run();
    // 5020: 2000 now + 1000 archived; 5050: 1000 twice; 5080: the archived 300 of January booked in February.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"5020", "3000.00"}, {"5050", "2000.00"}, {"5080", "300.00"}};
    for (const auto& [rad, summe] : expected) EXPECT_EQ(cell(rad, "summe"), summe) << rad;
}

TEST_F(QuarterlyReportTest, MainStaffFallIntoPayIntervalsByTheLastMonthAndItsNorm) {
    db::Table pred = table(sprPredTable());
    // The bounds have to be in the table before run() reads them; the label test leaves them out
    // and gets limits of 0.
    ensurePredRows(pred);
    const auto mar = date(2026, 3, 1);
    // bso names the code whose fo decides between hours and days: 6101 compares the sheet's hours
    // with 176, 6100 its days with 22.
    auto worker = [&](int tbn, const char* procent, int bso,
                      std::initializer_list<std::pair<std::string, dbf::Value>> more = {}) {
        return PayrollRecord{with(with(card(1, tbn, 0, procent), {{"bso", db::Decimal(bso)}}), more)};
    };
    // bso 6101 is paid by the hour, 6100 by days.
    write("stabn", {worker(1, "100", 6100), worker(2, "100", 6101), worker(3, "100", 6101),
                    worker(4, "50", 6100), worker(5, "50", 6100), worker(6, "100", 6100),
                    worker(7, "100", 6100, {{"ngraf", db::Decimal(2)}}), worker(8, "100", 6101)});
    write("backup", {worker(9, "100", 6100, {{"datay", date(2026, 3, 15)}}),
                     worker(10, "100", 6100, {{"datay", mar}})});
    write("snu", {{snuCode(6100, "", "5020")}, {snuCode(6101, "", "5020", 1)}});
    // (1,4) and (1,5) both work at 50 %; this entry is what brings (1,5) into the intervals.
    write("spnu", {{{{"kdo", db::Decimal(1)},
                     {"tbn", db::Decimal(5)},
                     {"kdnu", db::Decimal(6100)},
                     {"procent", db::Decimal(60)}}}});
    // March 2026 has 22 weekdays, and 22 x 8 gives the 176 hours. Schedule 1 is the one with a
    // norm, so (1,7) on schedule 2 is left out although he has pay and a full sheet.
    write("graf", {{with(days(2026, 3, "8", "В"), {{"ngraf", db::Decimal(1)},
                                                   {"datar", mar},
                                                   {"clock", db::Decimal(176)},
                                                   {"fakt_otr", db::Decimal(22)}})}});
    auto sheet = [&](int tbn, PayrollRow dayEntries) {
        return PayrollRecord{with(std::move(dayEntries),
                                  {{"kdo", db::Decimal(1)}, {"tbn", db::Decimal(tbn)}, {"datar", mar}})};
    };
    PayrollRow leaveDay = days(2026, 3, "8", "В");
    // Index 1 must be day 2, as days() is taken to give its entries from daty1 on; were another
    // day replaced, the row would carry daty2 twice.
    leaveDay[1] = {"daty2", textValue("О")};  // Monday 2 March
    // Four hours on 22 days give (1,3) 88, half of 176. (1,5) has no sheet here, so his days come
    // from the archive.
    write("tabel", {sheet(1, days(2026, 3, "8", "В")), sheet(2, leaveDay), sheet(3, days(2026, 3, "4", "В")),
                    sheet(4, days(2026, 3, "8", "В")), sheet(6, days(2026, 3, "8", "В")),
                    sheet(7, days(2026, 3, "8", "В")), sheet(8, days(2026, 3, "Б", "В"))});
    // These sheets carry totals instead of day entries. Worked days and leave add up: 10 + 1 = 11
    // of 22 for (1,5), 20 + 2 = 22 for (1,10).
    auto archived = [&](int tbn, int worked, int leave) {
        return PayrollRecord{{{"kdo", db::Decimal(1)},
                              {"tbn", db::Decimal(tbn)},
                              {"datar", mar},
                              {"fakt_otr", db::Decimal(worked)},
                              {"otpusk", db::Decimal(leave)}}};
    };
    write("atabel", {archived(5, 10, 1), archived(9, 22, 0), archived(10, 20, 2)});
    write("nak", {{accrual(1, 1, 6100, "237", mar, mar)},
                  {accrual(1, 2, 6101, "238", mar, mar)},
                  {accrual(1, 3, 6101, "2001", mar, mar)},
                  {accrual(1, 4, 6100, "500", mar, mar)},
                  {accrual(1, 5, 6100, "1000", mar, mar)},
                  {accrual(1, 7, 6100, "500", mar, mar)},
                  {accrual(1, 8, 6101, "300", mar, mar)}});
    // An empty promzar holds no month, so nak's rows booked in March count here; a promzar row for
    // March would make them its copy and drop them.
    write("promzar", {});
    write("bacnak", {{accrual(1, 9, 6100, "600", mar, mar)}, {accrual(1, 10, 6100, "700", mar, mar)}});
    run();
    // Default bounds 22 = 237, 23 = 200, 24 = 250, ..., 30 = 500, 31 = 600, 32 = 750, 33 = 1000, 34 = 2000.
    // (1,1) 22 days of 22, 237: count 21, full. (1,2) by the hour, the leave day at the schedule's 8: 176 of
    // 176, 238 passes bound 23 (200) by: count 23, full. (1,3) 88 hours, half: 2001 above all: count 34.
    // (1,4) at 50 % without a standing accrual: nowhere. (1,5) at 50 % with a standing accrual of 60 %, the
    // archive's 10 + 1 days of 22: half, 1000 = bound 33: count 32. (1,6) full, no pay: full-norm only. (1,7)
    // has no schedule for March, (1,8) letters only. Archive: (1,9) dismissed 15 March, full, 600 = bound 31:
    // count 30; (1,10) dismissed on 1 March has no last-month pay: 20 + 2 days, full-norm only.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"6010", "5.00"}, {"6020", "1.00"}, {"6030", "0.00"}, {"6040", "1.00"}, {"6050", "0.00"},
        {"6100", "0.00"}, {"6110", "1.00"}, {"6120", "2.00"}, {"6130", "5.00"}};
    // 6010 counts the five with graded pay: 237, 238, 600, 1000 and 2001. 6110 ends at 600 and
    // 6120 takes what lies above, 1000 and 2001, whatever finer interval they fell into. 6130
    // counts the five who reached the full norm, paid or not: (1,1), (1,2), (1,6), (1,9) and
    // (1,10).
    for (const auto& [rad, kol] : expected) EXPECT_EQ(cell(rad, "kol"), kol) << rad;
    const std::string label6030{trud().fetch({.where = "rad = '6030'"}).at(0)["what"].text()};
    // The label puts the preceding bound beside the row's own, 237 and 200, even though the second
    // is lower. No pay is both above 237 and up to 200, so 6030 stays at 0 and 238 goes on to
    // 6040, up to 250.
    EXPECT_EQ(label6030, "вiд        237 до        200");
}

TEST_F(QuarterlyReportTest, WomensHoursAndStaffMovement) {
    const auto jan = date(2026, 1, 1), feb = date(2026, 2, 1), mar = date(2026, 3, 1);
    auto sheet = [](int kdo, int tbn, dbf::Value month, const char* day1,
                    std::initializer_list<std::pair<std::string, dbf::Value>> more = {}) {
        return PayrollRecord{with({{"kdo", db::Decimal(kdo)},
                                   {"tbn", db::Decimal(tbn)},
                                   {"datar", month},
                                   {"daty1", textValue(day1)}},
                                  more)};
    };
    // For (1,1) "7,5" is read as 7.5 and the letter adds no hours: 7.5 + 8 + 1 + 3 + 4 = 23.5.
    // With January's 8, the 6 of (1,3), the 10 of (1,7) and the 4 of (1,8) that makes 51.5;
    // clockis 2 counts only with the overtime option.
    write("tabel", {sheet(1, 1, mar, "7,5",
                          {{"daty2", textValue("Б")},
                           {"daty3", textValue("8")},
                           {"dejur", db::Decimal(1)},
                           {"clockis", db::Decimal(2)},
                           {"cloz", db::Decimal(3)},
                           {"clor", db::Decimal(4)}}),
                    sheet(1, 7, feb, "3"), sheet(1, 4, mar, "9")});
    // For (1,1) the archived 100 of March gives way to the current sheet, and the 50 of December
    // lies before the period. The two copies for (1,3) count once, as 6, not as 5 + 6.
    write("atabel", {sheet(1, 1, mar, "100"), sheet(1, 1, jan, "8"), sheet(1, 1, date(2025, 12, 1), "50"),
                     sheet(1, 3, feb, "5", {{"num_ka", db::Decimal(1)}}),
                     sheet(1, 3, feb, "6", {{"num_ka", db::Decimal(2)}}), sheet(1, 7, feb, "10"),
                     sheet(1, 8, jan, "4")});
    // (1,1): March's sheet 7.5 + 8 + 1 + 3 + 4 (not the archived March), January's archive 8; (1,3) the
    // archive's copy stored last, 6; the archived (1,7) her archive's 10, not the current sheet; the
    // archived part-timer (1,8) 4; the man nothing. Overtime adds (1,1)'s 2.
    run();
    EXPECT_EQ(cell("7010", "chas"), "51.50");
    options.overtime = 1;
    run();
    EXPECT_EQ(cell("7010", "chas"), "53.50");
    // Hired: (1,4) on 31 March and the archived (1,11), who also left; left: (1,2) on 31 March. On the
    // register: (1,1), (1,3), (1,4), (1,5), (2,5), (4,1) and the archived (1,7), the women (1,1), (1,3),
    // (4,1), (1,7). (1,6) came on 1 April.
    const std::vector<std::string> movement = {cell("3020", "kol"), cell("3020", "sumall"),
                                               cell("3040", "kol"), cell("3040", "sumall"),
                                               cell("3070", "kol"), cell("3070", "sumall")};
    // kol counts everyone and sumall the women. The register has four women where 7010 shows
    // three, since no maternity schedule is taken off here. The archived part-timer (1,8),
    // dismissed in January, is not among those who left.
    EXPECT_EQ(movement, (std::vector<std::string>{"2.00", "1.00", "2.00", "1.00", "7.00", "4.00"}));
}

TEST_F(QuarterlyReportTest, RowsLabelsAndThePeriodTextStandAsTheFormHasThem) {
    const QuarterlyReport report = run();
    // The archive's record without dates whose key stabn lacks; the archived (1,1) is on staff.
    ASSERT_EQ(report.undated.size(), 1U);
    EXPECT_EQ(report.undated[0].fio, "Петренко");
    EXPECT_EQ(report.undated[0].faki, 2);

    const auto rows = trud().fetch();
    // Stops the test before rows[12] below could index a shorter result.
    ASSERT_EQ(rows.size(), 65U);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]["rad"].text(), kQuarterlyRows[i].rad);
    EXPECT_EQ(rows[12]["rad"].text(), "4050");
    // No bounds were filled in, so the limits in 6020 and 6120 are 0, right-aligned in ten places
    // as boundText gives them. 3080 is a row with an empty label.
    const std::map<std::string, std::string> labels = {
        {"3030", "   з них на новостворені робочі місця"},
        {"5040", "з нього:\nнадбавки та доплати до тарифних ставок та посадових окладiв"},
        {"6020", "у тому числi в розмiрi:\n до          0"},
        {"6120", "понад          0"},
        {"7010", "ж\x69нки"},
        {"3080", ""}};
    for (const db::Record& r : rows)
        if (const auto l = labels.find(std::string(r["rad"].text())); l != labels.end()) {
            EXPECT_EQ(r["what"].text(), l->second) << l->first;
        }
    for (const db::Record& r : rows) EXPECT_EQ(r["monthi"].text(), "березень 2026 р.");

    struct Period {
        text::Date start;
        int months;
        const char* text;
    };
    const Period periods[] = {{{2011, 1, 1}, 6, "червень 2011 р."},
                              {{2010, 1, 1}, 3, "березень 2010 р."},
                              {{2010, 1, 1}, 9, "вересень 2010 р."},
                              {{2010, 1, 1}, 12, "грудень 2010 р."},
                              {{2010, 1, 1}, 4, "***"},
                              {{2010, 2, 1}, 3, "***"}};
    // The text names the last month: January 2011 and 6 months give June. A name comes for 3, 6, 9
    // or 12 months from 1 January; 4 months, or 3 from February, give the asterisks.
    for (const Period& p : periods) EXPECT_EQ(quarterlyPeriodText(p.start, p.months), p.text);
    EXPECT_EQ(boundText(*db::Decimal::parse("1000.5")), "      1001");
    EXPECT_EQ(boundText(db::Decimal(237)), "       237");
}

TEST_F(QuarterlyReportTest, TheDecimalsOfSummeAndFotStayUntilTheNextRun) {
    // The fund of 5700 is 5.7 thousand: without decimals it is rounded to 6, and the next run with
    // three gives 5.700 again, because it calculates from the payroll tables and not from the
    // stored 6.
    options.decimals = 0;
    run();
    EXPECT_EQ(cell("7010", "fot"), "6");
    options.decimals = 3;
    run();
    EXPECT_EQ(cell("7010", "fot"), "5.700");
    // Preparing the tables again must neither put back other decimals nor empty trud.
    prepareLabourTables(db);
    EXPECT_EQ(trudTable(db).fields.at(4).decimals, 3);
    EXPECT_EQ(cell("7010", "fot"), "5.700");
    EXPECT_EQ(trud().count(), 65);
    // More decimals than an amount holds give the most it holds.
    options.decimals = 9;
    run();
    EXPECT_EQ(trudTable(db).fields.at(4).decimals, 6);
    EXPECT_EQ(cell("7010", "fot"), "5.700000");
    options.decimals = 3;
    run();
    // The monthly report that follows gives summe the decimals of its month column.
    MonthlyOptions monthly;
    // The 3 asked for here does not become the scale of summe, field 4, which ends with 2. Both
    // reports fill the same table: the 65 quarterly rows give way to 19.
    monthly.amountDecimals = 3;
    ASSERT_TRUE(std::holds_alternative<MonthlyReport>(runMonthly(db, ini, monthly, {2026, 3, 1})));
    EXPECT_EQ(trudTable(db).fields.at(4).decimals, 2);
    EXPECT_EQ(trud().count(), 19);
}

TEST_F(QuarterlyReportTest, TheStructureRepairKeepsTheChosenDecimalsAndTheAmounts) {
    options.decimals = 3;
    run();
    const auto fot = trud().fetch({.where = "rad = '7010'"}).at(0);
    // A run gives 5.700 here, so 4.705 marks a stored amount, and it needs its third decimal. It
    // shows whether the repair keeps amounts as they stand rather than cutting or recalculating
    // them.
    trud().update(fot.recno(), {{"fot", *db::Decimal::parse("4.705")}});
    const auto before = trud().fetch();
    schema::db_regeneration(db);
    EXPECT_EQ(trudTable(db).fields.at(4).decimals, 3);
    EXPECT_EQ(trudTable(db).fields.at(5).decimals, 3);
    EXPECT_EQ(cell("7010", "fot"), "4.705");
    const auto after = trud().fetch();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Compared as text, so a changed number of decimals fails even when the values are equal.
        EXPECT_EQ(after[i]["summe"].decimal().toString(), before[i]["summe"].decimal().toString());
        EXPECT_EQ(after[i]["fot"].decimal().toString(), before[i]["fot"].decimal().toString());
    }
}

TEST_F(QuarterlyReportTest, AMissingOrLockedTableOrABadStartLeavesEverythingAsItWas) {
    // Taken before the first run, so the comparison at the end covers the successful run as well
    // as the stopped ones: the payroll folder and the ini must keep their bytes.
    const auto folder = test::folderBytes(vorlen);
    const auto config = test::readBytes(ini);
    run();
    const auto before = trud().fetch();
    auto stopOf = [&](const QuarterlyOptions& o) {
        auto result = runQuarterly(db, ini, o, {2026, 12, 28});
        EXPECT_TRUE(std::holds_alternative<framework::imports::ImportStop>(result));
        return std::holds_alternative<framework::imports::ImportStop>(result)
                   ? std::get<framework::imports::ImportStop>(result).text
                   : std::string();
    };
    QuarterlyOptions bad = options;
    bad.startValid = false;
    EXPECT_EQ(stopOf(bad), kInvalidReportDate);
    // Differs from the 3 of the successful run: a stopped run that changed the structure of trud
    // before reading its input would show in field 4 below.
    options.decimals = 1;
    // flock ties a lock to the open file description, so this separate open shuts the run out even
    // inside the same process. It has to be closed before the next case, whose run must get its
    // file back once that is over.
    const int fd = ::open(framework::imports::payrollFile(vorlen, "spnu").c_str(), O_RDWR);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    EXPECT_EQ(stopOf(options), "Нет доступа к файлу spnu.dbf!");
    ::close(fd);
    // The file is moved out of the folder and later back under its name, so the folder can be
    // compared byte for byte at the end.
    std::filesystem::rename(framework::imports::payrollFile(vorlen, "spnu"), dir / "spnu.dbf");
    EXPECT_EQ(stopOf(options),
              "Невозможно найти файл spnu.dbf\rпроверьте путь в vuz.ini (VORLEN_PATH_TO_SPNU=путь)");
    std::filesystem::rename(dir / "spnu.dbf", framework::imports::payrollFile(vorlen, "spnu"));

    const auto after = trud().fetch();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i]["what"].text(), before[i]["what"].text());
        EXPECT_EQ(after[i]["fot"].decimal(), before[i]["fot"].decimal());
    }
    EXPECT_EQ(trudTable(db).fields.at(4).decimals, 3);
    EXPECT_EQ(test::folderBytes(vorlen), folder);
    EXPECT_EQ(test::readBytes(ini), config);
}

}  // namespace
}  // namespace pelt::reports::payroll::labour
