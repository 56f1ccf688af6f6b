/*
 * Builds workbooks through Workbook and Worksheet, saves them into a temporary folder and reads
 * the package back with XlsxPackage, so the checks see the XML that a spreadsheet program would
 * open. Cells are addressed row first, counting from 1. What the set calls put into a sheet
 * reaches the file only through save, which stores a computed value beside each formula. The later
 * tests turn to save itself: its independence from the locale, its failures, leftover files and
 * repeated saving.
 */
#include "platform/office/workbook.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <iterator>

#include "platform/office/office_error.h"
#include "platform/office/xlsx_package.h"
#include "support/temp_dir.h"

namespace pelt::office {
namespace {

using db::Decimal;
using pelt::test::readBytes;
using pelt::test::TempDir;
using pelt::test::writeBytes;
using testing::XlsxPackage;
using namespace std::chrono_literals;

// The consolidated-sheet shape the treasury forms build: header, merged heading, amounts and totals.
void fillSheet(Worksheet& sheet) {
    sheet.setText(1, 1, "Форма №2");
    sheet.updateRowFormat(1, [](Format& f) { f.bold = true; });
    sheet.setText(3, 4, "Касові видатки");
    // The text was set in row 3, column 4, which is D3, the top left cell of the merge. That is
    // the cell whose content a merged range shows.
    sheet.merge(parseRange("D3:F3"));
    sheet.setNumber(5, 2, 2210);
    sheet.setAmount(5, 5, *Decimal::parse("1234567.89"));
    sheet.setAmount(5, 6, *Decimal::parse("-0.01"));
    // R5C5:R5C6 is row 5, columns 5 to 6, and reaches the file as $E$5:$F$5. The sum is 1234567.89
    // - 0.01 = 1234567.88, and D6 doubles it to 2469135.76.
    sheet.setFormulaR1C1(5, 4, "=SUM(R5C5:R5C6)");
    sheet.setFormula(6, 4, "=D5*2");
    sheet.setDate(7, 1, 2010y / 1 / 31);
    sheet.setColumnWidth(2, 2, 47.86);
    // Row 9 has no cells, so the height alone must cause a row element to be written.
    sheet.setRowHeight(9, 75.75);
}

TEST(OfficeWorkbook, WritesSheetsCellsMergesAndWidths) {
    TempDir folder;
    Workbook book(folder / "зведена.xlsx");
    fillSheet(book.addSheet("Зведена відомість"));
    // addSheet cleans the wanted name, so callers should read the real one from the returned
    // sheet.
    EXPECT_EQ(book.addSheet("Лист/2").name(), "Лист_2");
    book.addSheet("Дані про стан розрахунків установ району");
    book.save();

    const XlsxPackage xlsx(book.path());
    const pugi::xml_document workbook = xlsx.xml("xl/workbook.xml");
    std::vector<std::string> names;
    for (const pugi::xml_node s : workbook.child("workbook").child("sheets").children("sheet"))
        names.emplace_back(s.attribute("name").value());
    EXPECT_EQ(names,
              (std::vector<std::string>{"Зведена відомість", "Лист_2", "Дані про стан розрахунків устан"}));

    // The document is kept in a variable because pugixml nodes only point into it and must not
    // outlive it.
    const pugi::xml_document sheet = xlsx.xml("xl/worksheets/sheet1.xml");
    const pugi::xml_node a1 = XlsxPackage::cell(sheet, "A1");
    EXPECT_EQ(xlsx.sharedText(a1), "Форма №2");
    // pugixml returns a null node with an empty name for a missing child, so this checks that the
    // bold element exists.
    EXPECT_STREQ(xlsx.font(a1).child("b").name(), "b");
    EXPECT_STREQ(XlsxPackage::cell(sheet, "B5").child_value("v"), "2210");

    const pugi::xml_node amount = XlsxPackage::cell(sheet, "E5");
    EXPECT_STREQ(amount.attribute("t").value(), "");  // a number, not text
    EXPECT_STREQ(amount.child_value("v"), "1234567.89");
    EXPECT_EQ(xlsx.numberFormat(amount), "0.00");
    EXPECT_STREQ(XlsxPackage::cell(sheet, "F5").child_value("v"), "-0.01");

    // The file stores the formula without its equals sign.
    EXPECT_STREQ(XlsxPackage::cell(sheet, "D5").child_value("f"), "SUM($E$5:$F$5)");
    EXPECT_STREQ(XlsxPackage::cell(sheet, "D5").child_value("v"), "1234567.88");
    EXPECT_STREQ(XlsxPackage::cell(sheet, "D6").child_value("f"), "D5*2");
    EXPECT_STREQ(XlsxPackage::cell(sheet, "D6").child_value("v"), "2469135.76");
    EXPECT_STREQ(XlsxPackage::cell(sheet, "A7").child_value("v"), "40209");  // 31.01.2010
    EXPECT_EQ(xlsx.numberFormat(XlsxPackage::cell(sheet, "A7")), "dd.mm.yyyy");

    EXPECT_EQ(xlsx.sharedText(XlsxPackage::cell(sheet, "D3")), "Касові видатки");
    EXPECT_STREQ(sheet.child("worksheet").child("mergeCells").child("mergeCell").attribute("ref").value(),
                 "D3:F3");
    const pugi::xml_node col = sheet.child("worksheet").child("cols").child("col");
    EXPECT_EQ(col.attribute("min").as_int(), 2);
    EXPECT_EQ(col.attribute("max").as_int(), 2);
    EXPECT_NEAR(col.attribute("width").as_double(), 47.86, 1.0);  // plus the file's cell padding
    const pugi::xml_node row9 = sheet.select_node("/worksheet/sheetData/row[@r='9']").node();
    EXPECT_DOUBLE_EQ(row9.attribute("ht").as_double(), 75.75);
}

TEST(OfficeWorkbook, StoresEachFormulaWithTheValueItComputes) {
    TempDir folder;
    Workbook book(folder / "формули.xlsx");
    Worksheet& sheet = book.addSheet("Аркуш");
    sheet.setNumber(1, 2, 10);
    sheet.setAmount(2, 2, *Decimal::parse("2.50"));
    sheet.setText(3, 2, "X");
    sheet.setDate(4, 2, 2010y / 1 / 31);
    sheet.setText(6, 2, "7");
    struct Case {
        const char* formula;
        const char* value;
        bool error;
    };
    // Formula number n goes into row n of column C, and some formulas refer to others by that
    // place, so the order matters. C1 is 10 + 2.5 + 40209. C4 is -10 x 3.5 - 7 = -42, because the
    // text "7" counts in arithmetic though SUM skips it in a range. C5 is 40221.5 - 42 + 15 =
    // 40194.5, and C7 adds B1 and C1. C9 passes on the error in C2.
    const Case cases[] = {
        {"=SUM(B1:B6)", "40221.5", false},  // texts and empty cells are skipped, a date counts
        {"=B1+B3", "#VALUE!", true},        // a text that is no number
        {"=B1/B5", "#DIV/0!", true},        // an empty cell is 0
        {"=-B1*(B2 + 1)-B6", "-42", false}, {"=SUM(C1,C4,1.5E1)", "40194.5", false},
        {"=SUM($B:$B)", "40221.5", false},  {"=SUM(1:1)", "40231.5", false},
        {"=SUM(B3)", "0", false},           {"=SUM(B1,C2)", "#VALUE!", true},
    };
    int row = 1;
    for (const Case& c : cases) sheet.setFormula(row++, 3, c.formula);
    book.save();

    const pugi::xml_document xml = XlsxPackage(book.path()).xml("xl/worksheets/sheet1.xml");
    row = 1;
    for (const Case& c : cases) {
        const pugi::xml_node cell = XlsxPackage::cell(xml, "C" + std::to_string(row++));
        EXPECT_EQ(std::string("=") + cell.child_value("f"), c.formula);
        EXPECT_STREQ(cell.child_value("v"), c.value) << c.formula;
        // An error is stored as a string result, while a number has no type attribute.
        EXPECT_STREQ(cell.attribute("t").value(), c.error ? "str" : "") << c.formula;
    }

    // Other functions, references to other sheets, a bare range, string literals and broken syntax
    // are refused when the formula is set, not at save. The cell stays empty afterwards, as the
    // next check shows.
    for (const char* refused :
         {"=AVERAGE(B1:B2)", "=Аркуш2!A1", "=B1:B2", "=1+", "=SUM(B1", "=B1 B2", "=\"x\""})
        EXPECT_THROW(sheet.setFormula(20, 1, refused), OfficeError) << refused;
    EXPECT_TRUE(std::holds_alternative<std::monostate>(sheet.value(20, 1)));

    // Each of these two formulas is valid alone, and the loop exists only once both are set, so it
    // is reported by save. A reference through a range counts as well.
    sheet.setFormula(21, 1, "=A22");
    sheet.setFormula(22, 1, "=SUM(A21:A21)+1");
    EXPECT_THAT([&] { book.save(); },
                ::testing::ThrowsMessage<OfficeError>(::testing::HasSubstr("сама на себе")));
}

TEST(OfficeWorkbook, WritesTheLookOfCellsAsOneStyle) {
    TempDir folder;
    Workbook book(folder / "styles.xlsx");
    Worksheet& sheet = book.addSheet("Аркуш");
    const Format bordered{.numberFormat = "# ##0.00",
                          .fontName = "Arial Cyr",
                          .fontSize = 10,
                          .horizontal = HAlign::Center,
                          .vertical = VAlign::Justify,
                          .wrap = true,
                          .borders = Borders::all(Line::Thin),
                          .fill = paletteColour(35)};
    for (int r = 1; r <= 50; ++r)
        for (int c = 1; c <= 6; ++c) sheet.setNumber(r, c, r * c);
    // The range is given as first row, first column, last row, last column, so it ends at F50, the
    // cell inspected below. All 300 cells share one format and must share one style entry.
    sheet.setFormat({1, 1, 50, 6}, bordered);
    book.save();

    const XlsxPackage xlsx(book.path());
    const pugi::xml_document styles = xlsx.xml("xl/styles.xml");
    EXPECT_EQ(styles.child("styleSheet").child("cellXfs").attribute("count").as_int(), 2);  // default + one
    const pugi::xml_document sheetXml = xlsx.xml("xl/worksheets/sheet1.xml");
    const pugi::xml_node cell = XlsxPackage::cell(sheetXml, "F50");
    // The blank in "# ##0.00" is taken as the thousands separator and written as the comma the
    // file format uses.
    EXPECT_EQ(xlsx.numberFormat(cell), "#,##0.00");
    EXPECT_STREQ(xlsx.font(cell).child("name").attribute("val").value(), "Arial Cyr");
    const pugi::xml_node xf = xlsx.cellStyle(cell);
    EXPECT_STREQ(xf.child("alignment").attribute("horizontal").value(), "center");
    EXPECT_STREQ(xf.child("alignment").attribute("vertical").value(), "justify");
    EXPECT_STREQ(xf.child("alignment").attribute("wrapText").value(), "1");
}

TEST(OfficeWorkbook, WritesPageSetupAndSelection) {
    TempDir folder;
    Workbook book(folder / "page.xlsx");
    Worksheet& sheet = book.addSheet("Аркуш");
    sheet.setText(1, 1, "x");
    // Margins is filled by position, and the checks below expect 1 as the top margin and 0.5 as
    // the header margin. A height of 0 pages means as many as the content needs.
    sheet.pageSetup() = {.landscape = true,
                         .margins = Margins{0.75, 0.75, 1, 1, 0.5, 0.5},
                         .fitPagesWide = 1,
                         .fitPagesTall = 0};
    sheet.select(4, 1);
    book.save();

    const pugi::xml_document xml = XlsxPackage(book.path()).xml("xl/worksheets/sheet1.xml");
    const pugi::xml_node ws = xml.child("worksheet");
    // Spreadsheet programs follow the page counts only when this flag is set.
    EXPECT_STREQ(ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").value(), "1");
    const pugi::xml_node page = ws.child("pageSetup");
    EXPECT_STREQ(page.attribute("orientation").value(), "landscape");
    // 9 is the file format's code for A4. The setup above names no paper, so this is the default.
    EXPECT_STREQ(page.attribute("paperSize").value(), "9");
    EXPECT_STREQ(page.attribute("fitToHeight").value(), "0");
    const pugi::xml_node margins = ws.child("pageMargins");
    EXPECT_DOUBLE_EQ(margins.attribute("top").as_double(), 1.0);
    EXPECT_DOUBLE_EQ(margins.attribute("header").as_double(), 0.5);
    EXPECT_STREQ(ws.child("sheetViews").child("sheetView").child("selection").attribute("activeCell").value(),
                 "A4");
}

TEST(OfficeWorkbook, NumbersStayExactUnderADecimalCommaLocale) {
    TempDir folder;
    // Build a locale whose decimal separator is a comma, as the user's desktop may have.
    const std::string command =
        "localedef -i uk_UA -f UTF-8 '" + (folder / "uk_UA.UTF-8").string() + "' 2>/dev/null";
    // Not every machine has localedef or the uk_UA source, so the test is skipped there instead of
    // failing.
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "localedef cannot build uk_UA here";
    // glibc searches LOCPATH for compiled locales, so it has to be set before setlocale asks for
    // the new one.
    setenv("LOCPATH", folder.path().c_str(), 1);
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "uk_UA.UTF-8"), nullptr);

