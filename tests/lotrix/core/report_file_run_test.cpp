// Whole runs of template files over DBF tables, as the exports make them: the documents written beside
// the template, the test document, and the errors shown.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cctype>
#include <string>
#include <vector>

#include "lotrix/core/host_recorder.h"
#include "lotrix/core/rtf_braces.h"
#include "lotrix/core/scoped_current_path.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "platform/dbf/writer.h"
#include "platform/text/codepage.h"
#include "support/temp_dir.h"

namespace lotrix {
namespace {

namespace fs = std::filesystem;
using pelt::dbf::Field;
using pelt::dbf::FieldType;
using pelt::dbf::Row;
using pelt::text::fromCp1251;
using pelt::text::toCp1251;

// kopecks is the amount in hundredths: 10050 is written to the table as 100.50.
struct Payment {
    std::string kpk;
    std::string name;
    std::int64_t kopecks;
    bool deleted = false;
};

// Rows are ordered by kpk because a break happens when the value changes between neighbouring
// records; unsorted rows would split a group. The deleted record opens the 0102 run with 999.00,
// so counting it would show at once in that subtotal.
const std::vector<Payment> kPayments = {{"0101", "Іванов", 10050},
                                        {"0101", "Петренко", 2000},
                                        {"0102", "Вилучений", 99900, true},
                                        {"0102", "Сидоренко", 525}};

// Values are matched to columns by position, so the row list and the column list have to keep the
// same order.
void writeTable(const fs::path& path, const std::vector<Payment>& payments) {
    std::vector<Row> rows;
    for (const Payment& p : payments)
        rows.push_back({0, p.deleted, {p.kpk, p.name, pelt::db::Decimal::fromMantissa(p.kopecks, 2)}});
    pelt::dbf::writeTable(path,
                          {{"KPK", FieldType::Character, 5},
                           {"NAME", FieldType::Character, 40},
                           {"SUMA", FieldType::Numeric, 12, 2}},
                          rows, pelt::dbf::WriteOptions(pelt::text::CodePage::Cp1251));
}

using test::rtfBracesBalance;

// GoogleTest builds a new fixture for every test, so each starts with its own folder and an
// emptied host log. host_ is declared after dir_ and so destroyed first, which puts the hooks back
// before the folder object goes.
class ReportFileRun : public ::testing::Test {
protected:
    // Takes the template as UTF-8 and stores it in Windows-1251, the encoding in which the RTF,
    // HTML and text documents are read back.
    fs::path templateFile(std::string_view name, std::string_view utf8) const {
        const fs::path path = dir_ / name;
        pelt::test::writeBytes(path, toCp1251(utf8));
        return path;
    }
    // Returns the first message shown, or an empty string when there was none. Messages pile up
    // across runs, so a test that expects several errors clears the list in between; otherwise it
    // would get the older message again.
    std::string run(const fs::path& templatePath,
                    std::uint32_t flags = kWorkInTemplateFolder | kDoNotOpenOutput) {
        GenerateFromTemplate(templatePath.string(), flags, {});
        return host_->messages.empty() ? std::string() : host_->messages.front();
    }

