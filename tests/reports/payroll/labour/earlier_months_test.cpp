/*
 * Runs runEarlierMonths on a small payroll folder and checks the monthly shares it stores in the
 * coefficient table, along with the warnings it returns. The fixture constructor writes the
 * payroll tables and seeds coefficient groups 0 and 1; a test then adjusts `options`, calls run()
 * and reads the stored pairs back through koef(). The tests share one data set, so a changed row
 * in the constructor can move the expected numbers of several of them.
 */
#include <functional>

#include "labour_fixture.h"
#include "reports/payroll/labour/earlier_months.h"
#include "reports/payroll/labour/labour_books.h"
#include "reports/payroll/labour/labour_tables.h"

namespace pelt::reports::payroll::labour {
namespace {

using test::accrual;
using test::card;
using test::date;
using test::PayrollRecord;
using test::PayrollRow;
using test::with;

// `entries` on the first days of the month, blank after them.
PayrollRow sheetDays(std::initializer_list<const char*> entries) {
    PayrollRow row;
    int d = 1;
    for (const char* e : entries) row.push_back({"daty" + std::to_string(d++), std::string(e)});
    return row;
}
// Hours follow from the count of days: hours8(5) is 40 hours, hours8(10) is 80 and hours8(20) is
// 160, the full norm.
PayrollRow hours8(int days) {
    PayrollRow row;
    for (int d = 1; d <= days; ++d) row.push_back({"daty" + std::to_string(d), std::string("8")});
    return row;
}
PayrollRecord sheet(int kdo, int tbn, int month, PayrollRow days) {
    return {with(std::move(days),
                 {{"kdo", db::Decimal(kdo)}, {"tbn", db::Decimal(tbn)}, {"datar", date(2026, month, 1)}})};
}

// A schedule norm of 160 hours in January and February. Department 1: a main-place employee at pfuf 50
// and an outside part-timer at rate 0 (counted as 1); department 2: a police officer.
struct EarlierMonthsTest : test::LabourFixture {
    MonthlyOptions options{.headcountDecimals = 2};