    Workbook book(folder / "locale.xlsx");
    book.addSheet("Аркуш").setAmount(1, 1, *Decimal::parse("1234567.89"));
    // The save must run while the comma locale is active, since number formatting that follows the
    // locale would write 1234567,89. The old locale is restored before the result is read.
    book.save();
    std::setlocale(LC_NUMERIC, previous.c_str());
    unsetenv("LOCPATH");

    const pugi::xml_document xml = XlsxPackage(book.path()).xml("xl/worksheets/sheet1.xml");
    EXPECT_STREQ(XlsxPackage::cell(xml, "A1").child_value("v"), "1234567.89");
}

TEST(OfficeWorkbook, SaveFailuresNameTheFileAndKeepTheOldOne) {
    TempDir folder;
    Workbook missing(folder / "немає" / "звіт.xlsx");
    missing.addSheet("Аркуш");
    try {
        missing.save();
        // Reached only if save did not throw.
        FAIL() << "saved into a missing folder";
    } catch (const OfficeError& e) {
        EXPECT_NE(std::string(e.what()).find("звіт.xlsx"), std::string::npos) << e.what();
    }

    // A folder already occupies the target path, so the book cannot take its place.
    std::filesystem::create_directory(folder / "папка.xlsx");
    Workbook intoFolder(folder / "папка.xlsx");
    EXPECT_THROW(intoFolder.save(), OfficeError);

    const auto readOnly = folder / "старий.xlsx";
    writeBytes(readOnly, "old");
    std::filesystem::permissions(readOnly,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    Workbook overReadOnly(readOnly);
    overReadOnly.addSheet("Аркуш").setText(1, 1, "new");
    // Replacing a file by rename needs rights on the folder only, so a read-only target has to be
    // refused explicitly, with its old content kept.
    EXPECT_THROW(overReadOnly.save(), OfficeError);
    EXPECT_EQ(readBytes(readOnly), "old");
    // Just the folder and the read-only file remain, so the failed saves left no temporary file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);  // no leftovers
}

TEST(OfficeWorkbook, SavingNeverWritesThroughALinkPlantedBesideTheBook) {
    TempDir folder;
    writeBytes(folder / "чуже.txt", "не чіпати");
    // The link stands where a temporary file named after the book could be written. Writing
    // through it would overwrite the other file, and renaming the link itself would make the book
    // a link, which the last check rules out.
    std::filesystem::create_symlink(folder / "чуже.txt", folder / "книга.xlsx.~tmp");
    Workbook book(folder / "книга.xlsx");
    book.addSheet("Аркуш").setText(1, 1, "x");
    book.save();
    EXPECT_EQ(readBytes(folder / "чуже.txt"), "не чіпати");
    EXPECT_TRUE(XlsxPackage(book.path()).has("xl/worksheets/sheet1.xml"));
    EXPECT_FALSE(std::filesystem::is_symlink(book.path()));
}

TEST(OfficeWorkbook, SavingAgainReplacesTheFile) {
    TempDir folder;
    Workbook book(folder / "двічі.xlsx");
    Worksheet& sheet = book.addSheet("Аркуш");
    sheet.setText(1, 1, "перший");
    book.save();
    // The workbook stays editable after save, and the second save writes the new content to the
    // same path.
    sheet.setText(1, 1, "другий");
    book.save();
    const XlsxPackage xlsx(book.path());
    // The temporary document lives until the end of the full expression, long enough for the node
    // taken from it.
    EXPECT_EQ(xlsx.sharedText(XlsxPackage::cell(xlsx.xml("xl/worksheets/sheet1.xml"), "A1")), "другий");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    // An xlsx file needs at least one sheet, so a book without any is still saved with one.
    Workbook empty(folder / "порожня.xlsx");
    empty.save();
    EXPECT_TRUE(XlsxPackage(empty.path()).has("xl/worksheets/sheet1.xml"));
}

}  // namespace
}  // namespace pelt::office
