/*
 * Checks how template bytes become groups, blocks and items, and which message a broken template
 * gives. The tests feed short texts to ParseTemplate and compare the result: blocks in template
 * order, items that point at their block by index, and the text before, between and after groups.
 * Errors arrive as ReportError exceptions; a helper turns them into strings, so accepted and
 * rejected templates can share one table. RTF and spreadsheet cases add the extra handling of
 * those formats, such as dropped paragraph marks and cuts at row borders.
 */
#include "lotrix/engine/core/template_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lotrix/engine/core/report_error.h"

namespace lotrix {
namespace {

using K = BlockKind;

// Returns the message of the first error, or the word accepted. An exception of another type
// passes through and fails the test.
std::string parseError(std::string_view bytes, TemplateKind kind = TemplateKind::Text) {
    try {
        ParseTemplate(bytes, kind);
    } catch (const ReportError& error) {
        return error.what();
    }
    return "accepted";
}

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// kinds, names and texts run in parallel: index i of all three describes block i.
struct BlockCase {
    const char* label;
    TemplateKind kind;
    std::string bytes;
    std::vector<K> kinds;
    std::vector<std::string> names;
    std::vector<std::string> texts;
};

TEST(TemplateParser, SplitsGroupsIntoBlocks) {
    // A header's text runs from its token to the next one, while a footer's text stands before its
    // own closing token. The detail block is named Detail for both spellings, Detal and Detail.
    // When a group has no inner tokens, the parser adds an empty detail block and gives the whole
    // body to the footer, so the body is written once and not per record.
    const std::vector<BlockCase> cases = {
        {"break level",
         TemplateKind::Text,
         "[<rep.dbf][<kpk][<Detal]row[Detal>]total[kpk>][rep.dbf>]",
         {K::GroupHeader, K::BreakHeader, K::Detail, K::BreakFooter, K::GroupFooter},
         {"rep.dbf", "kpk", "Detail", "kpk", "rep.dbf"},
         {"", "", "row", "total", ""}},
        {"two levels, texts between every token",
         TemplateKind::Text,
         "[<g]G[<a]A[<b]B[<Detail]D[Detail>]b[b>]a[a>]g[g>]",
         {K::GroupHeader, K::BreakHeader, K::BreakHeader, K::Detail, K::BreakFooter, K::BreakFooter,
          K::GroupFooter},
         {"g", "a", "b", "Detail", "b", "a", "g"},
         {"G", "A", "B", "D", "b", "a", "g"}},
        {"only its own tokens: the body is the footer",
         TemplateKind::Text,
         "[<rep.dbf] Name: [NAME] [rep.dbf>]",
         {K::GroupHeader, K::Detail, K::GroupFooter},
         {"rep.dbf", "Detail", "rep.dbf"},
         {"", "", " Name: [NAME] "}},
        {"tokens side by side give empty texts",
         TemplateKind::Text,
         "[<g]h[<Detal][Detal>][g>]",
         {K::GroupHeader, K::Detail, K::GroupFooter},
         {"g", "Detail", "g"},
         {"h", "", ""}},
        {"RTF codes inside the brackets",
         TemplateKind::Rtf,
         "{\\rtf1 [<{\\b rep.dbf}]h[<{\\i Detal}]d[Detal>]f[{\\b\\i rep.dbf}>]}",
         {K::GroupHeader, K::Detail, K::GroupFooter},
         {"rep.dbf", "Detail", "rep.dbf"},
         {"h", "d", "f"}},
        {"spreadsheet entities for the angle brackets",
         TemplateKind::SpreadsheetXml,
         "<?xml?>[&lt;NameFile]h[&lt;Detal]d[Detal&gt;]f[NameFile&gt;]",
         {K::GroupHeader, K::Detail, K::GroupFooter},
         {"NameFile", "Detail", "NameFile"},
         {"h", "d", "f"}},
        {"a group named like the detail block",
         TemplateKind::Text,
         "[<Detail.dbf][<Detal]d[Detal>][Detail.dbf>]",
         {K::GroupHeader, K::Detail, K::GroupFooter},
         {"Detail.dbf", "Detail", "Detail.dbf"},
         {"", "d", ""}},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.label);
        const ParsedTemplate parsed = ParseTemplate(c.bytes, c.kind);
        ASSERT_EQ(parsed.groups.size(), 1u);
        const auto& blocks = parsed.groups[0].blocks;
        // Fatal, since the loop below indexes the expected lists by block number.
        ASSERT_EQ(blocks.size(), c.kinds.size());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(blocks[i].kind, c.kinds[i]) << i;
            EXPECT_EQ(blocks[i].name, c.names[i]) << i;
            EXPECT_EQ(blocks[i].text, c.texts[i]) << i;
        }
    }
}

