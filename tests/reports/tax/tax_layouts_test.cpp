// The print layouts of the declaration and annex 5 render the data their prints hand over.
#include "framework/print/print_service.h"
#include "reports/tax/annex5_print.h"
#include "tax_fixture.h"

namespace pelt::reports::tax {
namespace {

// Runs the declaration and both annex sections from stored data to html, with values picked to
// show rounding, escaping and marks.
TEST(TaxLayouts, DeclarationAndAnnexPrintsRender) {
    test::TaxDb t;
    db::Table heads = t.table("nds_main"), lines = t.table("nds_add"), book = t.table("nds_spr");
    // Four book lines are enough, and all of them fall in section 1.
    test::fillBook(book, 4);
    const DeclarationTables tables{heads, lines, book};
    const auto recno = createDeclaration(tables, {2009, 3, 31});
    // Typed with a decimal comma. The print is expected to show the whole number 13.
    lines.update(1, {{"col1", "12,7"}});
    // The ampersand must reach the page as &amp;, so this name tests the escaping. The head is
    // read again after the update when the print is built.
    heads.update(recno, {{"h9", "Університет & Co"}});
    const auto nds = print::renderPrint({.layout = "nds",
                                         .tables = declarationPrint(tables, *heads.get(recno)),
                                         .bands = {},
                                         .requisites = {}},
                                        print::programRepFolder());
    ASSERT_TRUE(nds.ok) << nds.error;
    EXPECT_NE(nds.html.find("Університет &amp; Co"), std::string::npos);
    // The brackets tie the match to a complete cell, so 13 inside a longer number does not count.
    EXPECT_NE(nds.html.find(">13<"), std::string::npos);

    db::Table annexes = t.table("nal5_main");
    annexes.insert(db::FieldValues{{"ddate", test::date(2009, 4, 30)}, {"h2", true}});
    const db::Record head = *annexes.get(1);
    const std::vector<Annex5Row> rows = {
        {"111", "А", test::amt("10.50"), test::amt("2.10"), {2009, 4, 1}, true, false}};
    // Both sections get the same head and row, so one set of checks serves the two layouts. Unlike
    // the declaration, the annex keeps the decimals: 10.50.
    for (const auto& [layout, data] : {std::pair{"nal5_1", sectionOnePrint(head, rows)},
                                       std::pair{"nal5_2", sectionTwoPrint(head, rows)}}) {
        const auto page = print::renderPrint(
            {.layout = layout, .tables = data, .bands = {}, .requisites = {}}, print::programRepFolder());
        ASSERT_TRUE(page.ok) << layout << page.error;
        EXPECT_NE(page.html.find("10.50"), std::string::npos) << layout;
        EXPECT_NE(page.html.find(">X<"), std::string::npos) << layout;
    }
}

}  // namespace
}  // namespace pelt::reports::tax
