// Every installed layout of the treasury forms, through the form print, the KPK-group print and the
// consolidated print with three rows at 30 September and 31 December 2026: each row with its number and
// amounts, the heading's date and no placeholder left.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/print/print_service.h"
#include "reports/treasury/prints/consolidated_print.h"
#include "reports/treasury/prints/form_print_job.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"

namespace pelt::reports::treasury::prints {
namespace {

// Shared by the rows, the consolidated lines and the report identity, so that all three speak of
// the same KPK.
constexpr std::int64_t kKpk = 2201160;

// Rows 1 to 3, each found by its name and showing its row number and 101, 202 or 303 in an amount column.
std::vector<test::ExpectedRow> threeRows(const std::string& name) {
    // For r = 2 the entry is the name followed by 2, with row number "20" and amount "202.00".
    // These formulas have to stay in step with the rows built in the test.
    std::vector<test::ExpectedRow> out;
    for (int r = 1; r <= 3; ++r)
        out.push_back(
            {name + " " + std::to_string(r), {std::to_string(r * 10), std::to_string(r * 101) + ".00"}});
    return out;
}

// For each form, date and periodicity five jobs are checked: the form print and the KPK-group
// print, each with plain and grouped amounts, and one consolidated print. The set gathers the
// layouts used over all of them.
TEST(TreasuryInstalledLayouts, EveryFormPrintsItsRowsAndTheHeadingsDate) {
    std::set<std::string> printed;
    for (const TreasuryLayout* each : treasuryLayouts()) {
        const TreasuryLayout& form = *each;
        // Rows and lines carry no date, so one set per form serves all dates and periodicities;
        // the date enters through the identity.
        std::vector<FormPrintRow> rows;
        std::vector<ConsolidatedLine> lines;
        for (int r = 1; r <= 3; ++r) {
            FormPrintRow row{.cname = "Рядок " + std::to_string(r),
                             .nstr = r * 10,
                             .kpk = kKpk,
                             .kekv = 2100 + r * 10,
                             .ckpk = "Програма"};
            // Each amount field gets the same value, so the expected figure is found whichever of
            // the fields a layout shows.
            for (const std::string& f : form.prints.fields) row.amounts[f] = db::Decimal(r * 101);
            rows.push_back(row);
            ConsolidatedLine line{.nstr = r * 10, .cname = "Організація " + std::to_string(r), .kekv = 2100};
            for (const std::string& f : form.prints.consolidatedFields)
                line.amounts[f] = db::Decimal(r * 101);
            line.rad = "рядок";
            line.kpk = kKpk;
            line.iord = r;
            lines.push_back(line);
        }
        for (const test::HeadingDate& date : test::kHeadingDates)
            for (const std::int64_t mk : {1, 3}) {
                const framework::report::ReportIdentity id{
                    .ddate = date.date, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = mk, .tp = 1};
                // The yearly heading is expected on the report date just for mk 3, and then only
                // in forms that ask for it; quarterly prints pass false.
                const bool yearlyOnDate = mk == 3 && form.prints.yearlyHeadingOnReportDate;
                for (const bool grouped : {false, true}) {
                    const AmountStyle style{.grouped = grouped};
                    for (const print::PrintJob& job :
                         {formPrintJob(form, rows, id, style, {.organisation = "Установа"}),
                          kpkGroupPrintJob(form, rows, id, style, {.organisation = "Установа"})}) {
                        test::expectPrintedJob(job, date, yearlyOnDate, threeRows("Рядок"), printed);
                    }
                }
                // Stands outside the grouping loop because it takes no AmountStyle, and its date
                // rule follows consolidatedInCurrency instead of yearlyOnDate.
                const print::PrintJob consolidated =
                    consolidatedPrintJob(form, lines, id, "Власний", {.organisation = "Установа"});
                test::expectPrintedJob(consolidated, date, form.prints.consolidatedInCurrency,
                                       threeRows("Організація"), printed);
            }
    }
    // Has to come after all the loops, since it judges the complete set of layouts printed.
    test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
