/*
 * Drives the sheet model in memory and reads it back through its getters; no workbook file is
 * written. Each test builds its own sheet, so none leans on state left by another. Rows and
 * columns count from 1. A cell's value and its format are stored apart, which is why several tests
 * change one and then look at the other, and refused input surfaces as OfficeError.
 */
#include "platform/office/worksheet.h"

#include <gtest/gtest.h>

#include "platform/office/office_error.h"

namespace pelt::office {
namespace {

using db::Decimal;
using namespace std::chrono_literals;

TEST(OfficeWorksheet, ValuesAndFormatsChangeIndependently) {
    Worksheet sheet("Аркуш");
    sheet.setText(1, 1, "Форма №2");
    // This range and the next cross only in A1, so A1 must gather both changes, while B1 gets just
    // the bold and A2 just the number format. An update that replaced the whole format would lose
    // the bold in A1.
    sheet.updateFormat(parseRange("A1:B1"), [](Format& f) { f.bold = true; });
    sheet.updateFormat(parseRange("A1:A2"), [](Format& f) { f.numberFormat = "0.00"; });
    EXPECT_EQ(sheet.value(1, 1), CellValue("Форма №2"));
    EXPECT_TRUE(sheet.format(1, 1).bold);
    EXPECT_EQ(sheet.format(1, 1).numberFormat, "0.00");
    EXPECT_TRUE(sheet.format(1, 2).bold);  // an empty cell keeps its format, as borders on blanks need
    EXPECT_FALSE(sheet.format(2, 1).bold);

    sheet.setNumber(1, 1, 12.5);
    EXPECT_TRUE(sheet.format(1, 1).bold);
    sheet.clearContents(parseRange("A1:B1"));
    EXPECT_EQ(sheet.value(1, 1), CellValue());
    EXPECT_TRUE(sheet.format(1, 1).bold);

    // Unlike updateFormat, setFormat replaces the whole format: the earlier bold goes because the
    // new Format leaves it at its default.
    sheet.setFormat(parseRange("A1"), Format{.italic = true});
    EXPECT_FALSE(sheet.format(1, 1).bold);
    EXPECT_TRUE(sheet.format(1, 1).italic);
}

TEST(OfficeWorksheet, RowFormatReachesPresentAndLaterCells) {
    Worksheet sheet("Аркуш");
    sheet.setText(1, 2, "Д");
    sheet.setText(2, 1, "інший рядок");
    sheet.updateRowFormat(1, [](Format& f) { f.bold = true; });
    sheet.setText(1, 5, "КПК: -1");
    EXPECT_TRUE(sheet.format(1, 2).bold);
    EXPECT_TRUE(sheet.format(1, 5).bold);
    // Column 300 never received a value, so the row's format must answer for blank cells too.
    EXPECT_TRUE(sheet.format(1, 300).bold);
    EXPECT_FALSE(sheet.format(2, 1).bold);
}

TEST(OfficeWorksheet, MergeKeepsTheTopLeftValueAndReplacesOverlappingMerges) {
    Worksheet sheet("Аркуш");
    sheet.setText(2, 1, "№ з/п");
    sheet.setText(3, 1, "буде стерто");
    sheet.setText(4, 1, "поза діапазоном");
    sheet.merge(parseRange("A2:A3"));
    EXPECT_EQ(sheet.value(2, 1), CellValue("№ з/п"));
    EXPECT_EQ(sheet.value(3, 1), CellValue());
    EXPECT_EQ(sheet.value(4, 1), CellValue("поза діапазоном"));

    sheet.merge(parseRange("B2:F3"));
    // A3:B4 shares A3 with A2:A3 and B3 with B2:F3, so both older merges go and one is left.
    sheet.merge(parseRange("A3:B4"));  // overlaps both
    sheet.merge(parseRange("D4"));     // a single cell is no merge
    EXPECT_EQ(sheet.merges(), std::vector{parseRange("A3:B4")});
}

TEST(OfficeWorksheet, RefusedWritesLeaveTheSheetUnchanged) {
    Worksheet sheet("Аркуш");
    const std::string tooLong(32768, 'x');
    EXPECT_THROW(sheet.setText(0, 1, "x"), OfficeError);
    // The xlsx grid ends at column 16384 (XFD), so this is the first column outside it.
    EXPECT_THROW(sheet.setText(1, 16385, "x"), OfficeError);
    EXPECT_THROW(sheet.setText(1, 1, tooLong), OfficeError);
    EXPECT_THROW(sheet.setNumber(1, 1, std::numeric_limits<double>::quiet_NaN()), OfficeError);
    EXPECT_THROW(sheet.setNumber(1, 1, std::numeric_limits<double>::infinity()), OfficeError);
    EXPECT_THROW(sheet.setAmount(1, 1, *Decimal::parse("99999999999999.99")), OfficeError);  // 16 digits
    EXPECT_THROW(sheet.setDate(1, 1, 1899y / 12 / 31), OfficeError);
    EXPECT_THROW(sheet.setDate(1, 1, 2023y / 2 / 29), OfficeError);
    EXPECT_THROW(sheet.setFormula(1, 1, "="), OfficeError);
    EXPECT_THROW(sheet.setFormula(1, 1, "SUM(A2:A3)"), OfficeError);  // text, not a formula
    // Seen from row 1, R[-1] points to row 0, so the reference has no A1 form.
    EXPECT_THROW(sheet.setFormulaR1C1(1, 1, "=R[-1]C"), OfficeError);
    EXPECT_THROW(sheet.updateFormat({2, 2, 1, 1}, [](Format& f) { f.bold = true; }), OfficeError);
    EXPECT_THROW(sheet.setColumnWidth(1, 1, 256), OfficeError);
    EXPECT_THROW(sheet.setRowHeight(1, -1), OfficeError);
    // A refusal must come before anything is stored: a blank cell, width or row entry left behind
    // would show here.
    EXPECT_TRUE(sheet.cells().empty());
    EXPECT_TRUE(sheet.columnWidths().empty());
    EXPECT_TRUE(sheet.rows().empty());
}

TEST(OfficeWorksheet, KeepsWhatItCanStoreExactly) {
    Worksheet sheet("Аркуш");
    const Decimal fifteenDigits = *Decimal::parse("9999999999999.99");
    sheet.setAmount(1, 1, fifteenDigits);
    // The value is 1234567890123.45: without its four trailing zeros the mantissa has 15 digits,
    // as many as the amount above.
    sheet.setAmount(1, 2,
                    Decimal::fromMantissa(1'234'567'890'123'450'000, 6));  // trailing zeros do not count
    sheet.setText(1, 3, std::string(32767, 'x'));
    sheet.setText(1, 4, "ok\xFF");
    // Relative references are resolved from the cell itself: from D5, one and two columns to the
    // right are E5 and F5.
    sheet.setFormulaR1C1(5, 4, "=SUM(RC[1]:RC[2])");
    EXPECT_EQ(sheet.value(1, 1), CellValue(fifteenDigits));
    EXPECT_EQ(sheet.value(1, 4), CellValue("ok\xEF\xBF\xBD"));
    EXPECT_EQ(sheet.value(5, 4), CellValue(Formula{"=SUM(E5:F5)"}));
}

TEST(OfficeWorksheet, AutoFitMeasuresWhatTheCellsShow) {
    Worksheet sheet("Аркуш");
    sheet.setText(1, 1, "Наименование");  // 12 letters in 24 bytes
    sheet.setText(2, 1, "рядок\nдовший за перший рядок");
    sheet.setText(3, 2, "Затверджено кошторисом на рік");  // merged across columns: not counted
    sheet.merge(parseRange("B3:D3"));
    sheet.setAmount(4, 2, *Decimal::parse("1234567.89"));
    sheet.setAmount(4, 3, *Decimal::parse("1234567.89"));
    sheet.setFormat(parseRange("C4"), Format{.numberFormat = "# ##0.00"});
    sheet.setFormula(4, 4, "=B4+C4");
    sheet.setColumnWidth(5, 5, 20);
    sheet.autoFitColumns(1, 5);

    // The second line of A2 has 22 characters in 41 bytes, so a width between 22 and 30 shows that
    // characters are counted.
    const double a = *sheet.columnWidth(1);
    EXPECT_GT(a, 22);  // the longest line, in characters
    EXPECT_LT(a, 30);
    EXPECT_LT(*sheet.columnWidth(2), 15);                     // "1234567.89"
    EXPECT_GT(*sheet.columnWidth(3), *sheet.columnWidth(2));  // "1 234 567.89"
    EXPECT_GE(*sheet.columnWidth(4), *sheet.columnWidth(3));  // a sum as wide as its row's numbers
    EXPECT_EQ(*sheet.columnWidth(5), 20);                     // no content: width kept
}

}  // namespace
}  // namespace pelt::office
