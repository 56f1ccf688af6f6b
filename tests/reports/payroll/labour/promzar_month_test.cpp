#include "labour_fixture.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/monthly_report.h"
#include "reports/payroll/labour/quarterly_report.h"
#include "reports/payroll/labour/selections/average_headcount.h"
#include "reports/payroll/labour/selections/grading.h"
#include "reports/payroll/labour/text_mode/quarterly_statement.h"

namespace pelt::reports::payroll::labour {
namespace {

using test::accrual;
using test::date;
using test::days;
using test::PayrollRecord;
using test::person;
using test::with;

// One woman at a full rate, paid by days, worked every weekday of January to March 2026. Her pay: two
// equal accruals of 1000 in January and 1000 in March, the month promzar holds; nak carries March's 1000
// as well, the copy promzar's row stands for.
struct PromzarMonth : test::LabourFixture {
    PromzarMonth() {
        const auto jan = date(2026, 1, 1), feb = date(2026, 2, 1), mar = date(2026, 3, 1);
        write("sotd", {{{{"kdo", db::Decimal(1)},
                         {"faki", db::Decimal(1)},
                         {"no", std::string("Отдел")},
                         {"fakiname", std::string("Группа")}}}});
        write("stabn",
              {{person(1, 1, 0, "Ж", "100", {{"bso", db::Decimal(6100)}, {"fio", std::string("Бойко")}})}});
        write("snu", {PayrollRecord{{{"kdnu", db::Decimal(6100)},
                                     {"strotru", std::string("5020 4020")},
                                     {"strotru2", std::string("1020")},
                                     {"oznaka", std::string("01")},
                                     {"upod", db::Decimal(1)}}}});
        write("nak", {{accrual(1, 1, 6100, "1000", jan, jan)},
                      {accrual(1, 1, 6100, "1000", jan, jan)},
                      {accrual(1, 1, 6100, "1000", mar, mar)}});
        write("promzar", {{accrual(1, 1, 6100, "1000", mar, mar)}});
        auto schedule = [](int month, int weekdays) {
            return PayrollRecord{
                with(days(2026, unsigned(month), "8", "В"), {{"ngraf", db::Decimal(1)},
                                                             {"datar", date(2026, unsigned(month), 1)},
                                                             {"clock", db::Decimal(weekdays * 8)},
                                                             {"fakt_otr", db::Decimal(weekdays)}})};
        };
        write("graf", {schedule(1, 22), schedule(2, 20), schedule(3, 22)});
        auto sheet = [](int month) {
            return PayrollRecord{
                with(days(2026, unsigned(month), "8", "В"), {{"kdo", db::Decimal(1)},
                                                             {"tbn", db::Decimal(1)},
                                                             {"datar", date(2026, unsigned(month), 1)}})};
        };
        write("tabel", {sheet(3)});
        write("atabel", {sheet(1), sheet(2)});
        emptyTables({"balans", "ostatok", "oper", "backup", "bacnak", "spnu", "holiday", "requisit"});
        // Bound 22 at 1500: March's 1000 falls in the first interval, a doubled 2000 in the second.
        db::Table pred(db, sprPredTable());
        for (int k = 22; k <= 34; ++k)
            pred.insert({{"num", k}, {"summe", db::Decimal(k == 22 ? 1500 : 5000)}});
        for (int k = 22; k <= 34; ++k) bounds[k] = k == 22 ? 1500 : 5000;
    }
    PayrollSets sets() {
        auto read = framework::imports::readPayrollTables(kConnectorTables, ini);
        return readPayrollSets(std::get<framework::imports::PayrollTables>(read));
    }
    std::string cell(const char* rad, const char* field) {
        const auto rows = db::Table(db, trudTable(db))
                              .fetch({.where = "rad = :rad", .params = {{"rad", std::string(rad)}}});
        return rows.empty() ? "-" : rows.at(0)[field].decimal().toString();
    }
    std::string graded(text::Date month) {
        const Grading g = gradeEmployees(
            sets(), {.month = month, .vidr = 10, .workBound = 49, .workingDate = {2026, 4, 10}},
            defaultGradeBounds());
        std::string line;
        for (std::int64_t c : g.departments.at(0).counts) line += std::to_string(c);
        return line;
    }
    PredBounds bounds;
};

TEST_F(PromzarMonth, EveryReaderCountsThePromzarMonthOnceAndEqualAccrualsEach) {
    // No. 62 of January to March: 1000 + 1000 + March's 1000 of promzar = 3000 in row 5020 and the women's
    // fund (in thousands); March's pay 1000 is up to bound 22: row 6020.
    QuarterlyOptions q;
    q.start = {2026, 1, 1};
    q.startValid = true;
    q.months = 3;
    q.thousands = 0;
    q.decimals = 2;
    ASSERT_TRUE(std::holds_alternative<QuarterlyReport>(runQuarterly(db, ini, q, {2026, 4, 10})));
    EXPECT_EQ(cell("5020", "summe"), "3000.00");
    EXPECT_EQ(cell("7010", "fot"), "3.00");
    EXPECT_EQ(cell("6020", "kol"), "1.00");
    EXPECT_EQ(cell("6030", "kol"), "0.00");

    // No. 67 of March in thousands: the month 1.00, the year to date 3.00.
    ASSERT_TRUE(std::holds_alternative<MonthlyReport>(runMonthly(db, ini, MonthlyOptions{}, {2026, 3, 1})));
    EXPECT_EQ(cell("1020", "sum_mon"), "1.00");
    EXPECT_EQ(cell("1020", "summe"), "3.00");

    // The text-mode statement: 4020 and the women's pay 3000, March's 1000 graded up to bound 22 (row 8020).
    QuarterlyOptions s = quarterlyStatementDefaults({2026, 6, 15});
    s.thousands = 0;
    ASSERT_TRUE(std::holds_alternative<std::vector<TrudRow>>(runQuarterlyStatement(db, ini, s, bounds)));
    EXPECT_EQ(cell("4020", "summe"), "3000.00");
    EXPECT_EQ(cell("7010", "fot"), "3000.00");
    EXPECT_EQ(cell("8020", "kol"), "1.00");
    EXPECT_EQ(cell("8030", "kol"), "0.00");

    // Grading: March's 1000 up to the bound 1000 (column 11), January's two 1000 up to 2000 (column 12).
    EXPECT_EQ(graded({2026, 3, 17}), "00000000001000");
    EXPECT_EQ(graded({2026, 1, 17}), "00000000000100");

    // The average headcount's pay fund of the quarter, hers and the women's.
    const auto rows = selectHeadcount(sets(), {.from = {2026, 1, 1}, .to = {2026, 3, 31}});
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1U);
    EXPECT_EQ(rows->at(0).fot.toString() + " " + rows->at(0).fotW.toString(), "3000.00 3000.00");
}

}  // namespace
}  // namespace pelt::reports::payroll::labour
