/*
 * Stores a small set of reports, sums a group of programmes with groupLines(), writes the lines
 * out with groupWorkbook() and reads the saved file back as XML. The checks therefore cover the
 * chain from stored rows to the cells, merges, fills and page setup in the package. The numbers
 * are chosen so that a wrong choice of programmes or a wrong way of combining a column gives a
 * different result.
 */
#include "reports/energy/group_workbook.h"

#include <gtest/gtest.h>

#include "platform/office/xlsx_package.h"
#include "reports/energy/energy_fixture.h"

namespace pelt::reports::energy {
namespace {

using office::testing::XlsxPackage;

db::Decimal d(const char* text) { return *db::Decimal::parse(text); }

// Protected inheritance lets the test body call bookRow(), row() and tables() directly.
class EnergyGroupWorkbook : public ::testing::Test, protected test::EnergyTree {};

TEST_F(EnergyGroupWorkbook, SumsTheChosenProgrammesAndLaysTheSheetOut) {
    bookRow("A", "K10", 10, {}, 2271);
    bookRow("A", "K20", 20, {}, 2272);
    const text::Date march{2010, 3, 31};
    row("A", "energo_zvit", {march, 110171}, "K10", 10,
        {{"kol", 2}, {"z_d", d("-1")}, {"z_k", d("-1")}, {"prz_v", d("1")}, {"f_t", d("3")}, {"r", d("33.333")},
         {"fakt", d("1.5")}});
    row("A", "energo_zvit", {march, 110172}, "K10", 10,
        {{"kol", 3}, {"z_d", d("-1")}, {"z_k", d("4")}, {"prz_v", d("1000")}, {"f_t", d("1000")}, {"r", d("100")},
         {"fakt", d("2")}});
    row("A", "energo_zvit", {march, 110172}, "K20", 20);
    // Two reports that must stay out of group 110100: with the one stored under -1 C13 would show
    // 104, and with 120171 it would show 1005, instead of 2 + 3 = 5.
    row("A", "energo_zvit", {march, -1}, "K10", 10, {{"kol", 99}});
    row("A", "energo_zvit", {march, 120171}, "K10", 10, {{"kol", 1000}});
    const ReportTables t = tables("A", "energo_zvit");
    EXPECT_EQ(groupLines(t, {march, -1}, std::string("")).front().values[0].toString(), "99");  // cancelled
    EXPECT_EQ(groupLines(t, {march, 110172}, std::nullopt).front().values[0].toString(), "3");
    EXPECT_TRUE(groupLines(t, {march, -1}, std::string("130000")).empty());
    const std::vector<GroupLine> lines = groupLines(t, {march, -1}, std::string("110100"));
    ASSERT_EQ(lines.size(), 2u);

    const std::filesystem::path file = dir / "zvit.xlsx";
    groupWorkbook(lines, file, march, "Інститут", "110100", true).save();
    const XlsxPackage xlsx(file);
    const pugi::xml_document sheet = xlsx.xml("xl/worksheets/sheet1.xml");
    const auto text = [&](const char* cell) { return xlsx.sharedText(XlsxPackage::cell(sheet, cell)); };
    // A number sits in the v element itself, a text only as an index into the shared strings, so
    // the two need separate readers.
    const auto number = [&](const char* cell) {
        return std::string(XlsxPackage::cell(sheet, cell).child("v").text().get());
    };
    EXPECT_EQ(text("B2"), "Дані про стан розрахунків");
    EXPECT_EQ(text("B4"),
              "за спожиті енергоносії та житлово-комунальні послуги по Інститут  станом на 31/03/2010");
    EXPECT_EQ(text("A5"), "110100");
    EXPECT_EQ(text("AE5"), "тис. грн.");
    EXPECT_EQ(text("N6"), "Передбачені кошти у місцевих бюджетах на січень-березень 2010 рік");
    EXPECT_EQ(text("AF6"), "Тариф");
    // Row 12 numbers the columns, as text: AF is the 32nd, after 26 single letters and AA to AE.
    // The data starts in row 13.
    EXPECT_EQ(text("AF12"), "32");
    EXPECT_EQ(number("A13"), "2271");
    EXPECT_EQ(number("C13"), "5");
    EXPECT_EQ(text("D13"), "X");     // every line crossed
    EXPECT_EQ(number("E13"), "4");   // a crossed line adds nothing
    // The level of settlements is the settlements over the consumption, 1001 / 1003, not the mean 66.667.
    EXPECT_EQ(number("W13"), "99.801");
    EXPECT_EQ(number("AF13"), "1.75");  // the tariff is the programmes' mean, not 1.5 + 2
    EXPECT_TRUE(XlsxPackage::cell(sheet, "C14").child("v").empty());  // zeros are empty
    std::vector<std::string> merges;
    for (const pugi::xml_node m : sheet.child("worksheet").child("mergeCells").children("mergeCell"))
        merges.push_back(m.attribute("ref").value());
    for (const char* range : {"B2:AE2", "D6:E7", "F6:I7", "J8:M8", "X6:Y10", "AD8:AE9", "AF6:AF11"})
        EXPECT_NE(std::find(merges.begin(), merges.end(), range), merges.end()) << range;
    // A heading one cell in size gets no merge entry.
    EXPECT_EQ(std::find(merges.begin(), merges.end(), "X11:X11"), merges.end());
    const auto fill = [&](const char* cell) {
        return std::string(xlsx.cellStyle(XlsxPackage::cell(sheet, cell)).attribute("fillId").value());
    };
    // fillId 0 is the fill "none", so any other id means the cell is filled.
    EXPECT_NE(fill("AE5"), "0");
    EXPECT_EQ(fill("AE5"), fill("A14"));  // the last data row is yellow throughout
    EXPECT_EQ(fill("C13"), "0");
    const pugi::xml_node page = sheet.child("worksheet").child("pageSetup");
    EXPECT_STREQ(page.attribute("orientation").value(), "landscape");
    EXPECT_STREQ(page.attribute("paperSize").value(), "9");
    // fitToHeight 0 lets the sheet run to as many pages as it needs, and takes effect only with
    // fitToPage on.
    EXPECT_STREQ(
        sheet.child("worksheet").child("sheetPr").child("pageSetUpPr").attribute("fitToPage").value(), "1");
    EXPECT_STREQ(page.attribute("fitToHeight").value(), "0");
}

}  // namespace
}  // namespace pelt::reports::energy