TEST(TemplateParser, KeepsTextAroundGroupsAndTokensAsWritten) {
    // Text before a group is stored with that group, so the tail is what follows the last one. A
    // bracket left open there is accepted.
    const ParsedTemplate parsed = ParseTemplate(
        "lead [<a][<Detal]x[Detal>][a>] mid [<b][<Detal]y[Detal>][b>] tail [x] [open", TemplateKind::Text);
    ASSERT_EQ(parsed.groups.size(), 2u);
    EXPECT_EQ(parsed.groups[0].leadingText, "lead ");
    EXPECT_EQ(parsed.groups[1].leadingText, " mid ");
    EXPECT_EQ(parsed.tailText, " tail [x] [open");
    EXPECT_EQ(parsed.groups[1].header().token, "[<b]");
    EXPECT_EQ(parsed.groups[1].blocks[1].token, "[<Detal]");
}

TEST(TemplateParser, TemplateWithoutGroupsIsAllTail) {
    const ParsedTemplate parsed = ParseTemplate("plain [x] text", TemplateKind::Text);
    EXPECT_TRUE(parsed.groups.empty());
    EXPECT_EQ(parsed.tailText, "plain [x] text");
}

TEST(TemplateParser, ReadsItemsWithFormatsAndAggregates) {
    struct ItemCase {
        TemplateKind kind;
        std::string markup;
        ItemKind itemKind;
        std::string name;
        std::string format;
    };
    // The format code belongs before the aggregate word. In [SUM:%10.2f:amount] the order is
    // reversed, so the item is plain and the code stays in its name as well as in format. Names go
    // to upper case in Windows-1251, Ukrainian letters included: byte B4 becomes A5. In RTF the
    // hex escapes are decoded and formatting inside the brackets is removed first.
    const std::vector<ItemCase> cases = {
        {TemplateKind::Text, "[name]", ItemKind::Plain, "NAME", ""},
        {TemplateKind::Text, "[%10.2f:amount]", ItemKind::Plain, "AMOUNT", "%10.2f"},
        {TemplateKind::Text, "[%10.2f:SUM:amount]", ItemKind::Sum, "AMOUNT", "%10.2f"},
        {TemplateKind::Text, "[SUM:%10.2f:amount]", ItemKind::Plain, "%10.2F:AMOUNT", "%10.2f"},
        {TemplateKind::Text, "[SUM:amount]", ItemKind::Sum, "AMOUNT", ""},
        {TemplateKind::Text, "[cnt:kpk]", ItemKind::Count, "KPK", ""},
        {TemplateKind::Text, "[%d:CNTR:x]", ItemKind::Counter, "X", "%d"},
        {TemplateKind::Text, "[suma-(pay*2)]", ItemKind::Plain, "SUMA-(PAY*2)", ""},
        {TemplateKind::Text, "[\xE3\xF0\xED.\xB3\xBF\xBA\xB4]", ItemKind::Plain,
         "\xC3\xD0\xCD.\xB2\xAF\xAA\xA5", ""},
        {TemplateKind::Rtf, "[\\'f1\\'f3\\'ec\\'ec\\'e0]", ItemKind::Plain, "\xD1\xD3\xCC\xCC\xC0", ""},
        {TemplateKind::Rtf, "[{\\b %.2f:}SUM:{\\i suma}]", ItemKind::Sum, "SUMA", "%.2f"},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.markup);
        // RTF input is refused unless it starts with the RTF signature.
        const std::string prefix = c.kind == TemplateKind::Rtf ? "{\\rtf1 " : "";
        const ParsedTemplate parsed =
            ParseTemplate(prefix + "[<g][<Detal]" + c.markup + "[Detal>][g>]", c.kind);
        const auto& items = parsed.groups[0].items;
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].kind, c.itemKind);
        EXPECT_EQ(items[0].name, c.name);
        EXPECT_EQ(items[0].format, c.format);
        // The markup keeps its brackets and RTF codes, unlike the cleaned name.
        EXPECT_EQ(items[0].markup, c.markup);
        // Block 0 is the group header, so the detail is block 1.
        EXPECT_EQ(items[0].blockIndex, 1);
        EXPECT_EQ(items[0].blockKind, BlockKind::Detail);
    }
}

