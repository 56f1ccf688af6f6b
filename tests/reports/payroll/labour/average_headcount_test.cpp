#include <functional>

#include "framework/print/print_service.h"
#include "labour_fixture.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/selections/average_headcount.h"

namespace pelt::reports::payroll::labour {
namespace {

using test::accrual;
using test::date;
using test::PayrollRecord;
using test::PayrollRow;
using test::with;

PayrollRow person(int kdo, int tbn, const char* pol, int vidr, const char* procent, const char* pfuf,
                  int ngraf = 1) {
    return {{"kdo", db::Decimal(kdo)},    {"tbn", db::Decimal(tbn)},          {"pol", std::string(pol)},
            {"vidr", db::Decimal(vidr)},  {"procent", test::number(procent)}, {"pfuf", test::number(pfuf)},
            {"ngraf", db::Decimal(ngraf)}};
}
// `hours` on days 1 to `days`, blank after them.
PayrollRow eights(int days, const char* hours = "8") {
    PayrollRow row;
    for (int d = 1; d <= days; ++d) row.push_back({"daty" + std::to_string(d), std::string(hours)});
    return row;
}
PayrollRecord sheet(int kdo, int tbn, PayrollRow days) {
    return {with(std::move(days),
                 {{"kdo", db::Decimal(kdo)}, {"tbn", db::Decimal(tbn)}, {"datar", date(2026, 1, 1)}})};
}
PayrollRow department(int kdo, int faki, const char* no) {
    return {{"kdo", db::Decimal(kdo)},
            {"faki", db::Decimal(faki)},
            {"no", std::string(no)},
            {"fakiname", std::string("Группа")}};
}

// January 2026; schedule 1 has 8 hours on days 1-20 and "В" after them: 160 hours.
struct AverageHeadcount : test::LabourFixture {
    HeadcountQuery query{.from = {2026, 1, 1}, .to = {2026, 1, 31}, .excludedCodes = "6300"};

