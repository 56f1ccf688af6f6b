// The working-time report printed through its installed layout as its window prints it, at 30 September
// and 31 December 2026: the rows typed with their numbers, the organisation's values, the report's month
// and the day after it in the heading, no placeholder left.
#include <set>

#include "framework/print/print_service.h"
#include "reports/payroll/funds/fund_fixture.h"
#include "reports/payroll/working_time/work_time.h"
#include "reports/payroll/working_time/work_time_tables.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"

namespace pelt::reports::payroll::working_time {
namespace {

using WorkTimeLayout = test::FundFixture;

TEST_F(WorkTimeLayout, TheReportPrintsItsRowsTheMonthAndTheDayAfter) {
    db::Table wt = table(workTimeTable());
    // Declared outside the loop because both passes hand it to expectPrintedJob, and
    // expectListedLayouts checks it once after the last report.
    std::set<std::string> printed;
    // Entry d belongs to entry d of test::kHeadingDates, so the two lists must keep the same
    // order. The second pair crosses the year: the month stays December 2026 while the day after
    // is 1 January 2027.
    const struct {
        const char* asOf;  // typed in Section II's "Станом на"
        std::string month, dayAfter;
    } headings[] = {{"2026-10-01", "за вересень 2026 року", "станом на 1 жовтня 2026 року"},
                    {"2027-01-01", "за грудень 2026 року", "станом на 1 січня 2027 року"}};
    for (std::size_t d = 0; d < 2; ++d) {
        const test::HeadingDate& date = test::kHeadingDates[d];
        const std::int64_t recno = createReport(wt, date.date, 0);
        // The day after the report is typed in ddate2, not worked out from the report's date, so
        // it has to be stored before the print copy is made. Column 2 of row 3100 is left alone on
        // purpose and must print as 0.00.
        wt.update(recno, {{"ddate2", db::DateText{headings[d].asOf}},
                          {"nsum3020_1", test::amt("2160")},
                          {"nsum3050_1", test::amt("320.5")},
                          {"nsum3050_2", test::amt("4")},
                          {"nsum3060_1", test::amt("96")},
                          {"nsum3060_2", test::amt("2")},
                          {"nsum3100_1", test::amt("8")}});
        const WorkTimePrintValues values{.kopfg = 420,
                                         .kodu = 7,
                                         .kved = "85.42",
                                         .edrpou = "02070987",
                                         .firmName = "Університет",
                                         .kfv = "1",
                                         .firmAdres = "вул. Січова, 5"};
        // The record is read again here, since the copy has to carry the amounts just written by
        // the update.
        const print::PrintJob job{.layout = kWorkTimeLayout,
                                  .tables = {workTimePrintCopy(wt, *wt.get(recno), values)}};
        // Each entry is a row's caption followed by the texts expected with it: its number, then
        // its amounts with two decimals.
        test::expectPrintedJob(job, date, false,
                               {{"Відпрацьовано, всього", {"3020", "2160.00"}},
                                {"щорічні відпустки", {"3050", "320.50", "4.00"}},
                                {"тимчасова непрацездатність", {"3060", "96.00", "2.00"}},
                                {"відпустки за ініціативою адміністрації", {"3100", "8.00", "0.00"}}},
                               printed);
        // The job is rendered once more to look at the text outside the rows. The codes must
        // appear as whole numbers, 420 and 7, without the two decimals that the amounts have.
        const std::string text = test::renderedText(print::renderPrint(job, print::programRepFolder()).html);
        for (const std::string& shown :
             {headings[d].month, headings[d].dayAfter, std::string("Університет"), std::string("02070987"),
              std::string("КОПФГ 420"), std::string("КОДУ 7")})
            EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    }
    test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::reports::payroll::working_time
