// The installed layouts of the VAT declaration and annex 5 printed as their windows print them, at the
// ends of September and December 2026: three rows or more read back with their amounts, the period and
// no placeholder left.
#include <set>

#include "framework/print/print_service.h"
#include "reports/tax/annex5.h"
#include "reports/tax/annex5_filling.h"
#include "reports/tax/annex5_print.h"
#include "reports/tax/nds_filling.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"
#include "tax_fixture.h"

namespace pelt::reports::tax {
namespace {

using test::amt;
using test::date;

// The rendered text with its hard blanks as blanks, squeezed.
std::string plainText(const std::string& html) {
    // Searching from the start each time still ends, because the blank put in can't form a new
    // entity. The 6 is the length of "&nbsp;".
    std::string text = pelt::test::renderedText(html), out;
    for (auto at = text.find("&nbsp;"); at != std::string::npos; at = text.find("&nbsp;"))
        text.replace(at, 6, " ");
    // Drops a blank that follows a blank, so expected texts can be written with single ones. Other
    // white space stays. The test for empty comes first because back() must not be called on an
    // empty string.
    for (const char c : text)
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
    return out;
}

TEST(VatInstalledLayouts, TheDeclarationAndAnnexFivePrintTheirRowsAndThePeriod) {
    // Declared outside the loop so that the jobs of both dates gather in one set, which is checked
    // once at the end.
    std::set<std::string> printed;
    for (const pelt::test::HeadingDate& day : pelt::test::kHeadingDates) {
        SCOPED_TRACE(text::toStorageText(day.date));
        // A new database for each date restarts the record numbers. The updates below count on
        // this when they address the declaration's lines as records 1, 2 and 5.
        test::TaxDb t;
        db::Table heads = t.table("nds_main"), lines = t.table("nds_add"), book = t.table("nds_spr");
        test::fillBook(book, 5);
        const DeclarationTables tables{heads, lines, book};
        const std::int64_t recno = createDeclaration(tables, day.date);
        // The filling page's proposal taken as it stands (no postings to read).
        FillingPage filling;
        // Proposing fills the page and taking writes it to the declaration, so the order is fixed.
        // A refusal stops the test here, as the period checks below would have nothing to find.
        proposeFilling(filling, day.date, std::nullopt, t.dir / "vuz.ini");
        ASSERT_FALSE(takeFromVorlen(filling, heads, lines, recno, t.dir / "vuz.ini", day.date.year).refusal);
        heads.update(recno, {{"h9", "Університет"}});
        for (const int line : {1, 2, 5})
            lines.update(line, {{"col1", std::to_string(line * 100)}, {"col2", std::to_string(line * 20)}});
        const print::PrintJob nds{.layout = "nds", .tables = declarationPrint(tables, *heads.get(recno))};
        pelt::test::expectPrintedJob(nds, day, false,
                                     {{"Рядок 01", {"01", "100", "20"}},
                                      {"Рядок 02", {"02", "200", "40"}},
                                      {"Рядок 05", {"05", "500", "100"}}},
                                     printed);
        // Rendered once more for its text, since the row check above doesn't cover the header
        // lines. Squeezing the blanks leaves the empty quarter as its label directly followed by
        // the month's.
        const std::string ndsText = plainText(print::renderPrint(nds, print::programRepFolder()).html);
        // The monthly declaration: the year's four boxes, no quarter, the month's number in its boxes.
        const std::string ndsPeriod =
            std::string("02 Звітний (податковий) період: рік 2 0 2 6 квартал місяць ") +
            (day.date.month == 9 ? "9" : "1 2") + " 03";
        for (const std::string& shown : {ndsPeriod, std::string("04 Платник: Університет")})
            EXPECT_NE(ndsText.find(shown), std::string::npos) << shown << "\n" << ndsText;

        // Three buyers and three suppliers in the registers of the annex's month.
        db::Table issued = t.table("nal2_1"), received = t.table("nal1_1");
        // The tenth lies inside both months whichever day the heading date falls on, so all six
        // register entries belong to the annex's period.
        const db::Value inMonth = date(day.date.year, day.date.month, 10);
        // Entry r carries 100r and 20r for a buyer, 50r and 10r for a supplier. The sums are 600
        // and 120 against 300 and 60, which the printed totals below must show.
        for (int r = 1; r <= 3; ++r) {
            const std::string n = std::to_string(r);
            issued.insert(db::FieldValues{{"f1", inMonth},
                                          {"f8", "Покупець " + n},
                                          {"f9", "11100" + n},
                                          {"f17", db::Decimal(r * 100)},
                                          {"f28", db::Decimal(r * 20)},
                                          {"auto", "u"}});
            received.insert(db::FieldValues{{"f2", inMonth},
                                            {"f4", "Постачальник " + n},
                                            {"f5", "88800" + n},
                                            {"f7", db::Decimal(r * 50)},
                                            {"f8", db::Decimal(r * 10)},
                                            {"f16", "ПНП"},
                                            {"f17", inMonth},
                                            {"auto", "u"}});
        }
        db::Table annexes = t.table("nal5_main"), buyers = t.table("nal5_1"), suppliers = t.table("nal5_2");
        // The annex is dated the first of the month, and its pkey is read back from the stored
        // record because the section rows are filed under that key.
        const std::int64_t annex =
            annexes.insert(db::FieldValues{{"ddate", date(day.date.year, day.date.month, 1)}});
        const std::string key(annexes.get(annex)->operator[]("pkey").text());
        const Annex5Tables annexTables{annexes, buyers, suppliers};
        const auto [from, to] = editPeriod({day.date.year, day.date.month, 1});
        // The pair counts the rows written for buyers and for suppliers. Fewer than three would
        // mean an entry fell outside the period, and the print checks would then mislead.
        ASSERT_EQ(fillSections(annexTables, &issued, &received, key, from, to), std::make_pair(3, 3));
        Annex5FillingPage page;
        // The period has to be taken into the annex before head is read, because both section
        // prints get their period from that one record.
        proposeAnnex5Period(page, {day.date.year, day.date.month, 1});
        ASSERT_FALSE(takeAnnex5Filling(page, annexes, annex, std::nullopt, day.date.year));
        const db::Record head = *annexes.get(annex);
        const std::string period = "рік 2026 квартал місяць " + std::to_string(day.date.month);
        // Section one closes with a total row, 100 + 200 + 300 = 600. Section two numbers its rows
        // and repeats the totals on each of them, 50 + 100 + 150 = 300. Row amounts print with
        // kopecks and totals without.
        const struct {
            print::PrintJob job;
            std::vector<pelt::test::ExpectedRow> rows;
        } annexCases[] = {
            {{.layout = "nal5_1", .tables = sectionOnePrint(head, annexRows(buyers, key))},
             {{"111001", {"100.00", "20.00"}},
              {"111002", {"200.00", "40.00"}},
              {"111003", {"300.00", "60.00"}},
              {"Усього", {"600", "120"}}}},
            {{.layout = "nal5_2", .tables = sectionTwoPrint(head, annexRows(suppliers, key))},
             {{"888001", {"1", "50.00", "10.00", "300", "60"}},
              {"888002", {"2", "100.00", "20.00", "300", "60"}},
              {"888003", {"3", "150.00", "30.00", "300", "60"}}}},
        };
        for (const auto& c : annexCases) {
            pelt::test::expectPrintedJob(c.job, day, false, c.rows, printed);
            // The period stands outside the rows, so it is looked for in the squeezed text of each
            // section.
            const std::string text = plainText(print::renderPrint(c.job, print::programRepFolder()).html);
            EXPECT_NE(text.find(period), std::string::npos) << period << "\n" << text;
        }
    }
    // Must follow the loop: the set is complete only after both dates have printed all their jobs.
    pelt::test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::reports::tax
