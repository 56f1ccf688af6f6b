/*
 * Keeps the starter text of a template as tables of lines and joins the ones a path selects into
 * the contents of a new template file. kSkeletons pairs an extension with its lines,
 * templateSkeleton walks that table and builds the text in memory, and createTemplateFile writes
 * the text to disk. The lines carry no line ends of their own; the joining loop supplies them.
 */
#include "lotrix/engine/core/template_skeleton.h"

#include <array>
#include <fstream>
#include <span>

#include "lotrix/engine/core/template_kind.h"

namespace lotrix {
namespace {

// The angle brackets of the markup are written as &lt; and &gt; because a cell is XML text, where
// a raw "<" would start a tag. "[&lt;Detal]" thus stands for the "[<Detal]" of the other
// skeletons.
constexpr std::string_view kSpreadsheetSkeleton[] = {
    R"(<?xml version="1.0"?>)",
    R"(<?mso-application progid="Excel.Sheet"?>)",
    R"(<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" >)",
    R"( <DocumentProperties xmlns="urn:schemas-microsoft-com:office:office">)",
    R"( <Author>lotrix-support@pelt.local</Author> </DocumentProperties>)",
    R"( <ExcelWorkbook xmlns="urn:schemas-microsoft-com:office:excel"> </ExcelWorkbook>)",
    "",
    R"( <Styles>)",
    R"(  <Style ss:ID="Default" ss:Name="Normal">)",
    R"(   <Alignment ss:Vertical="Bottom"/> <Borders/>)",
    R"(   <Font ss:FontName="Arial Cyr" x:CharSet="204"/> <Interior/> <NumberFormat/> <Protection/>)",
    R"(   </Style>)",
    R"(  <Style ss:ID="s81">)",
    R"(   <Font ss:FontName="Arial Cyr" x:CharSet="204" ss:Bold="1"/>)",
    R"(  </Style>)",
    R"( </Styles>)",
    "",
    R"( <Worksheet ss:Name="Lotrix">)",
    R"(  <Table ss:ExpandedColumnCount="1" x:FullColumns="1" x:FullRows="1">)",
    R"(   <Row ss:Index="2"><Cell><Data ss:Type="String">[&lt;NameFile]</Data></Cell></Row>)",
    R"(   <Row> <Cell ss:StyleID="s81"><Data ss:Type="String">Header</Data></Cell> </Row>)",
    R"(    <Row> <Cell><Data ss:Type="String">[&lt;Detal]</Data></Cell> </Row>)",
    R"(   <Row> <Cell ss:StyleID="s81"><Data ss:Type="String">Detail text</Data></Cell> </Row>)",
    R"(   <Row> <Cell><Data ss:Type="String">[Detal&gt;]</Data></Cell> </Row>)",
    R"(   <Row> <Cell ss:StyleID="s81"><Data ss:Type="String">Results</Data></Cell> </Row>)",
    R"(   <Row> <Cell><Data ss:Type="String">[NameFile&gt;]</Data></Cell> </Row>)",
    R"(  </Table>)",
    R"( </Worksheet>)",
    R"(</Workbook>)",
};

constexpr std::string_view kRtfSkeleton[] = {
    R"({\rtf1\fs20)",
    R"({[<NameFile.dbf] \par })",
    R"({\fs28\b Header \par })",
    R"({[<Detal] \par })",
    R"({\fs20\b Detail text \par })",
    R"({[Detal>] \par })",
    R"({\fs28\b Results \par })",
    R"({[NameFile.dbf>] } })",
};

constexpr std::string_view kTextSkeleton[] = {
    "[<NameFile.dbf]", "Header", "[<Detal] ", "  Detail text [Detal>]", "Results", "[NameFile.dbf>]",
};

// The two literals of the sentence about the report library have no comma between them, so they
// join into one element and one output line.
constexpr std::string_view kHtmlSkeleton[] = {
    "<html>",
    "<head>",
    "<title>Report</title>",
    "</head>",
    "",
    R"(<body bgcolor="#FFFFFF">)",
    "",
    "<br>",
    R"(<br>This report was made with the <a href="https://pelt.local/lotrix/">Lotrix</a> report library )"
    R"((<a href="https://pelt.local/lotrix/help.html">help</a>).)",
    "<br>",
    "[<NameFile.dbf]",
    "",
    "<b>Header</b> <br>",
    R"(<table  width="600" bgcolor="#CCCCCC"  border="0" cellpadding="1" cellspacing="1">)",
    "",
    "[<Detal] ",
    R"(<tr bgcolor="#FFFFFF">)",
    R"(<td align="center"> Detail text </td><td>[field1]</td> <td>[field2]</td> <td>[field3]</td>)",
    "</tr>",
    "[Detal>]",
    "",
    "</table>",
    "",
    "<b>Results</b> <br>",
    "[NameFile.dbf>]",
    "",
    "</body>",
    "</html>",
};

// Both members are views. They stay valid because they refer to literals and constant arrays that
// live as long as the program.
struct Skeleton {
    std::string_view extension;
    std::span<const std::string_view> lines;
};

// The order counts: a path that contains several of the extensions gets its skeletons in this
// order, not in the order they have in the path.
const std::array<Skeleton, 4> kSkeletons{{
    {".sbx", kSpreadsheetSkeleton},
    {".sab", kRtfSkeleton},
    {".txs", kTextSkeleton},
    {".txh", kHtmlSkeleton},
}};

}  // namespace

std::string templateSkeleton(std::string_view path) {
    std::string text;
    for (const Skeleton& skeleton : kSkeletons) {
        // The loop goes on after a match, so "a.txs.sbx" yields the spreadsheet lines and then the
        // text lines. With no match the result stays empty.
        if (!containsAfterFirst(path, skeleton.extension)) continue;
        bool first = true;
        for (const std::string_view line : skeleton.lines) {
            // The line end is put before a line other than the skeleton's first, so no line end
            // follows the last line.
            if (!first) text += "\r\n";
            text += line;
            first = false;
        }
    }
    return text;
}

bool createTemplateFile(const std::filesystem::path& path) {
    // Binary mode keeps the "\r\n" of the text as it is; text mode on Windows would turn it into
    // "\r\r\n". Append mode leaves the contents of an existing file in place.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    const std::string text = templateSkeleton(path.string());
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffered bytes, and a failure there sets the stream's fail state. It
    // must therefore come before the check below, or a full disk could go unreported.
    out.close();
    return !out.fail();
}

}  // namespace lotrix
