#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>

#include "labour_fixture.h"
#include "platform/db/stored_structure.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/labour_window.h"
#include "reports/payroll/labour/monthly_report.h"
#include "reports/payroll/labour/quarterly_report.h"
#include "reports/payroll/labour/quarterly_rows.h"

namespace pelt::reports::payroll::labour {
namespace {

using test::accrual;
using test::card;
using test::date;
using test::PayrollRecord;
using test::PayrollRow;
using test::textValue;
using test::with;

PayrollRow person(int kdo, int tbn, int vidr, const char* pol,
                  std::initializer_list<std::pair<std::string, dbf::Value>> more = {}) {
    return with(with(card(kdo, tbn, vidr, "100"), {{"pol", textValue(pol)}}), more);
}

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
        options.maternity = 5;
        options.decimals = 3;
        const auto jan = date(2026, 1, 1), feb = date(2026, 2, 1), mar = date(2026, 3, 1),
                   apr = date(2026, 4, 1);
        write("sotd", {{{{"kdo", db::Decimal(1)}, {"faki", db::Decimal(1)}, {"no", textValue("Отдел А")}}},
                       {{{"kdo", db::Decimal(2)}, {"faki", db::Decimal(2)}, {"no", textValue("Отдел Б")}}},
                       {{{"kdo", db::Decimal(4)}, {"faki", db::Decimal(1)}, {"no", textValue("Отдел А")}}}});
        write("stabn",
              {{person(1, 1, 0, "Ж", {{"kateg", db::Decimal(3)}})},
               {person(1, 2, 0, "М", {{"datay", date(2026, 3, 31)}})},
               {person(1, 3, 0, "ж", {{"datay", apr}, {"ngraf", db::Decimal(0)}, {"stat", db::Decimal(2)}})},
               {person(1, 4, 0, "М", {{"datap", date(2026, 3, 31)}, {"ngraf", db::Decimal(0)}})},
               {person(1, 5, 0, "М", {{"ngraf", db::Decimal(5)}})},
               {person(2, 1, 1, "Ж", {{"kateg", db::Decimal(3)}})},
               {person(2, 2, 9, "М", {{"stat", db::Decimal(2)}})},
               {person(2, 3, 2, "М")},
               {person(2, 4, 8, "М")},
               {person(3, 1, 0, "Ж")},
               {person(2, 5, 0, "М", {{"petna", db::Decimal(2)}})},
               {person(1, 6, 0, "М", {{"datap", apr}})},
               {person(4, 1, 0, "Ж")}});
        write("backup", {{person(1, 1, 0, "Ж")},
                         {person(1, 7, 0, "Ж", {{"datay", date(2026, 5, 1)}, {"ngraf", db::Decimal(5)}})},
                         {person(1, 8, 1, "Ж", {{"datay", date(2026, 1, 15)}})}});
        write("snu", {{snuCode(6100, "1020", "5020")},
                      {snuCode(6200, "1020", "5040")},
                      {snuCode(5500, "1020", "5020")},
                      {snuCode(6300, "1030", "5050")}});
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
        emptyTables({"balans", "spnu", "holiday", "ostatok", "oper", "tabel", "graf", "atabel"});
    }

    QuarterlyReport run() {
        auto result = runQuarterly(db, ini, options, {2026, 12, 28});
        EXPECT_TRUE(std::holds_alternative<QuarterlyReport>(result));
        return std::holds_alternative<QuarterlyReport>(result) ? std::get<QuarterlyReport>(result)
                                                               : QuarterlyReport{};
    }
    db::Table trud() { return db::Table(db, trudTable(db)); }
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
    // Women's fund: 1000 (its twin once) + 500 + 400 for March booked in April + 2000 + 800 of the archive;
    // not code 5500, not row 1030, not December, not the man, the part-timer or department 4.
    const Case cases[] = {
        {"all", [](QuarterlyOptions&) {}, {"3.00", "7.00", "1.00", "1.00", "4.700"}},
        {"no police", [](QuarterlyOptions& o) { o.mvd = false; }, {"3.00", "6.00", "1.00", "1.00", "4.700"}},
        {"group 1", [](QuarterlyOptions& o) { o.group = 1; }, {"3.00", "6.00", "0.00", "0.00", "4.700"}},
        {"category 3",
         [](QuarterlyOptions& o) { o.category = 3; },
         {"1.00", "1.00", "1.00", "0.00", "1.900"}},
        {"source 2", [](QuarterlyOptions& o) { o.source = 2; }, {"1.00", "1.00", "0.00", "1.00", "2.000"}},
        // Schedule 0 holds (1,3) and (1,4), whatever their sex: 4 - 2.
        {"maternity 0",
         [](QuarterlyOptions& o) { o.maternity = 0; },
         {"2.00", "7.00", "1.00", "1.00", "4.700"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuarterlyOptions base = options;
        c.set(options);
        run();
        EXPECT_EQ(section5(), c.section5);
        options = base;
    }
}

TEST_F(QuarterlyReportTest, TheDecimalsOfSummeAndFotStayUntilTheNextRun) {
    options.decimals = 0;
    run();
    EXPECT_EQ(cell("7010", "fot"), "5");
    options.decimals = 3;
    run();
    EXPECT_EQ(cell("7010", "fot"), "4.700");
    prepareLabourTables(db);
    EXPECT_EQ(trudTable(db).fields.at(4).decimals, 3);
    EXPECT_EQ(cell("7010", "fot"), "4.700");
    EXPECT_EQ(trud().count(), 65);
}

TEST_F(QuarterlyReportTest, AMissingOrLockedTableOrABadStartLeavesEverythingAsItWas) {
    run();
    const auto before = trud().fetch();
    const auto folder = test::folderBytes(vorlen);
    const auto config = test::readBytes(ini);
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
    options.decimals = 1;
    const int fd = ::open(framework::imports::payrollFile(vorlen, "spnu").c_str(), O_RDWR);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    EXPECT_EQ(stopOf(options), "Нет доступа к файлу spnu.dbf!");
    ::close(fd);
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