    AverageHeadcount() {
        write("sotd", {{department(1, 2, "Бухгалтерия")},
                       {department(2, 1, "Архив")},
                       {department(3, 2, "Бухгалтерия")},
                       {department(4, 1, "Склад")}});
        write("stabn", {{person(1, 1, "ж", 0, "100", "0")},
                        {person(1, 2, "м", 0, "100", "50")},
                        {person(2, 1, "Ж", 1, "100", "0", 2)},
                        {person(3, 1, "м", 0, "100", "0")},
                        {person(1, 3, "м", 0, "0", "0")}});
        write("backup", {{person(1, 1, "м", 0, "100", "0")}});
        PayrollRow schedule = eights(20);
        for (int d = 21; d <= 31; ++d) schedule.push_back({"daty" + std::to_string(d), std::string("В")});
        write("graf", {{with(schedule, {{"ngraf", db::Decimal(1)}, {"datar", date(2026, 1, 1)}})}});
        PayrollRow absent = eights(5);
        absent[0].second = std::string("О");
        write("tabel", {sheet(1, 1, eights(20)), sheet(2, 1, absent), sheet(3, 1, eights(20))});
        // The archive copy of the lowest number counts, whatever the order stored.
        write("atabel", {{with(sheet(1, 2, eights(10)).values, {{"num_ka", db::Decimal(2)}})},
                         {with(sheet(1, 2, eights(20)).values, {{"num_ka", db::Decimal(1)},
                                                                {"dejur", db::Decimal(4)},
                                                                {"clockis", db::Decimal(6)},
                                                                {"clor", db::Decimal(1)},
                                                                {"cloz", db::Decimal(1)}})}});
        write("snu", {{test::code(6100, "01", "1020", 1)},
                      {test::code(6200, "01", "1020", 1)},
                      {test::code(6300, "01", "1020", 1)},
                      {test::code(5000, "01", "1020", 1)},
                      {test::code(6400, "01", "1030", 1)}});
        const auto jan = date(2026, 1, 1);
        write("nak", {{accrual(1, 1, 6100, "1000", jan, jan)},
                      {accrual(1, 1, 6100, "1000", jan, jan)},  // the same accrual again counts again
                      {accrual(1, 1, 6100, "500", date(2025, 12, 1), jan)},
                      {accrual(1, 1, 6100, "700", date(2026, 2, 1), jan)},
                      {accrual(1, 1, 6200, "300", jan, jan)},
                      {accrual(1, 1, 6300, "400", jan, jan)},
                      {accrual(1, 1, 5000, "100", jan, jan)},
                      {accrual(1, 1, 6400, "50", jan, jan)}});
        emptyTables({"balans", "ostatok", "oper", "promzar", "bacnak", "holiday"});
    }
    std::vector<std::string> run() {
        auto read = framework::imports::readPayrollTables(kConnectorTables, ini);
        const auto rows =
            selectHeadcount(readPayrollSets(std::get<framework::imports::PayrollTables>(read)), query);
        if (!rows) return {"bad period"};
        last = *rows;
        std::vector<std::string> out;
        for (const HeadcountRow& r : *rows)
            out.push_back(r.cname + " " + r.kol.toString() + " " + r.kolW.toString() + " " +
                          r.fot.toString() + " " + r.fotW.toString() + " " + r.frv.toString() + " " +
                          r.frvW.toString() + " " + std::to_string(r.poln));
        return out;
    }
    std::vector<HeadcountRow> last;
};

TEST_F(AverageHeadcount, DepartmentsGetTheirSharesHoursAndPay) {
    // Бухгалтерия (code 1; code 3 of the same name adds nothing): the woman at full rate 160 of 160 hours,
    // 1.00 and full time; the man at pfuf 50 with 160 + duty 4 + further 1 + substitution 1 = 166 hours,
    // 166 × 0.5 / 160 = 0.51875; the one without rates counts as full rate with no sheet. Pay 1000 twice + 500
    // (December's booked in January) + 300; February's 700, the excluded 6300, code 5000 and row 1030 do not
    // count. Архив: the part-timer without a schedule, "О" adds nothing: 4 × 8 = 32 hours. Склад has no
    // staff.
    EXPECT_EQ(run(), (std::vector<std::string>{"Архив 0.00 0.00 0.00 0.00 32.00 32.00 0",
                                               "Бухгалтерия 1.52 1.00 2800.00 2800.00 326.00 160.00 1"}));
    const print::PrintResult page = print::renderPrint(headcountJob(last, query), print::programRepFolder());
    ASSERT_TRUE(page.ok) << page.error;
    EXPECT_NE(page.html.find("оплати праці"), std::string::npos);
}

TEST_F(AverageHeadcount, SettingsChooseTheEmployeesAndThePeriod) {
    struct Case {
        const char* name;
        std::function<void(HeadcountQuery&)> set;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        // Overtime: 172 hours, 0.5375.
        {"overtime",
         [](HeadcountQuery& q) { q.overtime = 1; },
         {"Архив 0.00 0.00 0.00 0.00 32.00 32.00 0",
          "Бухгалтерия 1.54 1.00 2800.00 2800.00 332.00 160.00 1"}},
        {"part-timers",
         [](HeadcountQuery& q) { q.vidr = 1; },
         {"Архив 0.00 0.00 0.00 0.00 32.00 32.00 0", "Бухгалтерия 0.00 0.00 0.00 0.00 0.00 0.00 0"}},
        // A bound above every rate selects nobody; 999 everybody.
        {"bound 101",
         [](HeadcountQuery& q) { q.lower = 101; },
         {"Архив 0.00 0.00 0.00 0.00 0.00 0.00 0", "Бухгалтерия 0.00 0.00 0.00 0.00 0.00 0.00 0"}},
        {"bound 999",
         [](HeadcountQuery& q) { q.lower = 999; },
         {"Архив 0.00 0.00 0.00 0.00 32.00 32.00 0",
          "Бухгалтерия 1.52 1.00 2800.00 2800.00 326.00 160.00 1"}},
        {"end before start",
         [](HeadcountQuery& q) {
             q.to = {2025, 12, 31};
         },
         {"bad period"}},
        {"no end", [](HeadcountQuery& q) { q.to = {}; }, {"bad period"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        query = HeadcountQuery{.from = {2026, 1, 1}, .to = {2026, 1, 31}, .excludedCodes = "6300"};
        c.set(query);
        EXPECT_EQ(run(), c.rows);
    }
}

TEST(AverageHeadcountDates, TheEndBoxStartsAMonthLaterLessADay) {
    EXPECT_EQ(monthLaterLessADay({2026, 1, 15}), (text::Date{2026, 2, 14}));
    EXPECT_EQ(monthLaterLessADay({2026, 1, 31}), (text::Date{2026, 2, 27}));
    EXPECT_EQ(monthLaterLessADay({2026, 3, 1}), (text::Date{2026, 3, 31}));
    EXPECT_EQ(monthLaterLessADay({2026, 12, 10}), (text::Date{2027, 1, 9}));
}

}  // namespace
}  // namespace pelt::reports::payroll::labour
