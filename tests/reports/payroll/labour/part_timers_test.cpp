#include "reports/payroll/labour/selections/part_timers.h"
#include "framework/print/print_service.h"
#include "labour_fixture.h"
#include "reports/payroll/labour/labour_tables.h"

namespace pelt::reports::payroll::labour {
namespace {

using test::accrual;
using test::date;
using test::PayrollRow;
using test::with;

PayrollRow person(int kdo, int tbn, const char* fio, int vidr, const char* procent, const char* pfuf,
                  const char* pol) {
    return {{"kdo", db::Decimal(kdo)},   {"tbn", db::Decimal(tbn)},          {"fio", std::string(fio)},
            {"vidr", db::Decimal(vidr)}, {"procent", test::number(procent)}, {"pfuf", test::number(pfuf)},
            {"pol", std::string(pol)}};
}
PayrollRow month(int kdo, int tbn, unsigned m, const char* clock) {
    return {{"kdo", db::Decimal(kdo)},
            {"tbn", db::Decimal(tbn)},
            {"datar", date(2026, m, 1)},
            {"clock", test::number(clock)}};
}

// From 15 February to 10 March 2026, worker kind 1, rates above 0 up to 100, CUR_DATE 1 March.
struct PartTimers : test::LabourFixture {
    PartTimerQuery query{.from = {2026, 2, 15},
                         .to = {2026, 3, 10},
                         .vidr = 1,
                         .lower = 0,
                         .upper = 100,
                         .workingDate = {2026, 3, 1}};

    PartTimers() {
        write("stabn", {{person(1, 1, "Бойко", 1, "50", "0", "ж")},
                        {person(1, 2, "Антоненко", 1, "150", "100", "м")},
                        {person(1, 3, "Вакуленко", 1, "0", "0", "м")},
                        {person(1, 4, "Дячук", 0, "100", "0", "м")},
                        {person(2, 1, "Ничипорук", 1, "100", "0", "м")}});
        write("backup", {{with(person(1, 5, "Гнатюк", 1, "100", "0", "м"), {{"datay", date(2026, 2, 15)}})},
                         {with(person(1, 6, "Ермак", 1, "100", "0", "м"), {{"datay", date(2026, 2, 14)}})},
                         {with(person(1, 1, "Бойко (архив)", 1, "100", "0", "ж"), {})}});
        write("sotd", {{{{"kdo", db::Decimal(1)}, {"no", std::string("Бухгалтерия")}}}});
        write("snu", {{test::code(6100, "01", "1020", 1)},
                      {test::code(6300, "02", "1020", 1)},
                      {test::code(5000, "01", "", 0)}});
        write("tabel", {{month(1, 1, 2, "80")}, {month(1, 2, 3, "10.5")}});
        write("atabel", {{month(1, 1, 2, "999")},
                         {month(1, 1, 3, "100")},
                         {month(1, 1, 1, "50")},
                         {month(1, 5, 2, "40")}});
        const auto feb = date(2026, 2, 1), mar = date(2026, 3, 1);
        write("nak",
              {{accrual(1, 1, 6100, "1000", feb, feb)},
               {accrual(1, 1, 6100, "500", mar, mar)},               // booked in CUR_DATE's month
               {accrual(1, 1, 6100, "200", date(2026, 1, 1), feb)},  // booked in the period for January
               {accrual(1, 1, 6100, "400", mar, date(2026, 4, 1))},  // booked after it for March
               {accrual(1, 1, 6300, "900", feb, feb)},
               {accrual(1, 1, 5000, "900", feb, feb)},
               {accrual(1, 2, 6100, "800", feb, feb)}});
        write("promzar", {{accrual(1, 1, 6100, "700", mar, mar)}});
        write("bacnak", {{accrual(1, 5, 6100, "300", feb, feb)}});
        emptyTables({"balans", "ostatok", "oper", "graf", "holiday"});
    }
    std::vector<std::string> rows() {
        auto read = framework::imports::readPayrollTables(kConnectorTables, ini);
        const PayrollSets sets = readPayrollSets(std::get<framework::imports::PayrollTables>(read));
        std::vector<PartTimerRow> result = selectPartTimers(sets, query);
        last = result;
        std::vector<std::string> out;
        for (const PartTimerRow& r : result)
            out.push_back(r.fio + " " + r.clock.toString() + " " + r.clockW.toString() + " " +
                          r.zarpl.toString() + " " + r.zarplW.toString());
        return out;
    }
    std::vector<PartTimerRow> last;
};

TEST_F(PartTimers, HoursAndPayOfThePeriodFollowTheRatesAndTheSheets) {
    // Бойко: hours 80 (current February) + 100 (archived March) at 50 %: 90; pay 1000 + 400 + promzar 700.
    // Антоненко: procent 150 is outside, pfuf 100 at the upper bound inside: 10.5 unscaled; pay 800.
    // Вакуленко: both rates 0, not above the lower bound: zeros. Гнатюк, dismissed on the start date, is
    // listed with his archived 40 hours; bacnak adds nothing. Дячук (kind 0), Ничипорук (no department) and
    // Ермак (dismissed the day before) are not listed; the backup row of Бойко gives way to stabn.
    EXPECT_EQ(rows(), (std::vector<std::string>{
                          "Антоненко 10.50 0.00 800.00 0.00", "Бойко 90.00 90.00 2100.00 2100.00",
                          "Вакуленко 0.00 0.00 0.00 0.00", "Гнатюк 40.00 0.00 0.00 0.00"}));
    EXPECT_EQ(last[1].no, "Бухгалтерия");

    query.basis = 1;  // by the accounting month: the January pay booked in February counts, April's does not
    EXPECT_EQ(rows()[1], "Бойко 90.00 90.00 1900.00 1900.00");

    query.vidr = 10;
    EXPECT_EQ(rows().size(), 5U);  // Дячук too
    query.vidr = 1;
    query.upper = 50;  // 50 % is inside, 100 % is not: Антоненко and Гнатюк get zeros
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"Антоненко 0.00 0.00 0.00 0.00", "Бойко 90.00 90.00 1900.00 1900.00",
                                        "Вакуленко 0.00 0.00 0.00 0.00", "Гнатюк 0.00 0.00 0.00 0.00"}));
    dropEmptyRows(last);
    ASSERT_EQ(last.size(), 1U);
    const print::PrintResult page =
        print::renderPrint(partTimersJob(last, query.from, query.to), print::programRepFolder());
    ASSERT_TRUE(page.ok) << page.error;
    EXPECT_NE(page.html.find("15/02/2026"), std::string::npos);
    EXPECT_NE(page.html.find("Бойко"), std::string::npos);
}

}  // namespace
}  // namespace pelt::reports::payroll::labour
