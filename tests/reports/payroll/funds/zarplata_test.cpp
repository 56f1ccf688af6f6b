#include "reports/payroll/funds/zarplata.h"
#include "fund_fixture.h"

namespace pelt::reports::payroll::funds {
namespace {

using test::amt;
using test::day;
using test::num;

std::optional<Day> month(int y, int m, int d = 1) { return dayOf({y, m, d}); }

MonthContributions sums(const char* base1, const char* c1, const char* base05, const char* c05) {
    return {amt(base1), amt(c1), amt(base05), amt(c05)};
}

TEST(Zarplata, CeilingAndThresholdOfTheAccrualMonth) {
    EXPECT_EQ(incomeCeiling(month(2008, 11)), db::Decimal(10035));
    EXPECT_EQ(incomeCeiling(month(2008, 9)), db::Decimal(9735));
    EXPECT_EQ(incomeCeiling(month(1998, 12)), db::Decimal(1000));
    EXPECT_EQ(incomeCeiling(month(1998, 11)), db::Decimal(9'999'999'999));
    EXPECT_EQ(incomeCeiling(std::nullopt), db::Decimal(9'999'999'999));
    EXPECT_EQ(subsistenceThreshold(month(2004, 6, 1)), amt("365"));
    EXPECT_EQ(subsistenceThreshold(month(2004, 6, 2)), amt("386.73"));
    EXPECT_EQ(subsistenceThreshold(month(2008, 12)), amt("669"));
    EXPECT_EQ(subsistenceThreshold(month(2009, 1)), std::nullopt);
    EXPECT_EQ(subsistenceThreshold(month(2004, 4)), std::nullopt);
}

TEST(Zarplata, EachAccrualMonthFallsIntoItsGroup) {
    struct Case {
        const char* what;
        std::optional<Day> datar;
        const char *C, *F, *BC, *B;
        MonthContributions expected;
    };
    const Case cases[] = {
        {"above the ceiling", month(2008, 11), "120", "12000", "0", "0", sums("10035", "120", "0", "0")},
        {"under the threshold", month(2008, 11), "5", "500", "0", "0", sums("0", "0", "500", "5")},
        {"other months near the ceiling", month(2008, 11), "20", "2000", "90", "9000",
         sums("1035", "20", "0", "0")},
        {"crossing the threshold", month(2008, 11), "3", "300", "5", "500", sums("800", "8", "-500", "-5")},
        {"falling back under it", month(2008, 11), "-1", "-100", "7", "700", sums("-700", "-7", "600", "6")},
        {"reversal below zero", month(2008, 11), "-6", "-600", "4", "400", sums("0", "0", "0", "-6")},
        {"no threshold", month(2009, 3), "4", "800", "0", "0", sums("0", "0", "800", "4")},
        // Without a threshold the other months' base is not counted again.
        {"no threshold, other months", month(2009, 3), "4", "800", "3", "300", sums("0", "0", "800", "4")},
        {"no ceiling", month(1998, 11), "5", "50000", "0", "0", sums("0", "0", "50000", "5")},
    };
    for (const Case& c : cases) {
        MonthContributions totals;
        addAccrualMonth(totals, {amt(c.C), amt(c.F), amt(c.BC), amt(c.B), c.datar});
        EXPECT_EQ(totals, c.expected) << c.what;
    }
}

using ZarplataTables = test::FundFixture;

TEST_F(ZarplataTables, OnePayrollMonthOverTheThreePayrollTablesByDepartment) {
    const auto row = [](const char* kdo, const char* tbn, const char* kdnu, const char* smp,
                        dbf::Value datvz) {
        return test::PayrollRecord{{{"kdo", num(kdo)},
                                    {"tbn", num(tbn)},
                                    {"kdnu", num(kdnu)},
                                    {"smp", num(smp)},
                                    {"datar", day(2008, 11, 1)},
                                    {"datvz", datvz}}};
    };
    const dbf::Value nov = day(2008, 11, 1), oct = day(2008, 10, 1);
    write("nak", {row("1", "5", "6001", "300", nov), row("1", "5", "700", "3", nov),
                  row("1", "5", "6002", "5000", nov), row("2", "6", "6001", "1000", nov),
                  row("2", "6", "700", "10", nov), row("3", "8", "6001", "50", nov),
                  row("3", "8", "700", "1", nov), row("1", "7", "6001", "900", oct)});
    write("promzar", {row("1", "5", "6001", "100", nov), row("1", "5", "6001", "1000", oct)});
    write("bacnak", {row("1", "5", "6001", "200", oct), row("1", "5", "700", "2", oct)});
    write("snu",
          {{{{"kdnu", num("6001")}, {"soc", num("1")}}}, {{{"kdnu", num("6002")}, {"soc", num("0")}}}});
    write("sotd", {{{{"kdo", num("1")}, {"faki", num("9")}}}, {{{"kdo", num("2")}, {"faki", num("9")}}}});
    const std::string_view aliases[] = {"nak", "promzar", "bacnak", "snu", "sotd"};
    auto read = framework::imports::readPayrollTables(aliases, ini);
    ASSERT_TRUE(std::holds_alternative<framework::imports::PayrollTables>(read));
    const auto& tables = std::get<framework::imports::PayrollTables>(read);
    const Day fk_mi = *month(2008, 11);

    // Employee 5: F = 300 + 100, B = 200 (promzar's October row is not counted), C = 3, BC = 2: under 669.
    EXPECT_EQ(zarplata(tables, 700, fk_mi, 0), sums("1000", "10", "450", "4"));
    EXPECT_EQ(zarplata(tables, 700, fk_mi, 9),
              sums("1000", "10", "400", "3"));  // department 3 is in no group
    EXPECT_EQ(zarplata(tables, 700, *month(2008, 12), 0), sums("0", "0", "0", "0"));

    db::Table strrax = table(strraxTable());
    const auto recno = strrax.insert(db::FieldValues{{"ddate", db::DateText{"2008-10-01"}}});
    strrax.update(recno, {{"n1vn2", amt("7")}});
    zarplata(strrax, recno, tables, 700, 701, fk_mi, 3, 0);
    EXPECT_EQ(test::cellOf(strrax, recno, "n1vn2"), "7.00");
    zarplata(strrax, recno, tables, 700, 701, fk_mi, 1, 0);
    for (auto [field, value] : {std::pair{"n2vn2", "1000.00"},
                                {"r2vn2", "10.00"},
                                {"n2vn5", "450.00"},
                                {"r2vn5", "4.00"},
                                {"n1vn2", "7.00"}})
        EXPECT_EQ(test::cellOf(strrax, recno, field), value) << field;
}

}  // namespace
}  // namespace pelt::reports::payroll::funds