TEST(TemplateParser, TitleItemsAndBreakKeys) {
    const ParsedTemplate parsed = ParseTemplate(
        "Title [name] [%5d:x] [<g][<kpk][<Detal]d[Detal>][SUM:s][kpk>][g>] [after]", TemplateKind::Text);
    const auto& items = parsed.groups[0].items;
    // Two title items, the break key and the sum; [after] lies in the tail and is not read as an
    // item.
    ASSERT_EQ(items.size(), 4u);
    // Title items take no formatting code.
    EXPECT_EQ(items[0].name, "NAME");
    EXPECT_EQ(items[1].name, "%5D:X");
    EXPECT_EQ(items[1].format, "");
    for (int i : {0, 1}) {
        EXPECT_EQ(items[i].blockIndex, -1);
        EXPECT_EQ(items[i].blockName, "Title");
    }
    // The footer's break key comes before its own items.
    EXPECT_EQ(items[2].kind, ItemKind::BreakKey);
    EXPECT_EQ(items[2].name, "KPK");
    // "@" stands for no value yet, before a record has been read.
    EXPECT_EQ(items[2].lastValue, "@");
    EXPECT_EQ(items[2].markup, "");
    // Blocks 0 to 3 are the group header, break header, detail and break footer.
    EXPECT_EQ(items[2].blockIndex, 3);
    EXPECT_EQ(items[3].kind, ItemKind::Sum);
    EXPECT_EQ(items[3].blockIndex, 3);
}

TEST(TemplateParser, AdaptsLeadingTextsOfDocuments) {
    const ParsedTemplate rtf = ParseTemplate(
        "{\\rtf1{\\f0\\fcharset0 Arial;}[<a][<Detal]x[Detal>][a>]{\\fcharset0}[<b][<Detal]y[Detal>][b>]}",
        TemplateKind::Rtf);
    // Charset 204 is the Cyrillic one, which fits Windows-1251 text. The change is made before the
    // first group and not before the second.
    EXPECT_EQ(rtf.groups[0].leadingText, "{\\rtf1{\\f0\\fcharset204 Arial;}");
    EXPECT_EQ(rtf.groups[1].leadingText, "{\\fcharset0}");

    const ParsedTemplate sheet = ParseTemplate(
        "<?xml?><Table ss:ExpandedRowCount=\"9\" x:FullRows=\"1\"><Row "
        "ss:Index=\"2\">[&lt;a][&lt;Detal]x[Detal&gt;]"
        "[a&gt;]<Row ss:Index=\"5\">[&lt;b][&lt;Detal]y[Detal&gt;][b&gt;]",
        TemplateKind::SpreadsheetXml);
    // The row count and row index are fixed numbers that stop fitting once detail rows repeat, so
    // both attributes are renamed to comment and keep their values. Here the second group's text
    // is changed too.
    EXPECT_EQ(sheet.groups[0].leadingText,
              "<?xml?><Table comment=\"9\" x:FullRows=\"1\"><Row comment=\"2\">");
    EXPECT_EQ(sheet.groups[1].leadingText, "<Row comment=\"5\">");
}

TEST(TemplateParser, DropsTheParagraphMarkAfterRtfTokens) {
    const ParsedTemplate parsed = ParseTemplate(
        "{\\rtf1 [<g] \\par H\\par [<Detal]\\par D [Detal>] \\par F \\par [g>]}", TemplateKind::Rtf);
    const auto& blocks = parsed.groups[0].blocks;
    // The space and paragraph mark right after the token go; the mark at the end of the text
    // stays.
    EXPECT_EQ(blocks[0].text, "H\\par ");
    EXPECT_EQ(blocks[1].text, "\\par D ");  // the mark at the very start stays
    EXPECT_EQ(blocks[2].text, "F \\par ");
}

