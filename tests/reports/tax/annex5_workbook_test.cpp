// Annex 5's workbook: the two registers by counterparty and month, their totals and signatures at the
// rows the sheet lays out, read back from the saved file.
#include "reports/tax/annex5_workbook.h"

#include "platform/office/format.h"
#include "platform/office/xlsx_package.h"
#include "tax_fixture.h"

namespace pelt::reports::tax {
namespace {

using office::testing::XlsxPackage;

// An empty period stands for a buyer without a date. Both closing flags start out false, and the
// test sets the one it needs on the row afterwards.
Annex5Row buyer(const char* code, const char* name, const char* col1, const char* col2, text::Date period) {
    return {code, name, test::amt(col1), test::amt(col2), period, false, false};
}

TEST(Annex5Workbook, TwoRegistersLaidOutAndReadBack) {
    test::TempDir dir;
    // Two buyers share code 111 under different names and dates, and 222 has zero sums and no
    // date, so the sheet has to join rows by code as well as leave cells empty. With no suppliers,
    // the second register still has to get its title, headings and total.
    Annex5Sheet sheet{
        .annexDate = {2009, 4, 30},
        .title = "Університет & Co",
        .buhName = "Головний бухгалтер",
        .buh = "Петренко",
        .buyers = {buyer("111", "Б1", "100", "20", {2009, 4, 2}), buyer("222", "Інший", "0", "0", {}),
                   buyer("111", "Б2", "50.50", "10.10", {2009, 4, 20})},
        .suppliers = {}};
    sheet.buyers[1].other = true;  // listed and totalled like the others
    office::Workbook book = annex5Workbook(dir / "dodatok5.xlsx", sheet);
    const office::Worksheet& ws = *book.sheets()[0];
    EXPECT_EQ(ws.format(2, 1).fill, office::paletteColour(4));
    EXPECT_EQ(*ws.format(2, 1).fill, 0x00FF00U);
    EXPECT_TRUE(ws.format(12, 2).bold);  // the second title, row 10 + k1
    EXPECT_EQ(ws.format(6, 4).numberFormat, "0.00");
    book.save();

    const XlsxPackage xlsx(dir / "dodatok5.xlsx");
    const pugi::xml_document xml = xlsx.xml("xl/worksheets/sheet1.xml");
    const auto text = [&](const char* cell) { return xlsx.sharedText(XlsxPackage::cell(xml, cell)); };
    const auto number = [&](const char* cell) {
        // This is the stored value and not its display, so a sum reads 150.5 here although the
        // column's format is 0.00.
        return std::string(XlsxPackage::cell(xml, cell).child("v").text().get());
    };
    // k1 = 2 groups (111 in April, 222 without a date), k2 = 0.
    EXPECT_EQ(text("B2"), "Університет & Co");
    EXPECT_EQ(text("A4"), "№ з\\п");
    EXPECT_EQ(text("B4"), "РЕЄСТР ВИДАНИХ ПОДАТКОВИХ НАКЛАДНИХ Квітень 2009");
    EXPECT_EQ(number("A6"), "1");
    // The group of 111 takes its name and date from the later row, Б2 of 20 April, while the sums
    // add up: 100 + 50.50 = 150.5 and 20 + 10.10 = 30.1.
    EXPECT_EQ(text("B6"), "Б2");
    EXPECT_EQ(text("C6"), "111");
    EXPECT_EQ(number("D6"), "150.5");
    EXPECT_EQ(number("E6"), "30.1");
    EXPECT_EQ(text("F6"), "20.04.2009");
    EXPECT_EQ(text("C7"), "222");
    EXPECT_TRUE(XlsxPackage::cell(xml, "D7").child("v").empty());  // a zero sum stays empty
    EXPECT_TRUE(XlsxPackage::cell(xml, "F7").child("v").empty());  // no date
    EXPECT_EQ(text("B8"), "Разом:");
    EXPECT_EQ(number("D8"), "150.5");
    EXPECT_EQ(text("B10"), "Головний бухгалтер");
    EXPECT_EQ(text("C10"), "Петренко");
    // The second register moves down with the number of buyer groups: its title lands on row 10 +
    // 2 = 12, and with no supplier rows the total follows directly under the headings of rows 13
    // and 14.
    EXPECT_EQ(text("A12"), "Університет & Co");
    EXPECT_EQ(text("B13"), "РЕЄСТР ОТРИМАНИХ ПОДАТКОВИХ НАКЛАДНИХ Квітень 2009");
    EXPECT_EQ(text("B14"), "Постачальник (індивідуальний податковий номер)");
    EXPECT_EQ(text("B15"), "Разом:");
    EXPECT_TRUE(XlsxPackage::cell(xml, "D15").child("v").empty());
    EXPECT_EQ(text("B17"), "Головний бухгалтер");
    std::vector<std::string> merges;
    for (pugi::xml_node m : xml.child("worksheet").child("mergeCells").children("mergeCell"))
        merges.emplace_back(m.attribute("ref").value());
    for (const char* ref : {"A2:A3", "B2:F3", "A4:A5", "B4:C4", "B5:C5", "D4:D5", "E4:E5", "F4:F5", "A12:F12",
                            "A13:A14", "B13:C13", "B14:C14", "D13:D14", "E13:E14", "F13:F14"})
        EXPECT_NE(std::find(merges.begin(), merges.end(), ref), merges.end()) << ref;
    // The loop proves that the expected ranges are there, the count that no others are.
    EXPECT_EQ(merges.size(), 15U);
}

}  // namespace
}  // namespace pelt::reports::tax
