// The consolidated sheet of Forms 2 and 2 in currency, saved and read back from the file.
#include <gtest/gtest.h>

#include "platform/office/xlsx_package.h"
#include "reports/treasury/core/treasury_fixture.h"
#include "reports/treasury/prints/consolidated_sheet.h"

namespace pelt::reports::treasury::prints {
namespace {

using office::testing::XlsxPackage;

db::Record reportRow(const db::Table& table, std::int64_t nstr,
                     std::vector<std::pair<std::string, db::Value>> cells) {
    db::Record r = table.blank();
    r["nstr"] = nstr;
    r["kekv"] = nstr * 10;
    r["cname"] = "рядок " + std::to_string(nstr);
    for (auto& [field, value] : cells) r[field] = value;
    return r;
}

struct Sheet : ::testing::Test {
    framework::report::ReportIdentity id{.ddate = {2010, 3, 31}, .nkpk = -1, .naditp = 1, .dm = 2, .mk = 1};
    test::TreasuryDb t;
    std::vector<BookRow> book = {
        {"Видатки", 2000, 10}, {"Оплата праці", 2110, 20}, {"Нарахування", 2120, 30}};
};

TEST_F(Sheet, ValuesStandOnTheirRowNumbersInBlocksWithTotals) {
    // Found first: A (becomes subordinate 2); found last: B (subordinate 1, the first column of a block).
    const std::vector<SubordinateReport> subs = {
        {"A",
         "Школа А",
         1,
         {reportRow(*t.form2, 10, {{"sum_zat", db::Decimal(100)}, {"sum_kas", db::Decimal(-1)}}),
          reportRow(*t.form2, 30, {{"sum_zat", db::Decimal(7)}})}},
        {"B",
         "Школа Б",
         2,
         {reportRow(*t.form2, 20, {{"sum_zat", db::Decimal(5)}}),
          reportRow(*t.form2, 45, {{"sum_zat", db::Decimal(9)}})}},
        {"C", "Порожня", 3, {}}};
    const auto file = t.dir.path() / "sheet.xlsx";
    consolidatedWorkbook(file, form2Layout(), id, book, subs).save();

    const XlsxPackage xlsx(file);
    const pugi::xml_document sheet = xlsx.xml("xl/worksheets/sheet1.xml");
    auto text = [&](const std::string& cell) { return xlsx.sharedText(XlsxPackage::cell(sheet, cell)); };
    auto number = [&](const std::string& cell) {
        return std::string(XlsxPackage::cell(sheet, cell).child("v").text().as_string());
    };
    auto formula = [&](const std::string& cell) {
        return std::string(XlsxPackage::cell(sheet, cell).child("f").text().as_string());
    };
    EXPECT_EQ(text("A1"), "Форма №2");
    EXPECT_EQ(text("B1"), "M");
    EXPECT_EQ(text("C1"), " (квартальна)");
    EXPECT_EQ(text("D1"), "Дата: 31/03/2010");
    EXPECT_EQ(text("E1"), "КПК: -1");
    EXPECT_EQ(text("C3"), "Номер строки");
    EXPECT_EQ(text("A6"), "Оплата праці");
    EXPECT_EQ(number("C7"), "30");
    // W = 4: blocks start at D, H, L, ...; C (the last found) is subordinate 1 in column E.
    EXPECT_EQ(text("D3"), "Затверджено кошторисом на рік");
    EXPECT_EQ(text("H3"), "Ліміти асигнувань звітного періоду");
    EXPECT_EQ(text("D4"), "Всего");
    EXPECT_EQ(text("E4"), "Порожня");  // no rows: named, with no values
    EXPECT_FALSE(XlsxPackage::cell(sheet, "E5"));
    EXPECT_EQ(text("I4"), "Порожня");
    EXPECT_EQ(text("F4"), "Школа Б");
    EXPECT_EQ(text("G4"), "Школа А");
    EXPECT_EQ(number("G5"), "100");
    EXPECT_EQ(number("F6"), "5");
    EXPECT_EQ(number("G7"), "7");
    EXPECT_EQ(formula("D5"), "SUM($E$5:$G$5)");
    // sum_kas is block 5 (column T onwards); the crossed cell is the text X, which SUM skips.
    EXPECT_EQ(text("W5"), "X");
    // Row 45 is not in the book: it follows below, labelled, without a total.
    EXPECT_EQ(number("C8"), "45");
    EXPECT_EQ(number("F8"), "9");
    EXPECT_FALSE(XlsxPackage::cell(sheet, "D8"));
}

TEST_F(Sheet, CurrencyBlocksAndAnEmptyBook) {
    const std::vector<SubordinateReport> subs = {
        {"A", "Школа А", 1, {reportRow(*t.form2v, 10, {{"sum_kur", db::Decimal(27)}})}}};
    office::Workbook workbook = consolidatedWorkbook(t.dir.path() / "v.xlsx", form2vLayout(), id, {}, subs);
    const office::Worksheet& sheet = *workbook.sheets().front();
    // 15 blocks of 2 columns; the last (sum_kur) starts at column 4 + 14 * 2 = 32.
    EXPECT_EQ(std::get<db::Decimal>(sheet.value(5, 33)), db::Decimal(27));
    EXPECT_EQ(std::get<std::string>(sheet.value(4, 33)), "Школа А");
    // Without book rows: no headings, totals or formulas, the values still written below row 4.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(sheet.value(3, 4)));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(sheet.value(4, 4)));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(sheet.value(5, 4)));
    EXPECT_EQ(std::get<std::string>(sheet.value(4, 5)), "Школа А");
}

// Form 4-5: its own title, " (річна)" for a year, seven blocks of four columns for three subordinates,
// the last holding the end balance.
TEST_F(Sheet, Form45TitleYearAndBlocks) {
    db::Table& form45 = t.table(form45Layout());
    const std::vector<SubordinateReport> subs = {
        {"A",
         "Школа А",
         1,
         {reportRow(form45, 10, {{"sum_ostkr", db::Decimal(3)}, {"sum_ostk", db::Decimal(8)}})}},
        {"B", "Школа Б", 2, {reportRow(form45, 10, {{"sum_ostkr", db::Decimal(4)}})}},
        {"C", "Школа В", 3, {reportRow(form45, 10, {{"sum_zat", db::Decimal(1)}})}}};
    id.mk = 3;
    const auto file = t.dir.path() / "sheet45.xlsx";
    consolidatedWorkbook(file, form45Layout(), id, book, subs).save();

    const XlsxPackage xlsx(file);
    const pugi::xml_document sheet = xlsx.xml("xl/worksheets/sheet1.xml");
    auto text = [&](const std::string& cell) { return xlsx.sharedText(XlsxPackage::cell(sheet, cell)); };
    auto number = [&](const std::string& cell) {
        return std::string(XlsxPackage::cell(sheet, cell).child("v").text().as_string());
    };
    EXPECT_EQ(text("A1"), "Форма № 4-5");
    EXPECT_EQ(text("C1"), " (річна)");
    const char* const starts[] = {"D", "H", "L", "P", "T", "X", "AB"};
    for (const char* column : starts) EXPECT_EQ(text(std::string(column) + "4"), "Всего") << column;
    EXPECT_EQ(text("AB3"), "Залишок на кінець звітного періоду");
    EXPECT_EQ(text("AC4"), "Школа В");
    EXPECT_EQ(number("AD5"), "4");
    EXPECT_EQ(number("AE5"), "3");
    EXPECT_EQ(number("E5"), "1");
}

// Form 2's block 7 holds the end balance its grid shows in column 10 (sum_ostkr), not the hidden sum_ostk:
// one subordinate, W = 2, block 7 starts at column 4 + 6 * 2 = 16 (P), the subordinate in Q.
TEST_F(Sheet, Form2EndBalanceBlockHoldsTheShownColumn) {
    const std::vector<SubordinateReport> subs = {
        {"A",
         "Технічний коледж",
         1,
         {reportRow(*t.form2, 10, {{"sum_ostkr", db::Decimal(2000)}, {"sum_ostk", db::Decimal(0)}})}}};
    const auto file = t.dir.path() / "sheet2.xlsx";
    consolidatedWorkbook(file, form2Layout(), id, book, subs).save();

    const XlsxPackage xlsx(file);
    const pugi::xml_document sheet = xlsx.xml("xl/worksheets/sheet1.xml");
    EXPECT_EQ(xlsx.sharedText(XlsxPackage::cell(sheet, "P3")), "Залишок на кінець звітного періоду");
    EXPECT_EQ(xlsx.sharedText(XlsxPackage::cell(sheet, "Q4")), "Технічний коледж");
    EXPECT_EQ(std::string(XlsxPackage::cell(sheet, "Q5").child("v").text().as_string()), "2000");
    EXPECT_EQ(std::string(XlsxPackage::cell(sheet, "P5").child("f").text().as_string()), "SUM($Q$5:$Q$5)");
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