TEST(TemplateParser, CutsSpreadsheetBlocksToWholeRows) {
    const ParsedTemplate parsed = ParseTemplate(
        "<?xml?>\n<T "
        "x:FullRows=\"1\">\n<Row><C>[&lt;g]</C></Row>\n<Row>H</Row>\n<Row><C>[&lt;Detal]</C></Row>\n"
        "<Row>D</Row>\n<Row><C>[Detal&gt;]</C></Row>\n<Row>F</Row>\n<Row><C>[g&gt;]</C></Row>\n</T>",
        TemplateKind::SpreadsheetXml);
    const auto& blocks = parsed.groups[0].blocks;
    // The rows that hold the Detal tokens are dropped, which leaves the detail with whole rows.
    // The rows of the group's own tokens are kept: the header starts with the rest of its token's
    // row, and the footer ends inside an open cell that the tail closes.
    EXPECT_EQ(blocks[0].text, "</C></Row>\n<Row>H</Row>");
    EXPECT_EQ(blocks[1].text, "<Row>D</Row>\n");
    EXPECT_EQ(blocks[2].text, "<Row>F</Row>\n<Row><C>");
    EXPECT_EQ(parsed.tailText, "</C></Row>\n</T>");
}

TEST(TemplateParser, ReportsTheFirstMarkupError) {
    struct ErrorCase {
        TemplateKind kind;
        std::string bytes;
        std::string message;
    };
    const std::string sixLevels =
        "[<g][<a1][<a2][<a3][<a4][<a5][<a6][<Detal]x[Detal>][a6>][a5>][a4>][a3>][a2>][a1>][g>]";
    // The first four bytes of the signature are enough to pass as RTF. A 21st group is refused at
    // its opening token and a 769th item is one too many, while 768 pass. Names match with case,
    // so [<g] and [G>] differ. A missing detail block is reported with the opening token of its
    // group, which tells the second group from the first.
    const std::vector<ErrorCase> cases = {
        {TemplateKind::Rtf, "{\\rt", "accepted"},
        {TemplateKind::Rtf, "rtf1 [x]", "Не соответствие формата файла"},
        {TemplateKind::SpreadsheetXml, "<xml/>", "Не соответствие формата файла"},
        {TemplateKind::Text, "[<g][a [b]", "Нарушение баланса квадратных скобок"},
        {TemplateKind::Text, repeated("[<g][<Detal]x[Detal>][g>]", 20) + "[<{h}]",
         "Превышено количество групп [<{h}]"},
        {TemplateKind::Text, sixLevels, "Превышено количество элементов группировок внутри группы [g>]"},
        {TemplateKind::Rtf, "{\\rtf1 [{\\b x}>]}", "Ошибка вложенности внутри группы [{\\b x}>]"},
        {TemplateKind::Text, "[<g][<Detal][<a]x[Detal>][a>][g>]", "Ошибка закрытия элемента Detail [Detal>]"},
        {TemplateKind::Text, "[<g][<a][Detal>][a>][g>]", "Ошибка закрытия элемента Detail [Detal>]"},
        {TemplateKind::Text, "[<g][<Detal]x", "Ошибка вложенности внутри групп "},
        {TemplateKind::Text, "[<g][<a][a>][g>]", "Отсутствует блок детализации в [<g]"},
        {TemplateKind::Text, "[<g][<Detal]x[Detal>][<Detal]y[Detal>][g>]",
         "Несоответствие типов элементов в [<g]"},
        {TemplateKind::Text, "[<g][<Detal]x[Detal>][<a]y[a>][g>]", "Несоответствие типов элементов в [<g]"},
        {TemplateKind::Text, "[<g][<a][<b][<Detal]x[Detal>][a>][b>][g>]",
         "Несоответствие наименований элементов"},
        {TemplateKind::Text, "[<g][<Detal]x[Detal>][G>]", "Несоответствие наименований элементов"},
        {TemplateKind::Text, "[<g][<Detal]x[Detal>][g>][<a][<b][b>][a>]",
         "Отсутствует блок детализации в [<a]"},
        {TemplateKind::Text, "[<g][<Detal]" + repeated("[x]", 769) + "[Detal>][g>]",
         "Превышено количество полей шаблона [x]"},
        {TemplateKind::Text, "[<g][<Detal]" + repeated("[x]", 768) + "[Detal>][g>]", "accepted"},
    };
    for (const ErrorCase& c : cases) {
        // Shortens the trace, since the longest cases run to more than two thousand characters.
        SCOPED_TRACE(c.bytes.substr(0, 60));
        EXPECT_EQ(parseError(c.bytes, c.kind), c.message);
    }
}

TEST(TemplateParser, ErrorMessagesShowTemplateBytesAsText) {
    // F0 E5 EF are the Windows-1251 bytes of реп, and the message carries them as UTF-8.
    EXPECT_EQ(parseError("[<\xF0\xE5\xEF][<a][a>][\xF0\xE5\xEF>]"), "Отсутствует блок детализации в [<реп]");
}

}  // namespace
}  // namespace lotrix