    pelt::test::TempDir dir_;
    test::ScopedHostRecorder host_;
};

TEST_F(ReportFileRun, RtfTemplateOverDbfTable) {
    std::vector<Payment> payments = kPayments;
    // Braces and backslashes are RTF syntax, so this value shows whether data is escaped before it
    // enters the document.
    payments[0].name = "Іванов {A}\\B";
    writeTable(dir_ / "rep.dbf", payments);
    const fs::path path =
        templateFile("rep.sab",
                     "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Arial;}}{\\info{\\version1}}\n"
                     "\\pard\\b [name]\\b0\\par\n"
                     "{[<rep.dbf] \\par }\n{\\b Відомість\\par }\n"
                     "{[<kpk] \\par }\n{КПК [kpk]\\par }\n"
                     "{[<Detal] \\par }\n{[CNTR:x]. [name] [%10.2f:suma]\\par }\n{[Detal>] \\par }\n"
                     "{Разом [kpk]: [%.2f:SUM:suma]\\par }\n{[kpk>] \\par }\n"
                     "{Усього: [%.2f:SUM:suma]\\par }\n{[rep.dbf>] \\par }\n}\n");
    // kDoNotOpenOutput is left out here, so the finished document has to reach the open hook.
    EXPECT_EQ(run(path, kWorkInTemplateFolder), "");
    const std::string document = pelt::test::readBytes(dir_ / "rep.rtf");
    // The [name] before the first group takes the first record's value. CNTR runs 1, 2 and
    // restarts at 1 for kpk 0102. [%10.2f:suma] pads to ten characters: 100.50 gets four spaces
    // and 20.00 five, plus the one in the template. The last token's paragraph mark stays because
    // it belongs to the text after the group, which is copied as written.
    EXPECT_EQ(fromCp1251(document),
              "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 Arial;}}{\\info{\\version1}}\n"
              "\\pard\\b Іванов \\{A\\}\\\\B\\b0\\par\n{"
              "}\n{\\b Відомість\\par }\n{"
              "}\n{КПК 0101\\par }\n{"
              "}\n{1. Іванов \\{A\\}\\\\B     100.50\\par }\n{"
              "}\n{2. Петренко      20.00\\par }\n{"
              "}\n{Разом 0101: 120.50\\par }\n{"
              "}\n{КПК 0102\\par }\n{"
              "}\n{1. Сидоренко       5.25\\par }\n{"
              "}\n{Разом 0102: 5.25\\par }\n{"
              "}\n{Усього: 125.75\\par }\n{"
              " \\par }\n}\n");
    EXPECT_TRUE(document.starts_with("{\\rtf1"));
    EXPECT_TRUE(rtfBracesBalance(document));
    EXPECT_EQ(host_->opened, (std::vector<std::string>{(dir_ / "rep.rtf").string()}));
}

TEST_F(ReportFileRun, SpreadsheetTemplateGivesUtf8Workbook) {
    writeTable(dir_ / "rep.dbf", kPayments);
    // Of the seven template rows the two Detal rows vanish and the detail row is written three
    // times, which makes seven again. The angle brackets of the tokens are entities because this
    // is XML.
    const std::string workbook =
        "<?xml version=\"1.0\"?>\n"
        "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n"
        " <Worksheet ss:Name=\"Lotrix\">\n"
        "  <Table ss:ExpandedColumnCount=\"2\" ss:ExpandedRowCount=\"7\" x:FullColumns=\"1\" "
        "x:FullRows=\"1\">\n"
        "   <Row ss:Index=\"2\"><Cell><Data ss:Type=\"String\">[&lt;rep.dbf]</Data></Cell></Row>\n"
        "   <Row><Cell><Data ss:Type=\"String\">Відомість</Data></Cell></Row>\n"
        "   <Row><Cell><Data ss:Type=\"String\">[&lt;Detal]</Data></Cell></Row>\n"
        "   <Row><Cell><Data ss:Type=\"String\">[name]</Data></Cell>"
        "<Cell><Data ss:Type=\"Number\">[%.2f:suma]</Data></Cell></Row>\n"
        "   <Row><Cell><Data ss:Type=\"String\">[Detal&gt;]</Data></Cell></Row>\n"
        "   <Row><Cell><Data ss:Type=\"String\">Разом</Data></Cell>"
        "<Cell><Data ss:Type=\"Number\">[%.2f:SUM:suma]</Data></Cell></Row>\n"
        "   <Row><Cell><Data ss:Type=\"String\">[rep.dbf&gt;]</Data></Cell></Row>\n"
        "  </Table>\n </Worksheet>\n</Workbook>\n";
    // Spreadsheet templates are UTF-8 files; their own text is copied byte for byte.
    pelt::test::writeBytes(dir_ / "rep.sbx", workbook);
    EXPECT_EQ(run(dir_ / "rep.sbx"), "");

    pugi::xml_document xml;
    const pugi::xml_parse_result parsed = xml.load_file((dir_ / "rep.xml").c_str());
    ASSERT_TRUE(parsed) << parsed.description();
    std::vector<std::vector<std::string>> rows;
    // A missing element is a null node in pugixml and its children an empty range, so a wrong
    // structure ends in a failed comparison, not a crash.
    for (const pugi::xml_node row : xml.child("Workbook").child("Worksheet").child("Table").children("Row")) {
        auto& cells = rows.emplace_back();
        for (const pugi::xml_node cell : row.children("Cell")) cells.emplace_back(cell.child_value("Data"));
    }
    // The rows of the outer tokens remain with an emptied cell. The deleted record is missing from
    // the rows and from the total: 100.50 + 20.00 + 5.25 = 125.75.
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{""},
                                                           {"Відомість"},
                                                           {"Іванов", "100.50"},
                                                           {"Петренко", "20.00"},
                                                           {"Сидоренко", "5.25"},
                                                           {"Разом", "125.75"},
                                                           {""}}));
    EXPECT_TRUE(host_->opened.empty());
}

TEST_F(ReportFileRun, HtmlOutputEscapesDataValues) {
    std::vector<Payment> payments = {{"0101", "<b>\"Ромашка\" & Co</b>", 100}};
    writeTable(dir_ / "rep.dbf", payments);
    // Markup characters in the data become entities while the template's own tags pass through, so
    // the b tags of the name appear as text.
    const fs::path path = templateFile("rep.txh",
                                       "<html><body><table>[<rep.dbf][<Detal]<tr><td>[name]</td></"
                                       "tr>[Detal>][rep.dbf>]</table></body></html>");
    EXPECT_EQ(run(path), "");
    EXPECT_EQ(fromCp1251(pelt::test::readBytes(dir_ / "rep.html")),
              "<html><body><table><tr><td>&lt;b&gt;&quot;Ромашка&quot; &amp; "
              "Co&lt;/b&gt;</td></tr></table></body></html>");
}

