#include "reports/payroll/labour/selections/leave_accruals.h"
#include "framework/print/print_service.h"
#include "labour_fixture.h"
#include "reports/payroll/labour/labour_tables.h"

namespace pelt::reports::payroll::labour {
namespace {

using test::date;
using test::PayrollRow;
using test::with;

PayrollRow person(int tbn, const char* fio, int vidr, const char* procent, const char* pfuf) {
    return {{"kdo", db::Decimal(1)},     {"tbn", db::Decimal(tbn)}, {"fio", std::string(fio)},
            {"vidr", db::Decimal(vidr)}, {"ngraf", db::Decimal(1)}, {"procent", test::number(procent)},
            {"pfuf", test::number(pfuf)}};
}
PayrollRow paid(int tbn, int kdnu, const char* smp, dbf::Value datvz, dbf::Value datnu, dbf::Value datku) {
    return with(test::accrual(1, tbn, kdnu, smp, date(2026, 3, 1), std::move(datvz)),
                {{"datnu", std::move(datnu)}, {"datku", std::move(datku)}, {"t", db::Decimal(5)}});
}
dbf::Value march(unsigned d) { return date(2026, 3, d); }

// From 1 to 20 March 2026 (the 1st a Sunday), by calculation month, sick-leave list 8010, 8020, 8030 with
// 8020 for the first five days and 8030 for the later ones; CUR_DATE 1 April. The schedule holds 8 hours
// on weekdays, "В" on weekends, "7,5" on the 10th and "0" on the 11th.
struct LeaveSelection : test::LabourFixture {
    LeaveQuery query{.from = {2026, 3, 1},
                     .to = {2026, 3, 20},
                     .leaveCodes = "9000",
                     .sickCodes = "8010,8020,8030",
                     .firstFiveDays = 8020,
                     .laterDays = 8030,
                     .kind = 1,
                     .workingDate = {2026, 4, 1}};

    LeaveSelection() {
        write("stabn", {{person(1, "Бойко", 0, "150", "50")}, {person(2, "Антоненко", 1, "100", "0")}});
        write("backup", {{person(3, "Вакуленко", 0, "100", "0")}});
        write("sotd", {{{{"kdo", db::Decimal(1)}, {"no", std::string("Отдел кадров")}}}});
        std::vector<test::PayrollRecord> codes;
        for (int k : {8010, 8020, 8030, 9000})
            codes.push_back({{{"kdnu", db::Decimal(k)}, {"nnu", std::string("Код")}}});
        write("snu", codes);
        PayrollRow schedule = test::days(2026, 3, "8", "В");
        schedule[9].second = std::string("7,5");
        schedule[10].second = std::string("0");
        write("graf", {{with(schedule, {{"ngraf", db::Decimal(1)}, {"datar", march(1)}})}});
        const auto apr = date(2026, 4, 1);
        write("nak",
              {{paid(1, 8010, "1000", march(1), march(2), march(6))},
               {paid(1, 8010, "1000", march(1), march(2), march(6))},  // the same row again: listed once
               {paid(1, 8020, "500", march(1), march(9), march(18))},
               {paid(1, 9000, "900", march(1), march(23), date(2026, 4, 5))},
               {paid(2, 8010, "300", apr, march(19), march(24))},       // booked in CUR_DATE's month
               {paid(3, 8010, "400", march(1), march(2), march(3))}});  // only in backup
        write("promzar", {{paid(1, 8030, "700", march(1), march(9), march(25))},
                          {paid(2, 8010, "300", apr, march(19), march(24))}});
        write("bacnak", {{paid(3, 8010, "200", march(1), march(1), march(3))}});
        emptyTables({"balans", "ostatok", "oper", "tabel", "atabel", "holiday"});
    }
    LeaveList run() {
        auto read = framework::imports::readPayrollTables(kConnectorTables, ini);
        return selectLeave(readPayrollSets(std::get<framework::imports::PayrollTables>(read)), query);
    }
    static std::vector<std::string> lines(const LeaveList& list) {
        std::vector<std::string> out;
        for (const LeaveRow& r : list.rows)
            out.push_back(r.fio + " " + std::to_string(r.kdnu) + " " + r.tr.toString() + " " +
                          r.clock.toString() + " " + r.procent.toString());
        return out;
    }
};

TEST_F(LeaveSelection, SickDaysAreCountedOnTheScheduleInsideTheSpanAndThePeriod) {
    const LeaveList list = run();
    // Антоненко: promzar 19-24 March, up to the 20th: two days of 8.
    // Бойко: 8010 on 2-6 March, 5 × 8, pfuf 50 replaces procent 150; 8020 the first five days 9-13 March:
    // 8 + 7.5 + 0 + 8 + 8; 8030 from the sixth day, 14 March, up to the 20th: the weekend does not count,
    // 16-20 March 5 × 8. Вакуленко: bacnak 1-3 March, the Sunday not counted.
    EXPECT_EQ(lines(list),
              (std::vector<std::string>{"Антоненко 8010 2.00 16.00 100.00", "Бойко 8010 5.00 40.00 50.00",
                                        "Бойко 8020 5.00 31.50 50.00", "Бойко 8030 5.00 40.00 50.00",
                                        "Вакуленко 8010 2.00 16.00 100.00"}));
    EXPECT_EQ(list.ludi, 3);
    const print::PrintResult page = print::renderPrint(leaveJob(list, query), print::programRepFolder());
    ASSERT_TRUE(page.ok) << page.error;
    EXPECT_NE(page.html.find("Больничные за период"), std::string::npos);
}

TEST_F(LeaveSelection, TheKindTheWorkerKindAndTheBasisChooseTheRows) {
    query.kind = 0;  // the leave list: its days after the 20th do not count
    EXPECT_EQ(lines(run()), (std::vector<std::string>{"Бойко 9000 0.00 0.00 150.00"}));
    query.kind = 1;
    query.vidr = 1;
    const LeaveList partTimers = run();
    EXPECT_EQ(lines(partTimers), (std::vector<std::string>{"Антоненко 8010 2.00 16.00 100.00"}));
    EXPECT_EQ(partTimers.ludi, 1);
    query.vidr = 10;
    query.basis = 1;  // by the accounting month: the April bookings leave, the rest in order of datnu
    EXPECT_EQ(lines(run()),
              (std::vector<std::string>{"Вакуленко 8010 2.00 16.00 100.00", "Бойко 8010 5.00 40.00 50.00",
                                        "Бойко 8020 5.00 31.50 50.00", "Бойко 8030 5.00 40.00 50.00"}));
    EXPECT_EQ(codeList("8010,    ,8030"),
              (std::vector<std::int64_t>{8010, 0, 8030, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace pelt::reports::payroll::labour
