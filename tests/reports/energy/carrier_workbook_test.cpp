/*
 * Checks the carrier report from stored rows to the finished sheet. Rows are put into the
 * databases of A, A1 and A2; carrierEntries turns the picked book keys into one entry each, with
 * the subordinates' lines, the totals and the group totals; carrierWorkbook writes one entry as an
 * xlsx file, which is read back cell by cell. The callback passed to carrierEntries decides
 * whether lines of zeros are kept, and the last argument asks for the group lines.
 */
#include "reports/energy/carrier_workbook.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "framework/consolidation/consolidation_error.h"
#include "platform/office/xlsx_package.h"
#include "reports/energy/energy_fixture.h"

namespace pelt::reports::energy {
namespace {

using office::testing::XlsxPackage;

db::Decimal d(const char* text) { return *db::Decimal::parse(text); }

class EnergyCarrierWorkbook : public ::testing::Test, protected test::EnergyTree {
protected:
    // Order numbers count from 1 in the order of the tree and come back as the number of each
    // printed line.
    std::vector<Subordinate> subordinates() {
        std::vector<Subordinate> out;
        std::int64_t iord = 0;
        for (auto& link : childrenOf("A")) out.push_back({link, ++iord});
        return out;
    }
    const text::Date october{2010, 10, 31};
};

// AS works in A's folder: A's own 1000 is never printed as AS's; A1's 10 and A2's 20 are, in the tree's
// order, whichever place AS has.
TEST_F(EnergyCarrierWorkbook, AChildInTheCurrentFolderIsNotPrintedWithTheCurrentsReport) {
    addSharingOrg("AS", "A");
    for (const char* org : {"A", "A1", "A2"}) bookRow(org, "K10", 10, {}, 5);
    row("A", "energo_zvit", {october, 110171}, "K10", 10, {{"z_d", d("1000")}});
    row("A1", "energo_zvit", {october, 110171}, "K10", 10, {{"z_d", d("10")}});
    row("A2", "energo_zvit", {october, 110171}, "K10", 10, {{"z_d", d("20")}});
    for (const bool sharingFirst : {false, true}) {
        SCOPED_TRACE(sharingFirst);
        if (sharingFirst) reverseChildren("A");
        // The order is taken from the tree again in each pass, after the reversal, so the lines
        // must follow it. The total stays 30 either way: 10 + 20, with A's 1000 left out.
        const auto entries = carrierEntries({october, 110171}, "K10,", subordinatesInOrder(treeAt("A")),
                                            [] { return false; }, false);
        ASSERT_EQ(entries.size(), 1u);
        std::vector<std::string> shown;
        for (const SheetLine& l : entries[0].lines) shown.push_back(l.name + " " + l.values[0].toString());
        EXPECT_EQ(shown, sharingFirst ? (std::vector<std::string>{"A2 20.000", "A1 10.000", "Всього 30.000"})
                                      : (std::vector<std::string>{"A1 10.000", "A2 20.000", "Всього 30.000"}));
    }
}

TEST_F(EnergyCarrierWorkbook, LinesProgrammeTotalsGroupsAndTheSheet) {
    for (const char* org : {"A", "A1", "A2"}) {
        // Both keys have the code 5, so their sheets would share a name; the second entry becomes
        // 5_1.
        bookRow(org, "K10", 10, {}, 5);
        bookRow(org, "K20", 20, {}, 5);
    }
    row("A1", "energo_zvit", {october, 110171}, "K10", 10,
        {{"z_d", d("10")}, {"prz_v", d("1")}, {"f_t", d("3")}, {"r", d("33.333")}, {"fakt", d("1.5")}});
    row("A1", "energo_zvit", {october, 110173}, "K10", 10);  // all zeros
    row("A1", "energo_zvit", {october, 111181}, "K10", 10, {{"z_d", d("5")}, {"fakt", d("4")}});
    // This row is stored under -1, the value that asks for all programmes below. Its 1000 must
    // appear in no line and no total.
    row("A1", "energo_zvit", {october, -1}, "K10", 10, {{"z_d", d("1000")}});
    // The -1 is printed as a line of its own but adds nothing: the total of 110171 is 10, not 9,
    // and the sheet shows the cell as X.
    row("A2", "energo_zvit", {october, 110171}, "K10", 10,
        {{"z_d", d("-1")}, {"prz_v", d("3000")}, {"f_t", d("5000")}, {"r", d("60")}, {"fakt", d("2")}});
    row("A2", "energo_zvit", {october, 110172}, "K10", 10, {{"z_d", d("7")}});
    row("A2", "energo_zvit", {october, 110172}, "K20", 20, {{"z_d", d("1")}});
    int asked = 0;
    const auto entries = carrierEntries(
        {october, -1}, "K10,K20,", subordinates(), [&] { return ++asked, false; }, true);
    // The question about empty lines is put once for the whole run, not for each line. The answer
    // here is false, so the zero row of 110173 leaves no line.
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "5");
    EXPECT_EQ(entries[1].name, "5_1");
    std::vector<std::string> shown;
    for (const SheetLine& l : entries[0].lines)
        shown.push_back(fmt::format("{} {} {} {}", l.number, l.code, l.name, l.values[0].toString()));
    // Totals carry the number 9999. Each level adds up the one below: 10 + 7 gives 17 for 110100,
    // and 17 + 5 gives 22 for 110000 and for the whole.
    EXPECT_EQ(shown,
              (std::vector<std::string>{
                  "1 110171 A1 10.000", "2 110171 A2 -1.000", "9999 110171 Всього 10.000",
                  "2 110172 A2 7.000", "9999 110172 Всього 7.000", "9999 110100 Всього по 110100 17.000",
                  "1 111181 A1 5.000", "9999 111181 Всього 5.000", "9999 111100 Всього по 111100 5.000",
                  "9999 110000 Всього по 110000 22.000", "9999 9999999 Разом 22.000"}));
    // r of a total is its settlements over its consumption: 110171 3001 / 5003, not the mean 46.667, and
    // the group 110100 the same from its programme totals, not the mean of 59.984 and 0.
    EXPECT_EQ(entries[0].lines[0].values[19].toString(), "33.333");
    EXPECT_EQ(entries[0].lines[2].values[19].toString(), "59.984");
    EXPECT_EQ(entries[0].lines[5].values[19].toString(), "59.984");
    // The tariff of a total is the mean of the tariffs above 0 of its lines, never their sum: 110171
    // (1.5 + 2) / 2, the whole of 1.75 and 4 beside 110172 without one (1.75 + 4) / 2.
    EXPECT_EQ(entries[0].lines[2].values[28].toString(), "1.750");
    EXPECT_EQ(entries[0].lines.back().values[28].toString(), "2.875");
    // Without KPKSUM no group lines, and with empty lines kept: four programmes of 2, 1, 1 and 1 lines and
    // their totals; a single programme has its lines and one total.
    EXPECT_EQ(carrierEntries(
                  {october, -1}, "K10,", subordinates(), [] { return true; }, false)[0]
                  .lines.size(),
              9u);
    EXPECT_EQ(carrierEntries(
                  {october, 110172}, "K10,", subordinates(), [] { return true; }, true)[0]
                  .lines.size(),
              2u);

