// Every installed layout of the Form 2, 4, 7 and 7.1 registers, own and by KPK, built from three reports at
// 30 September and 31 December 2026: each report's line with its KPK and amount, the period words and no
// placeholder left.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/register/register_build.h"
#include "reports/annexes/form4_register.h"
#include "reports/annexes/kpk/form4_register_kpk.h"
#include "reports/annexes/kpk/registers_by_kpk.h"
#include "reports/annexes/registers.h"
#include "reports/annexes/registers_form7.h"
#include "reports/treasury/treasury_tables.h"
// The fixture reads the register declarations above.
#include "../register_fixture.h"
#include "framework/print/print_service.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"

namespace pelt::reports::annexes::kpk {
namespace {

// Lists the sources and registers of both families, since the own registers and those by KPK are
// built side by side from the same reports.
struct RegisterLayouts : regtest::RegisterFixture {
    RegisterLayouts()
        : RegisterFixture({regtest::ownedTable("form7kd"), regtest::ownedTable("form7km_1"), r_form7(),
                           r_form7_1(), r_form7_1k(), treasury::form2(), r_form2(), treasury::form41(),
                           regtest::ownedTable("form42"), regtest::ownedTable("form43"),
                           regtest::ownedTable("form44"), r_form41()}) {}
};

// Each date goes through the same round: store three reports, build the registers, collect the
// print jobs, render and check each one, then empty the tables. The layout names gathered over
// both rounds are compared with the installed list at the end.
TEST_F(RegisterLayouts, EveryRegisterPrintShowsItsLinesAndThePeriod) {
    std::set<std::string> printed;
    const struct {
        test::HeadingDate date;
        std::string period, month;
    } dates[] = {{test::kHeadingDates[0], "за 9 місяців 2026 року", "Вересень"},
                 {test::kHeadingDates[1], "за 2026 рік", "Грудень"}};
    // The period words of a layout whose heading names the year or the report's month besides.
    const auto periodOf = [](const std::string& layout, const std::string& period, const std::string& month) {
        // This heading names only the year, so it reads the same in September as in December.
        if (layout.ends_with("r_f_4")) return std::string("за 2026 рік");
        // For September this gives "за 9 місяців 2026 року, місяць звіту: Вересень".
        if (layout.ends_with("r_f_4new")) return period + ", місяць звіту: " + month;
        return period;
    };
    for (const auto& [date, period, month] : dates) {
        const std::string day = text::toStorageText(date.date);
        std::vector<test::ExpectedRow> rows;
        for (int r = 1; r <= 3; ++r) {
            // The three reports get KPK 2201010, 2201020 and 2201030 with the amounts 101, 202 and
            // 303. Distinct pairs let the check tie an amount to its own line.
            const std::int64_t kpk = 2201000 + r * 10;
            const std::string a = std::to_string(r * 101);
            for (const char* form : {"form7kd", "form7km_1"})
                add(form, {kpk, 1, 10, {{"f1", a.c_str()}}, false, 1, day});
            add("form2", {kpk, 1, 10, {{"sum_zat", a.c_str()}}, false, 1, day});
            table("form41").insert(db::FieldValues{{"datvz", db::DateText{day}},
                                                   {"kpk", kpk},
                                                   {"p_adi_tp", 1},
                                                   {"nstr", 10},
                                                   {"tp", 1},
                                                   {"zat", *db::Decimal::parse(a)}});
            // Amounts are stored as whole numbers but expected with two decimals, so 101 is looked
            // for as 101.00.
            rows.push_back({std::to_string(kpk), {a + ".00"}});
        }
        // Both runs write to r_form7, and the register name tells their lines apart. Each print
        // must be given the same run as its build.
        const RegisterRun own{date.date, "r_f_7"}, byKpk{date.date, "r_f_7k"};
        buildReportRegister(table("r_form7"), table("form7kd"), form7Lines(), own);
        buildReportRegister(table("r_form7"), table("form7kd"), form7KpkLines(), byKpk);
        // The two Form 7.1 registers have separate tables, so the date is enough to identify a
        // run.
        buildReportRegister(table("r_form7_1"), table("form7km_1"), form71Lines(), {date.date});
        buildReportRegister(table("r_form7_1k"), table("form7km_1"), form71KpkLines(), {date.date});
        std::vector<print::PrintJob> jobs = {
            form7RegisterPrint(table("r_form7"), table("adi_tp"), own, {}),
            form71RegisterPrint(table("r_form7_1"), table("adi_tp"), {date.date}, {})};
        framework::reg::buildRegister(table("r_form2"), table("form2"), form2Register(), date.date);
        // Read once and reused: the four Form 2 prints below differ only in the quarter and the
        // separation, not in their lines.
        const auto form2Lines = framework::reg::printedLines(table("r_form2"), table("adi_tp"), date.date);
        for (const std::optional<int> qvartal : {std::optional<int>(), std::optional<int>(4)})
            for (const bool separated : {false, true})
                jobs.push_back(form2RegisterPrint(form2Lines, date.date, qvartal, separated, {}));
        const Form4Sources form4{table("form41"), table("form42"), table("form43"), table("form44"),
                                 table("adi_tp")};
        // Form 4 shares r_form41 between its own register and the one by KPK, again told apart by
        // name; the second build gets its settings from form4KpkBuild.
        const Form4Build own4{date.date, 1, "r_f_4"};
        buildForm4Register(table("r_form41"), form4, own4);
        buildForm4Register(table("r_form41"), form4, form4KpkBuild(date.date, 1));
        // Eight combinations less two: r_f_4new is printed only when a quarter is given, so six
        // jobs are added.
        for (const std::optional<int> qvartal : {std::optional<int>(), std::optional<int>(4)})
            for (const bool r_f_4new : {false, true})
                for (const bool separated : {false, true})
                    if (qvartal || !r_f_4new)
                        jobs.push_back(
                            form4RegisterPrint(table("r_form41"), own4, {qvartal, r_f_4new, separated}, {}));
        jobs.push_back(form4KpkPrint(table("r_form41"), date.date, {}));
        // Each call returns two documents, so this loop adds eight jobs. With the two own Form 7
        // prints, four of Form 2, six of Form 4 and one of Form 4 by KPK, a date has 21 jobs.
        for (const bool separated : {false, true}) {
            for (print::PrintJob& job :
                 form7KpkPrints(table("r_form7"), table("adi_tp"), byKpk, separated, {}))
                jobs.push_back(std::move(job));
            for (print::PrintJob& job :
                 form71KpkPrints(table("r_form7_1k"), table("adi_tp"), {date.date}, separated, {}))
                jobs.push_back(std::move(job));
        }
        for (const print::PrintJob& job : jobs) {
            const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
            // Asserted and not merely expected, because the checks that follow read the rendered
            // text.
            ASSERT_TRUE(result.ok) << job.layout << ": " << result.error;
            EXPECT_NE(test::renderedText(result.html).find(periodOf(job.layout, period, month)),
                      std::string::npos)
                << job.layout << " " << day << "\n"
                << test::renderedText(result.html);
            test::expectPrintedLayout(job.layout, result.html, date, false, rows);
            // A set, because the same layout is printed again on the second date.
            printed.insert(job.layout);
        }
        // Empties the tables this round filled, so that December starts without September's
        // reports and lines; the KPK numbers are the same on both dates.
        for (const char* t : {"form7kd", "form7km_1", "r_form7", "r_form7_1", "r_form7_1k", "form2",
                              "r_form2", "form41", "r_form41"})
            table(t).zap();
    }
    // Has to stay after the date loop, when the set holds the layouts of both rounds.
    test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::reports::annexes::kpk
