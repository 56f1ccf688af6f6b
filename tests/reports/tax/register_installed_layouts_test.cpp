// Every installed layout of the register of tax invoices with three documents of the quarter ending 30
// September and 31 December 2026: each document with its amount, the period's dates and no placeholder
// left; one invoice on the paper form with three lines.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/print/print_service.h"
#include "register_fixture.h"
#include "reports/tax/invoice_register_prints.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"

namespace pelt::reports::tax {
namespace {

// Gives the day.month.year form with dots, such as 30.09.2026, that the prints show, so the
// expected dates can be searched for as plain text.
std::string dotted(pelt::text::Date d) { return pelt::text::toDayMonthYear(d, '.'); }

// For each heading date a new database gets three issued invoices, three received ones, a register
// head and three lines for one invoice. The four print jobs built from it are rendered and
// compared with rows collected while inserting. The layout names gathered on the way are checked
// once at the end.
TEST(TaxRegisterLayouts, EveryRegisterPrintShowsItsDocumentsAndThePeriod) {
    std::set<std::string> printed;
    const Signatories signatories{"Петренко", "Іваненко", "Директор", "Бухгалтер"};
    const OrgCard card{.found = true, .napos = "Ліс", .identif = "123456789012", .codnalog = "100200300"};
    for (const pelt::test::HeadingDate& date : pelt::test::kHeadingDates) {
        test::RegisterFixture f;
        const db::DateText day{pelt::text::toStorageText(date.date)};
        // The date is the last day of a quarter, so month - 2 is the quarter's first month: 30
        // September gives 1 July to 30 September. The documents are dated on that last day, so the
        // period has to include its end.
        const PrintPeriod period{{date.date.year, date.date.month - 2, 1}, date.date};
        std::vector<pelt::test::ExpectedRow> issued, received, lines;
        for (int r = 1; r <= 3; ++r) {
            const std::string n = std::to_string(r);
            // The amounts 101, 202 and 303 differ, so a row printed with another row's amount does
            // not pass.
            const db::Decimal amount(r * 101);
            f.nal2_1.insert(db::FieldValues{{"f7", "1"},
                                            {"f1", day},
                                            {"f3", n},
                                            {"f33", "ПНП"},
                                            {"f8", "Покупець " + n},
                                            {"f9", "11122233344" + n},
                                            {"f30", amount},
                                            {"f17", amount}});
            // The fields are laid out differently here: f1 is the row number and the date sits in
            // f2, while in the issued register f1 is the date.
            f.nal1_1.insert(db::FieldValues{{"f1", r},
                                            {"f2", day},
                                            {"f17", day},
                                            {"f3", n},
                                            {"f16", "ПНЕ"},
                                            {"f4", "Постачальник " + n},
                                            {"f5", "99900" + n},
                                            {"f6", amount},
                                            {"f7", amount}});
            const std::string text = std::to_string(r * 101) + ".00";
            issued.push_back({"Покупець " + n, {text}});
            received.push_back({"Постачальник " + n, {text}});
            lines.push_back({"Товар " + n, {text}});
        }
        // Whole division turns the closing month into the quarter number: 9 / 3 = 3 and 12 / 3 =
        // 4.
        f.nal1_main.insert(db::FieldValues{{"h1", true},
                                           {"h4", "12"},
                                           {"h7", std::to_string(date.date.year)},
                                           {"h8", "1"},
                                           {"h9", std::to_string(date.date.month / 3)},
                                           {"h17", "123456789012"},
                                           {"h10", "Ліс"},
                                           {"h20", day}});
        // The inserts give no pkey, so the record is read back to learn its key. The lines in
        // nal2_2 carry that key, which ties them to this invoice.
        const db::Record invoice = f.nal2_1.fetch().front();
        for (int r = 1; r <= 3; ++r)
            f.nal2_2.insert(db::FieldValues{{"pkey", std::string(invoice["pkey"].text())},
                                            {"f1", r},
                                            {"f3", "Товар " + std::to_string(r)},
                                            {"f7", db::Decimal(r * 101)}});
        const std::vector<print::PrintJob> section =
            issuedSectionJobs(f.nal2_1, f.nal1_main, period, signatories);
        // The cases below index section[0] and section[1], so the test has to stop here when the
        // count differs.
        ASSERT_EQ(section.size(), 2u);
        // Expected rows and dates stand beside their job. The first issued job is checked for the
        // head's date and has no rows to find, while the paper invoice is checked for its lines
        // and no extra dates.
        const struct {
            print::PrintJob job;
            std::vector<pelt::test::ExpectedRow> rows;
            std::vector<std::string> dates;
        } cases[] = {
            {section[0], {}, {dotted(date.date)}},
            {section[1], issued, {dotted(period.from), dotted(period.to)}},
            {receivedSectionJob(f.nal1_1, f.nal1_main, period, signatories, card),
             received,
             {dotted(period.from), dotted(period.to)}},
            {invoiceJob(invoice, f.nal2_2, card), lines, {}},
        };
        for (const auto& c : cases) {
            const print::PrintResult result = print::renderPrint(c.job, print::programRepFolder());
            // A failed render ends the test with the layout's name and error, because the checks
            // below need its html.
            ASSERT_TRUE(result.ok) << c.job.layout << ": " << result.error;
            pelt::test::expectPrintedLayout(c.job.layout, result.html, date, false, c.rows);
            // The search runs over the rendered text and not the raw html, so markup does not take
            // part in the match.
            for (const std::string& d : c.dates)
                EXPECT_NE(pelt::test::renderedText(result.html).find(d), std::string::npos)
                    << c.job.layout << " " << d;
            printed.insert(c.job.layout);
        }
    }
    // Runs after both dates. The set holds a layout name once however often it was printed, so the
    // comparison is about which layouts were reached.
    pelt::test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::reports::tax
