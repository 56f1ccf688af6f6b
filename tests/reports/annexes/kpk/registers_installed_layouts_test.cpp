// Every installed layout of the Form 7 and 7.1 registers, own and by KPK, built from three reports at 30
// September and 31 December 2026: each report's line with its KPK and amount, the period words and no
// placeholder left.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "reports/annexes/kpk/registers_by_kpk.h"
#include "reports/annexes/registers_form7.h"
// The fixture reads the register declarations above.
#include "../register_fixture.h"
#include "framework/print/print_service.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"

namespace pelt::reports::annexes::kpk {
namespace {

struct RegisterLayouts : regtest::RegisterFixture {
    RegisterLayouts()
        : RegisterFixture({regtest::ownedTable("form7kd"), regtest::ownedTable("form7km_1"), r_form7(),
                           r_form7_1(), r_form7_1k()}) {}
};

TEST_F(RegisterLayouts, EveryRegisterPrintShowsItsLinesAndThePeriod) {
    std::set<std::string> printed;
    const struct {
        test::HeadingDate date;
        std::string period;
    } dates[] = {{test::kHeadingDates[0], "за 9 місяців 2026 року"},
                 {test::kHeadingDates[1], "за рік 2026 року"}};
    for (const auto& [date, period] : dates) {
        const std::string day = text::toStorageText(date.date);
        std::vector<test::ExpectedRow> rows;
        for (int r = 1; r <= 3; ++r) {
            const std::int64_t kpk = 2201000 + r * 10;
            const std::string a = std::to_string(r * 101);
            for (const char* form : {"form7kd", "form7km_1"})
                add(form, {kpk, 1, 10, {{"f1", a.c_str()}}, false, 1, day});
            rows.push_back({std::to_string(kpk), {a + ".00"}});
        }
        const RegisterRun own{date.date, "r_f_7"}, byKpk{date.date, "r_f_7k"};
        buildReportRegister(table("r_form7"), table("form7kd"), form7Lines(), own);
        buildReportRegister(table("r_form7"), table("form7kd"), form7KpkLines(), byKpk);
        buildReportRegister(table("r_form7_1"), table("form7km_1"), form71Lines(), {date.date});
        buildReportRegister(table("r_form7_1k"), table("form7km_1"), form71KpkLines(), {date.date});
        std::vector<print::PrintJob> jobs = {
            form7RegisterPrint(table("r_form7"), table("adi_tp"), own, {}),
            form71RegisterPrint(table("r_form7_1"), table("adi_tp"), {date.date}, {})};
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
            ASSERT_TRUE(result.ok) << job.layout << ": " << result.error;
            EXPECT_NE(test::renderedText(result.html).find(period), std::string::npos)
                << job.layout << " " << day;
            test::expectPrintedLayout(job.layout, result.html, date, false, rows);
            printed.insert(job.layout);
        }
        for (const char* t : {"form7kd", "form7km_1", "r_form7", "r_form7_1", "r_form7_1k"}) table(t).zap();
    }
    test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::reports::annexes::kpk