    const std::filesystem::path file = dir / "zvit5.xlsx";
    carrierWorkbook(entries[0], file, october, "Інститут").save();
    const XlsxPackage xlsx(file);
    const pugi::xml_document sheet = xlsx.xml("xl/worksheets/sheet1.xml");
    // Text cells hold an index into the shared strings of the workbook, while numbers stand in the
    // v element, so the two kinds need different readers.
    const auto text = [&](const char* cell) { return xlsx.sharedText(XlsxPackage::cell(sheet, cell)); };
    const auto number = [&](const char* cell) {
        return std::string(XlsxPackage::cell(sheet, cell).child("v").text().get());
    };
    EXPECT_EQ(text("A4"),
              "за спожиті енергоносії та житлово-комунальні послуги по Інститут станом на 31/10/2010");
    EXPECT_EQ(text("O6"), "Передбачені кошти у місцевих  бюджетах на січень - жовтень 2010 рік");
    EXPECT_EQ(number("A12"), "5");
    EXPECT_EQ(text("AG12"), "32");
    EXPECT_EQ(number("A13"), "1");
    EXPECT_EQ(number("B13"), "110170");
    EXPECT_EQ(number("C13"), "110171");
    EXPECT_EQ(number("E13"), "10");
    EXPECT_EQ(text("E14"), "X");
    EXPECT_TRUE(XlsxPackage::cell(sheet, "A15").child("v").empty());  // a total shows no code
    EXPECT_EQ(text("D15"), "Всього");
    // Fill 0 is the format's default of no fill. The total has a fill of its own, different from
    // the heading's, and an ordinary line has none.
    const auto fill = [&](const char* cell) {
        return std::string(xlsx.cellStyle(XlsxPackage::cell(sheet, cell)).attribute("fillId").value());
    };
    EXPECT_NE(fill("D15"), "0");
    EXPECT_NE(fill("D15"), fill("E6"));
    EXPECT_EQ(fill("D13"), "0");
    EXPECT_STREQ(sheet.child("worksheet").child("pageSetup").attribute("orientation").value(), "landscape");
}

TEST_F(EnergyCarrierWorkbook, ASubordinateWithoutItsTablesStopsTheRunNamed) {
    bookRow("A1", "K10", 10);
    // tableOf opens a database on first use and only A1 has been written, so the fixture's cache
    // holds no handle on the file removed here.
    std::filesystem::remove(reportDb("A2"));
    EXPECT_THROW(carrierEntries(
                     {october, -1}, "K10,", subordinates(), [] { return true; }, false),
                 framework::consolidation::ConsolidationError);
}

}  // namespace
}  // namespace pelt::reports::energy