    EarlierMonthsTest() {
        write("stabn", {{with(card(1, 1, 0, "0"), {{"pfuf", db::Decimal(50)}})},
                        {card(1, 2, 1, "0")},
                        {card(2, 1, 0, "100", 1, 2)}});
        write("sotd", {{{{"kdo", db::Decimal(1)}, {"faki", db::Decimal(1)}}},
                       {{{"kdo", db::Decimal(2)}, {"faki", db::Decimal(2)}}}});
        write("snu", {{test::code(6100, "01", "1020", 1)}});
        std::vector<PayrollRecord> graf;
        // The eights of 31 days add up to 248, while the expected shares divide by `clock`, 160.
        // The day entries still matter: the "О" in February's sheet takes its 8 hours from them.
        for (unsigned m : {1u, 2u})
            graf.push_back({with(
                hours8(31),
                {{"ngraf", db::Decimal(1)}, {"datar", date(2026, m, 1)}, {"clock", db::Decimal(160)}})});
        write("graf", graf);
        // January: 80 hours (the row stored last counts, not the 40 before it), 80 and 160.
        // February: "О" takes the schedule's 8, "7,5" 7.5, "Б" nothing; duty 2, further 1, substitution 1.5,
        // overtime 4 only with txt3 = 1: 20 hours. The part-timer's current sheet (160) wins over its
        // archive.
        write(
            "atabel",
            {sheet(1, 1, 1, hours8(5)),
             sheet(1, 1, 1, hours8(10)),
             sheet(1, 2, 1, hours8(10)),
             sheet(2, 1, 1, hours8(20)),
             {with(sheet(1, 1, 2, sheetDays({"О", "7,5", "Б"})).values, {{"dejur", db::Decimal(2)},
                                                                         {"clor", db::Decimal(1)},
                                                                         {"cloz", *db::Decimal::parse("1.5")},
                                                                         {"clockis", db::Decimal(4)}})},
             sheet(1, 2, 2, hours8(5))});
        write("tabel", {sheet(1, 2, 2, hours8(20))});
        // Employee 5 of department 5 has no staff card and is warned about. Employee 7 has none
        // either, but that accrual is of March, the report month, and brings no warning. The
        // officer's row matters once `mvd` is off: it then yields a third warning.
        write("nak", {{accrual(5, 5, 6100, "100", date(2026, 1, 1), date(2026, 1, 1))},
                      {accrual(2, 1, 6100, "100", date(2026, 1, 1), date(2026, 1, 1))},
                      {accrual(5, 7, 6100, "100", date(2026, 3, 1), date(2026, 3, 1))}});
        // Two archive accruals of employee 6, in different months, are expected to give one
        // warning between them.
        write("bacnak", {{accrual(5, 6, 6100, "100", date(2026, 2, 1), date(2026, 2, 1))},
                         {accrual(5, 6, 6100, "100", date(2026, 1, 1), date(2026, 1, 1))}});
        emptyTables({"balans", "ostatok", "oper", "promzar", "backup"});
        db::Table koef = table(sprKoefTable());
        // Group 0 has to be seeded first: a test updates row 3 and expects the value at March of
        // group 0. Group 5 stays unseeded for the last test.
        ensureKoefGroup(koef, 0);
        ensureKoefGroup(koef, 1);
    }
    // Gives a group's months as "summe1/summe2", all staff before main staff, for example
    // "1.75/1.25". The fetch names no order, so a position stands for a month only as long as the
    // rows come back as they were seeded.
    std::vector<std::string> koef(int group) {
        std::vector<std::string> out;
        for (const db::Record& r :
             table(sprKoefTable()).fetch({.where = "ngrp = :g", .params = {{"g", group}}}))
            out.push_back(r["summe1"].decimal().toString() + "/" + r["summe2"].decimal().toString());
        return out;
    }
    EarlierMonths67 run(text::Date d) {
        auto result = runEarlierMonths(db, ini, options, d);
        EXPECT_TRUE(std::holds_alternative<EarlierMonths67>(result));
        // After a stop the expectation above has already failed; the empty result lets the test go
        // on to its other checks instead of throwing from std::get.
        return std::holds_alternative<EarlierMonths67>(result) ? std::get<EarlierMonths67>(result)
                                                               : EarlierMonths67{};
    }
};

std::vector<std::string> zeros(int months) { return std::vector<std::string>(months, "0.00/0.00"); }

TEST_F(EarlierMonthsTest, EachEarlierMonthGetsItsSharesAndTheReportMonthIsLeftAlone) {
    // A marker in March, the report month. It must still read 9.00 after the run, which shows that
    // the run writes only to the months before it.
    table(sprKoefTable()).update(3, {{"summe1", db::Decimal(9)}});
    const EarlierMonths67 result = run({2026, 3, 1});
    // January: 80 × 0.5 / 160 = 0.25, 80 / 160 = 0.5, 160 / 160 = 1: all 1.75, main staff 1.25.
    // February: 20 × 0.5 / 160 = 0.0625 and 160 / 160 = 1: all 1.0625 → 1.06, main staff 0.0625 → 0.06.
    std::vector<std::string> expected = {"1.75/1.25", "1.06/0.06", "9.00/0.00"};
    const auto rest = zeros(9);
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(koef(0), expected);
    EXPECT_EQ(koef(1), zeros(12));
    // The two texts depend on where the accrual was found: employee 5 comes from nak and is
    // missing from the staff directory, employee 6 comes from bacnak and is missing from the
    // archive of the dismissed.
    EXPECT_EQ(result.warnings, (std::vector<std::string>{
                                   "Вiдсутнiй в довiднику працiвникiв: код вiдд. -      5, таб. № -      5",
                                   "Вiдсутнiй в архiвi звiльнених: код вiдд. -      5, таб. № -      6"}));
}

TEST_F(EarlierMonthsTest, SettingsChangeTheSharesAndTheWarnings) {
    struct Case {
        const char* name;
        std::function<void(MonthlyOptions&)> set;
        int group;
        std::vector<std::string> months;  // January, February of the group
        std::size_t warnings;
    };
    // The officer is main staff with a share of 1 in January, so without police both January
    // figures drop by 1; February stays, as there is no sheet for the officer then. With no
    // decimals 1.75 becomes 2 and 0.0625 becomes 0, still read back with two places.
    const Case cases[] = {
        // Overtime 4 more hours in February: 24 × 0.5 / 160 = 0.075.
        {"overtime", [](MonthlyOptions& o) { o.overtime = 1; }, 0, {"1.75/1.25", "1.08/0.08"}, 2},
        // Without police the officer is left out and warned about.
        {"no police", [](MonthlyOptions& o) { o.mvd = false; }, 0, {"0.75/0.25", "1.06/0.06"}, 3},
        // Group 1: department 1 only.
        {"group 1", [](MonthlyOptions& o) { o.group = 1; }, 1, {"0.75/0.25", "1.06/0.06"}, 2},
        // Whole numbers.
        {"no decimals", [](MonthlyOptions& o) { o.headcountDecimals = 0; }, 0, {"2.00/1.00", "1.00/0.00"}, 2},
        // Source 2: no accrual row is of it, so nobody is warned; the shares stay.
        {"source 2", [](MonthlyOptions& o) { o.source = 2; }, 0, {"1.75/1.25", "1.06/0.06"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The options start afresh for each case but the database does not: each run overwrites
        // January and February of its own group.
        options = MonthlyOptions{.headcountDecimals = 2};
        c.set(options);
        const EarlierMonths67 result = run({2026, 3, 1});
        const auto rows = koef(c.group);
        EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 2), c.months);
        EXPECT_EQ(result.warnings.size(), c.warnings);
    }
}

TEST_F(EarlierMonthsTest, JanuaryAGroupWithoutRowsOrAMissingTableWriteNothing) {
    // January has no earlier month in its year, so the seeded zeros must stay.
    run({2026, 1, 1});
    EXPECT_EQ(koef(0), zeros(12));
    // A group without coefficient rows does not get them created by the run.
    options.group = 5;
    run({2026, 3, 1});
    EXPECT_EQ(table(sprKoefTable()).count({.where = "ngrp = 5"}), 0);
    std::filesystem::remove(framework::imports::payrollFile(vorlen, "graf"));
    // Back to a seeded group, so that the zeros checked below show that the stop came before any
    // share was written.
    options.group = 0;
    EXPECT_TRUE(std::holds_alternative<framework::imports::ImportStop>(
        runEarlierMonths(db, ini, options, {2026, 3, 1})));
    EXPECT_EQ(koef(0), zeros(12));
}

}  // namespace
}  // namespace pelt::reports::payroll::labour