TEST_F(ReportFileRun, ShowsTheFirstError) {
    writeTable(dir_ / "rep.dbf", kPayments);
    const std::string shown = "Lotrix: ";
    pelt::test::writeBytes(dir_ / "empty.sab", "");
    EXPECT_EQ(run(dir_ / "missing.sab"), shown + "Не удалось открыть файл шаблона");
    host_->messages.clear();
    // An empty file gives the same message as a missing one.
    EXPECT_EQ(run(dir_ / "empty.sab"), shown + "Не удалось открыть файл шаблона");
    host_->messages.clear();
    // Names in opening and closing tokens are compared with case, so rep.dbf and rep.DBF do not
    // match.
    EXPECT_EQ(run(templateFile("names.txs", "[<rep.dbf][<Detal]x[Detal>][rep.DBF>]")),
              shown + "Несоответствие наименований элементов");
    host_->messages.clear();

    // A folder that bears the output's name keeps the document from being created.
    fs::create_directory(dir_ / "busy.TXT");
    EXPECT_EQ(run(templateFile("busy.txs", "x")),
              shown + "Файл не не может быть открыт! Проверьте не открыт ли он в Word");
    host_->messages.clear();

    // The groups before a missing source stay in the document, which is not opened.
    const fs::path path =
        templateFile("two.txs", "[<rep.dbf][<Detal][kpk];[Detal>][rep.dbf>]|[<nosuch.dbf]x[nosuch.dbf>]");
    // The message names the source by its full path in upper case. The cast is needed because
    // toupper is undefined for negative values other than EOF.
    std::string source = (dir_ / "nosuch.dbf").string();
    for (char& c : source) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(
        run(path, kWorkInTemplateFolder).starts_with(shown + source + " : Источник не может быть открыт!"));
    // The | between the groups belongs to the second group as its leading text, so it is not
    // written either.
    EXPECT_EQ(pelt::test::readBytes(dir_ / "two.TXT"), "0101;0101;0102;");
    EXPECT_TRUE(host_->opened.empty());
}

// What the help page tells template authors.
TEST_F(ReportFileRun, TextSumsDoubleFieldCodesAndCalculatorBraces) {
    pelt::dbf::writeTable(
        dir_ / "t.dbf",
        {{"KPK", FieldType::Character, 5}, {"DBL", FieldType::Double}, {"SUMA", FieldType::Numeric, 12, 2}},
        std::vector<Row>{{0, false, {std::string("1234"), 1234.5, pelt::db::Decimal(1234)}}},
        pelt::dbf::WriteOptions(pelt::text::CodePage::Cp1251));
    // SUM over the character field gives 0.00 although it holds 1234. The $ and SP codes print
    // dots for the double field, while $ works on the numeric one. A brace drops out of an
    // expression, so 7{2 is read as 72; 7|2 gives 3 where 7#2 gives 4.
    templateFile("t.txs",
                 "[<t.dbf][<Detal][Detal>][%.2f:SUM:kpk]|[%.2f:SUM:suma]|[%$.2f:dbl]|[%$.2f:suma]|"
                 "[%SP:dbl]|[%.0f:7|2]|[%.0f:7{2]|[%.0f:7#2]|[%.0f:7}2][t.dbf>]");
    EXPECT_EQ(run(dir_ / "t.txs"), "");
    EXPECT_EQ(fromCp1251(pelt::test::readBytes(dir_ / "t.TXT")), "0.00|1234.00|...|1 234.00|...|3|72|4|72");
}

TEST_F(ReportFileRun, TestDocumentShowsItemNames) {
    // The run is given a bare file name and writes its document to the current folder, so that has
    // to be the temporary one.
    const test::ScopedCurrentPath here(dir_.path());
    templateFile("rep.txs", "Head [v] [<rep.dbf]H[<Detal]<[name]>[Detal>]F [SUM:suma][rep.dbf>] tail [x]");
    EXPECT_EQ(RunTemplateTest("rep.txs"), 1);
    std::string details;
    // The test document needs no table: the detail block is written twenty times with the item
    // names in upper case.
    for (int i = 0; i < 20; ++i) details += "<NAME>";
    EXPECT_EQ(pelt::test::readBytes(dir_ / "test_rep.txt"), "Head V H" + details + "F SUMA tail [x]");
    EXPECT_EQ(host_->opened, (std::vector<std::string>{(dir_.path() / "test_rep.txt").string()}));

    templateFile("bad.txs", "[<g]");
    // Failure is reported as 0. The message ends in a space because a token's text can follow it,
    // and here there is none.
    EXPECT_EQ(RunTemplateTest("bad.txs"), 0);
    EXPECT_EQ(host_->messages, (std::vector<std::string>{"Lotrix: Ошибка вложенности внутри групп "}));
}

}  // namespace
}  // namespace lotrix
