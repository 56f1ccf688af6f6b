// Every treasury layout prints a row's KEKV as the form's grid shows it: "X" on the rows whose code
// the grid hides, the digits elsewhere (Form 2 in currency and Form 4-3.1 show the 0 of head rows).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/print/print_service.h"
#include "reports/treasury/prints/form_print_job.h"
#include "support/printed_cells.h"

namespace pelt::reports::treasury::prints {
namespace {

// What the grid's KEKV column shows for the codes 0, 3, 11, 12 and 2210 of each form.
struct Shown {
    std::string form;
    // Parallel to kCodes: the text at index i is what the code at index i prints, so both lists
    // must keep the same length and order.
    std::vector<std::string> codes;
};

const std::vector<std::int64_t> kCodes = {0, 3, 11, 12, 2210};

// Gives the zero-based position of the column. A field without a column gives columns.size(),
// which is one past the last valid position.
std::size_t columnOf(const TreasuryLayout& form, std::string_view field) {
    const auto at = std::ranges::find(form.columns, field, &framework::report::FormColumn::field);
    return static_cast<std::size_t>(at - form.columns.begin());
}

TEST(PrintCodes, EveryLayoutPrintsTheKekvAsTheGridShowsIt) {
    const std::vector<Shown> cases = {
        {"2_kd", {"X", "3", "11", "12", "2210"}},   {"2_kd_v", {"0", "3", "11", "12", "2210"}},
        {"4_1_kd", {"X", "X", "X", "12", "2210"}},  {"4_2_kd", {"X", "X", "X", "12", "2210"}},
        {"4_4_kd", {"X", "X", "11", "12", "2210"}}, {"4_5_kd", {"X", "3", "11", "12", "2210"}},
        {"4_3_kd", {"X", "3", "11", "12", "2210"}}, {"7_kd", {"X", "3", "11", "12", "2210"}},
        {"7_kd_1", {"X", "3", "11", "12", "2210"}}, {"7_km", {"X", "3", "11", "12", "2210"}},
        {"7_km_1", {"X", "3", "11", "12", "2210"}}, {"4_3_kd_1", {"0", "3", "11", "12", "2210"}},
    };
    const framework::report::ReportIdentity id{
        .ddate = {2026, 9, 30}, .nkpk = 2201160, .naditp = 1, .dm = 1, .mk = 1};
    // The loop runs over the registered layouts, not over the table above, so a layout without an
    // expected entry fails here instead of going unchecked.
    for (const TreasuryLayout* form : treasuryLayouts()) {
        const auto shown = std::ranges::find(cases, form->formName, &Shown::form);
        // Must stop the test, since shown is dereferenced below.
        ASSERT_NE(shown, cases.end()) << form->formName;
        std::vector<FormPrintRow> rows;
        for (std::size_t i = 0; i < kCodes.size(); ++i) {
            // The name differs from row to row because the printed cell is looked up by it; the
            // rows are numbered 10 to 50.
            FormPrintRow row{.cname = "рядок " + std::to_string(i),
                             .nstr = 10 * (std::int64_t(i) + 1),
                             .kpk = id.nkpk,
                             .kekv = kCodes[i]};
            // Every print field gets an entry, so the rows differ only in name, number and code.
            for (const std::string& f : form->prints.fields) row.amounts[f] = db::Decimal(0);
            rows.push_back(std::move(row));
        }
        // The expected codes are the same for both values: grouping must not alter how a KEKV
        // prints, even for 2210.
        for (const bool grouped : {false, true}) {
            const print::PrintJob job = formPrintJob(*form, rows, id, {.grouped = grouped}, {});
            const print::PrintResult printed = print::renderPrint(job, print::programRepFolder());
            // A failed render ends the test with the form's name and error, before its HTML is
            // searched for cells.
            ASSERT_TRUE(printed.ok) << form->formName << ": " << printed.error;
            for (std::size_t i = 0; i < kCodes.size(); ++i)
                EXPECT_EQ(test::printedCell(printed.html, rows[i].cname, columnOf(*form, "kekv")),
                          shown->codes[i])
                    << job.layout << ", KEKV " << kCodes[i];
        }
    }
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
