// The RTF writer's bytes, operation by operation, worked out from the control words it must give.
#include "platform/office/rtf_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "platform/office/office_error.h"
#include "platform/text/codepage.h"
#include "support/temp_dir.h"

namespace pelt::office {
namespace {

namespace fs = std::filesystem;
using Steps = std::function<void(CRtfFile&)>;

// The side order bottom, top, left, right is part of the expected bytes of the fixed headers.
// SetupColumns writes top, left, right, bottom, so this constant doesn't fit its output.
const std::string kB = "\\clbrdrb\\brdrs\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrr\\brdrs";
// What CloseFile appends when no paragraph is open; added() cuts it off both documents it
// compares.
const std::string kClose = "\r\n\\par}\r\n";

// GoogleTest builds a new fixture for each test, so each has its own folder. Within one test every
// document() call uses the same doc.rtf, so a later run relies on the writer replacing the earlier
// file.
class RtfWriter : public ::testing::Test {
protected:
    // The decoded document after `steps` and CloseFile.
    std::string document(const Steps& steps) {
        const fs::path path = dir_ / "doc.rtf";
        {
            CRtfFile rtf(path, true);
            steps(rtf);
            rtf.CloseFile();
        }
        // The file holds Windows-1251 bytes; decoding them lets the tests compare with ordinary
        // Cyrillic literals.
        return text::fromCp1251(test::readBytes(path));
    }
    // What `op` adds to the document after `setup`.
    std::string added(const Steps& setup, const Steps& op) {
        // The set-up runs twice in separate writers, once alone and once followed by the
        // operation, and the difference is the operation's output. The set-up must therefore write
        // the same bytes both times. It also must not leave a paragraph open: CloseFile would end
        // it with an extra \par} that stays in the head and breaks the prefix check.
        const std::string before = document(setup);
        const std::string after = document([&](CRtfFile& rtf) {
            setup(rtf);
            op(rtf);
        });
        const std::string head = before.substr(0, before.size() - kClose.size());
        EXPECT_TRUE(after.starts_with(head));
        EXPECT_TRUE(after.ends_with(kClose));
        return after.substr(head.size(), after.size() - head.size() - kClose.size());
    }
    // For operations that need no set-up: the writer is as its constructor left it, with no fonts
    // and a page of zero size.
    std::string added(const Steps& op) {
        return added([](CRtfFile&) {}, op);
    }
    // Gives the writer its six fonts, code page and page sizes. Without it SetFont writes no \f
    // word and the header has \ansicpg0 and zero measures.
    static void fonts(CRtfFile& rtf) { rtf.DefaultInit(false); }

    test::TempDir dir_;
};

// The texts of the cells of a fixed header, in order.
std::vector<std::string> cellTexts(const std::string& rtf) {
    // The text group stops at the first backslash, so a cell whose text holds a control word or an
    // escape is skipped. The blank after \intbl is required too, which keeps out the rows of
    // WriteRow, where a brace follows.
    static const std::regex cell(R"(\\intbl ([^\\]*)(\\qc)?(\\fs15)?\\cell)");
    std::vector<std::string> texts;
    for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), cell); it != std::sregex_iterator(); ++it)
        texts.push_back((*it)[1]);
    return texts;
}

std::vector<int> cellEdges(const std::string& rtf) {
    // Edges of all rows are gathered into one list, so a header of two rows with the same columns
    // gives its edges twice.
    static const std::regex cellx(R"(\\cellx(\d+))");
    std::vector<int> edges;
    for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), cellx); it != std::sregex_iterator(); ++it)
        edges.push_back(std::stoi((*it)[1]));
    return edges;
}

TEST(RtfConversions, TwipsTruncateNeverRoundUp) {
    // A centimetre is 1440/2.54, about 566.93 twips, and the fraction is dropped: 1.4 cm is 793.7
    // and gives 793. The cut is towards zero, so -1 gives -566 and not -567.
    const std::pair<double, int> cm[] = {{0.5, 283},  {0.9, 510},  {1, 566},    {1.2, 680},  {1.4, 793},
                                         {1.5, 850},  {2, 1133},   {2.5, 1417}, {3, 1700},   {4, 2267},
                                         {5, 2834},   {5.5, 3118}, {6, 3401},   {21, 11905}, {29.7, 16837},
                                         {42, 23811}, {0, 0},      {-1, -566}};
    for (const auto& [value, twips] : cm) EXPECT_EQ(CRtfFile::Twips(value), twips) << value;
    EXPECT_EQ(CRtfFile::InchTwips(1.5), 2160);
    EXPECT_EQ(CRtfFile::InchTwips(0.333), 479);
}

TEST(RtfConversions, CodesBecomeTheirControlWords) {
    const std::pair<int, const char*> align[] = {{1, "\\ql"}, {2, "\\qr"}, {3, "\\qc"}, {4, "\\qj"},
                                                 {0, ""},     {5, ""},     {-1, ""}};
    for (const auto& [code, word] : align) EXPECT_EQ(CRtfFile::AlignConvert(code), word) << code;
    // Each digit stands for one control word and the words follow one another in the order of the
    // digits. Other characters are skipped, as the next check shows with "1x2 " giving just bold
    // and italic.
    EXPECT_EQ(CRtfFile::StyleConvert("0123456789"), "\\plain\\b\\i\\strike\\ul\\ulw\\uld\\uldb\\super\\sub");
    EXPECT_EQ(CRtfFile::StyleConvert("1x2 "), "\\b\\i");
    EXPECT_EQ(CRtfFile::StyleConvert(""), "");
    // Unlike the alignment codes, where an unknown number gives an empty string, an unknown family
    // still yields a word, nil.
    const std::pair<int, const char*> family[] = {{1, "roman"}, {2, "decor"},  {3, "tech"}, {4, "script"},
                                                  {5, "swiss"}, {6, "modern"}, {0, "nil"},  {7, "nil"}};
    for (const auto& [code, word] : family) EXPECT_EQ(CRtfFile::GroupName(code), word) << code;
}

TEST(RtfConversions, ConvertEscapesOnlyWhatRtfReserves) {
    // The blank after \rquote and \tab ends the control word; without it the letters that follow
    // would be read as part of its name. Bracketed placeholders, percent formats and line ends
    // pass through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"{a}\\b", "\\{a\\}\\\\b"},
        {"п'ять", "п\\rquote ять"},
        {"a\tb", "a\\tab b"},
        {"[<rep.dbf] [%10.2f:suma] ~x~ <>:", "[<rep.dbf] [%10.2f:suma] ~x~ <>:"},
        {"№ Рядок\r\n", "№ Рядок\r\n"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(CRtfFile::Convert(text), escaped) << text;
}

TEST_F(RtfWriter, TextLeavesAsSingleByteWindows1251) {
    const fs::path path = dir_ / "doc.rtf";
    {
        CRtfFile rtf(path, true);
        rtf.WriteString("№ Ає'");
        rtf.CloseFile();
    }
    // Compares the raw bytes, not the decoded text: №, А and є take one byte each, B9, C0 and BA.
    // WriteString escapes the apostrophe and adds the line end itself.
    EXPECT_EQ(test::readBytes(path), "\xB9 \xC0\xBA\\rquote \r\n" + kClose);
    CRtfFile hex(dir_ / "hex.rtf", true);
    EXPECT_EQ(hex.Dec2Hex(0), "00");
    EXPECT_EQ(hex.Dec2Hex(171), "AB");
    EXPECT_EQ(hex.Dec2Hex(255), "FF");
}

TEST_F(RtfWriter, ACharacterTheCodePageLacksFailsNamingTheFileAndLeavesNoFile) {
    const fs::path path = dir_ / "doc.rtf";
    try {
        CRtfFile rtf(path, true);
        rtf.WriteHeader();
        // The check mark has no byte in Windows-1251, so this call must throw. By then the header
        // has already been written, which makes the later check that no file remains meaningful.
        rtf.WriteString("Сума ✓");
        FAIL() << "no error";
    } catch (const OfficeError& e) {
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("✓"), std::string::npos) << e.what();
    }
    // Stands after the try block because unwinding has destroyed the writer by then. FAIL returns
    // from the test, so this line is reached only through the catch.
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(RtfWriter, HeaderWithTheDefaultFontsAndPage) {
    // The page numbers are truncated centimetres: 29.7 gives 16837, 21 gives 11905 and the 0.5
    // margins give 283.
    EXPECT_EQ(added(fonts, [](CRtfFile& rtf) { rtf.WriteHeader(); }),
              "{\\rtf1\\ansi\\ansicpg1251\\deflang1049\r\n"
              "{\\fonttbl{\r\n"
              "\\f1\\froman Times New Roman Cyr;\r\n"
              "\\f2\\fmodern Courier New;\r\n"
              "\\f3\\froman Arial Cyr;\r\n"
              "\\f4\\froman Tahoma;\r\n"
              "\\f5\\froman Verdana;\r\n"
              "\\f6\\froman Symbol;\r\n"
              "}}\r\n"
              "{\\*\\pnseclvl1}\r\n"
              "\\paperw16837\\paperh11905\\margl283\\margr283\\margt283\\margb283\\landscape\r\n");
    // With no set-up the font table and the \pnseclvl1 group are left out altogether, while the
    // page line is still written with zeros.
    EXPECT_EQ(
        added([](CRtfFile& rtf) { rtf.WriteHeader(); }),
        "{\\rtf1\\ansi\\ansicpg0\\deflang1049\r\n\\paperw0\\paperh0\\margl0\\margr0\\margt0\\margb0\r\n");
}

TEST_F(RtfWriter, EachSetUpGivesItsPageLine) {
    // The last case shows the parameter order of PageSetup: height 100 comes before width 200,
    // then the left, right, top and bottom margins in twips, and false leaves out \landscape.
    const std::pair<Steps, const char*> cases[] = {
        {[](CRtfFile& r) { r.DefaultInit(true); },
         "\\paperw16837\\paperh11905\\margl680\\margr283\\margt566\\margb566\\landscape"},
        {[](CRtfFile& r) { r.DefaultInit_1(); },
         "\\paperw16837\\paperh11905\\margl1417\\margr1417\\margt850\\margb850\\landscape"},
        {[](CRtfFile& r) { r.DefaultInit1(); },
         "\\paperw11905\\paperh16837\\margl283\\margr283\\margt283\\margb283"},
        {[](CRtfFile& r) { r.DefaultInit2(); },
         "\\paperw16837\\paperh11905\\margl1417\\margr1417\\margt850\\margb850\\landscape"},
        {[](CRtfFile& r) { r.DefaultInit2a(); },
         "\\paperw16837\\paperh11905\\margl566\\margr566\\margt566\\margb566\\landscape"},
        {[](CRtfFile& r) { r.DefaultInit3(); },
         "\\paperw23811\\paperh16837\\margl283\\margr283\\margt283\\margb283\\landscape"},
        {[](CRtfFile& r) { r.PageA4(); },
         "\\paperw11905\\paperh16837\\margl283\\margr283\\margt283\\margb283"},
        {[](CRtfFile& r) { r.PageSetup(100, 200, 1, 2, 3, 4, false); },
         "\\paperw200\\paperh100\\margl1\\margr2\\margt3\\margb4"},
    };
    for (const auto& [setUp, page] : cases) {
        const std::string header = added(setUp, [](CRtfFile& rtf) { rtf.WriteHeader(); });
        // The page line is the last thing WriteHeader writes, so comparing the end is enough and
        // the fonts of the different set-ups don't matter.
        EXPECT_TRUE(header.ends_with(std::string(page) + "\r\n")) << header;
    }
    // A page set-up after the header leaves the document as written.
    EXPECT_EQ(document([](CRtfFile& r) {
                  r.DefaultInit(false);
                  r.WriteHeader();
                  r.PageA3LandScape();
              }),
              document([](CRtfFile& r) {
                  r.DefaultInit(false);
                  r.WriteHeader();
              }));
}

TEST_F(RtfWriter, ParagraphsOpenTheirOwnGroup) {
    // WriteParagraph takes its indents in centimetres, first line before left: 1.2 and 0.5 become
    // \fi680 and \li283. BeginParagraph takes twips, so its 10 comes out as \fi10. An indent of
    // zero writes no word.
    const std::pair<Steps, const char*> cases[] = {
        {[](CRtfFile& r) { r.WriteParagraph("[title]", 3, "1", 0, 0, 1, 26); },
         "\r\n{\\qc\r\n\r\n\\b\r\n\\f1\r\n\\fs26\r\n[title]\r\n\\par }\r\n"},
        {[](CRtfFile& r) { r.WriteParagraph("{x}", 1, "0", 1.2, 0.5, 2, 20); },
         "\r\n{\\ql\\fi680\\li283\r\n\r\n\\plain\r\n\\f2\r\n\\fs20\r\n\\{x\\}\r\n\\par }\r\n"},
        // Negative indents take the writer's default of 0; an unknown alignment writes no word.
        {[](CRtfFile& r) { r.WriteParagraph("x", 7, "0", -1, -2, 1, 20); },
         "\r\n{\r\n\r\n\\plain\r\n\\f1\r\n\\fs20\r\nx\r\n\\par }\r\n"},
        // Everything negative or empty falls back to what the last paragraph left.
        {[](CRtfFile& r) {
             r.WriteParagraph("a", 3, "1", 0, 0, 2, 26);
             // Alignment 3, style 1, font 2 and size 26 are all remembered from the paragraph
             // before, so both paragraphs differ in their text alone.
             r.WriteParagraph("b", -1, "", -1, -1, -1, -1);
         },
         "\r\n{\\qc\r\n\r\n\\b\r\n\\f2\r\n\\fs26\r\na\r\n\\par }\r\n"
         "\r\n{\\qc\r\n\r\n\\b\r\n\\f2\r\n\\fs26\r\nb\r\n\\par }\r\n"},
        // A second paragraph closes the first.
        {[](CRtfFile& r) {
             r.BeginParagraph(0, 0, 1);
             r.BeginParagraph(10, 0, 2);
             r.EndParagraph();
             // No paragraph is open any more, as the second BeginParagraph ended the first one, so
             // this call writes nothing and the expected bytes hold two closing groups, not three.
             r.EndParagraph();
         },
         "\r\n{\\ql\r\n\\par }\r\n\r\n{\\qr\\fi10\r\n\\par }\r\n"},
        {[](CRtfFile& r) {
             r.WriteLine("a'");
             r.NewLine();
             r.NewPage();
             // The tag text is escaped like any other text: the brace comes out as \{ and opens no
             // group.
             r.WriteTag("{");
         },
         "a\\rquote \\line\r\n\\line\r\n\\page\r\n\\{\r\n"},
    };
    // Each case starts with a new writer, so the remembered paragraph values don't pass from one
    // case to the next.
    for (const auto& [steps, bytes] : cases) EXPECT_EQ(added(fonts, steps), bytes);
}

TEST_F(RtfWriter, AFontPastTheFontCountKeepsTheCurrentFont) {
    EXPECT_EQ(added(
                  [](CRtfFile& r) {
                      r.DefaultInit(false);
                      r.SetFont(2, 20, "0");
                  },
                  [&](CRtfFile& r) {
                      // DefaultInit(false) sets up six fonts, so 9 is out of range: the \f word is
                      // left out and font 2 stays current. Size and style are taken all the same,
                      // 12 giving \b\i.
                      r.SetFont(9, 18, "12");
                      EXPECT_EQ(r.m_nfont, 2);
                      EXPECT_EQ(r.m_nsize, 18);
                      EXPECT_EQ(r.m_cstyle, "12");
                  }),
              "\r\n\\b\\i\r\n\\fs18\r\n");
    // Without a font table even font 1 is past the count; an empty style gives an empty line.
    EXPECT_EQ(added([](CRtfFile& r) { r.SetFont(1, 20, ""); }), "\r\n\r\n\\fs20\r\n");
}

TEST_F(RtfWriter, SpecialParagraphsSwitchToTheSymbolFont) {
    // A tilde opens and closes a span in font 6, the Symbol entry of the default table. Inside it
    // an @ switches to a subscript in the paragraph's own font, with \sub added to the style. The
    // closing tilde adds \plain instead, which ends the subscript for the text after it. A text
    // with no tilde gives one ordinary run.
    const std::pair<const char*, const char*> cases[] = {
        {"a~b@c~d",
         "\r\n{\\ql\r\n\r\n\\plain\r\n\\f1\r\n\\fs20\r\na\r\n"
         "\r\n\\plain\r\n\\f6\r\n\\fs20\r\nb\r\n"
         "\r\n\\plain\\sub\r\n\\f1\r\n\\fs20\r\nc\r\n"
         "\r\n\\plain\\plain\r\n\\f1\r\n\\fs20\r\nd\r\n\\par }\r\n"},
        // The last span runs to the end of the text without its closing tilde.
        {"x~y",
         "\r\n{\\ql\r\n\r\n\\plain\r\n\\f1\r\n\\fs20\r\nx\r\n"
         "\r\n\\plain\r\n\\f6\r\n\\fs20\r\ny\r\n"
         "\r\n\\plain\\plain\r\n\\f1\r\n\\fs20\r\n\r\n\\par }\r\n"},
        {"plain", "\r\n{\\ql\r\n\r\n\\plain\r\n\\f1\r\n\\fs20\r\nplain\r\n\\par }\r\n"},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(
            added(fonts, [&text = text](CRtfFile& r) { r.WriteSpecParagraph(text, 1, "0", 0, 0, 1, 20); }),
            bytes)
            << text;
}

// Shared table set-up, whose order matters. The alignment is set before SetupColumns is called,
// which copies it to every column, and the count comes before the widths because they are stored
// by index. The widths are 510 and 3118 twips.
void twoColumns(CRtfFile& r) {
    r.DefaultInit(false);
    r.SetFont(1, 16, "0");
    r.SetAlignment(3);
    r.BeginTable();
    r.SetColumnsCount(2);
    r.m_artblwidths[0] = CRtfFile::Twips(0.9);
    r.m_artblwidths[1] = CRtfFile::Twips(5.5);
}

TEST_F(RtfWriter, ColumnSetUpsWriteTheRowDefinition) {
    // Each \cellx is a right edge, so widths add up: 510, then 510+3118=3628. The left offset goes
    // into \trleft alone and doesn't shift the edges. The second case has neither borders nor
    // \trleft.
    const std::pair<Steps, std::string> cases[] = {
        {[](CRtfFile& r) { r.SetupColumns(5); },
         "\r\n\\trowd\r\n\\trleft5\r\n"
         "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\r\n\\cellx510\r\n"
         "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\r\n\\cellx3628\r\n\r\n"},
        {[](CRtfFile& r) { r.SetupColumns2(0); }, "\r\n\\trowd\r\n\\cellx510\r\n\\cellx3628\r\n\r\n"},
        // Always four columns, bottom borders under the second and fourth.
        {[](CRtfFile& r) {
             // The shared set-up made two columns, and SetupColumns1 needs four widths, so the
             // list is lengthened by hand. The further edges are 3628+1133=4761 and
             // 4761+3401=8162.
             r.m_artblwidths.resize(4);
             r.m_artblwidths[2] = 1133;
             r.m_artblwidths[3] = 3401;
             r.SetupColumns1(4);
         },
         "\r\n\\trowd\r\n\\trleft4\r\n\\cellx510\r\n\\clbrdrb\\brdrs\r\n\\cellx3628\r\n\\cellx4761\r\n"
         "\\clbrdrb\\brdrs\r\n\\cellx8162\r\n\r\n"},
    };
    for (const auto& [steps, bytes] : cases) EXPECT_EQ(added(twoColumns, steps), bytes);
}

TEST_F(RtfWriter, RowsWriteTheirValuesAsTheyStand) {
    const auto setUp = [](CRtfFile& r) {
        twoColumns(r);
        r.SetupColumns(5);
        // SetupColumns fills the column alignments from the current one, so a single column can be
        // changed only after that call; an earlier change would be overwritten.
        EXPECT_EQ(r.m_artblalign, (std::vector<int>{3, 3}));
        r.m_artblalign[1] = 1;
    };
    // Values go out unescaped, so the apostrophe and the braces of the second case reach the file
    // as they are, unlike text given to WriteParagraph. A caller that needs escaping has to do it
    // before filling the values. The \qc at the start of the row is the current alignment, and the
    // one before each \cell belongs to the column.
    const std::pair<std::array<std::string, 2>, const char*> cases[] = {
        {{"[num]", "[cname]"},
         "\r\n\\intbl{\\plain\\f1\\fs16\\qc\r\n[num]}{\\qc\\li30\\ri30\\cell}{[cname]}{"
         "\\ql\\li30\\ri30\\cell}{\\row}\r\n"},
        {{"п'ять", "{x}"},
         "\r\n\\intbl{\\plain\\f1\\fs16\\qc\r\nп'ять}{\\qc\\li30\\ri30\\cell}{{x}}{\\ql\\li30\\ri30\\cell}{"
         "\\row}\r\n"},
    };
    for (const auto& [values, bytes] : cases) {
        EXPECT_EQ(added(setUp,
                        [&values = values](CRtfFile& r) {
                            r.m_artblvalues = {values[0], values[1]};
                            r.WriteRow();
                        }),
                  bytes);
    }
    EXPECT_EQ(
        added(setUp,
              [](CRtfFile& r) {
                  // An unknown alignment drops only its own word: the cell is still closed, so the
                  // row keeps its two cells. No values are assigned here, and both come out empty.
                  r.m_artblalign[1] = 9;
                  r.WriteRow();
              }),
        "\r\n\\intbl{\\plain\\f1\\fs16\\qc\r\n}{\\qc\\li30\\ri30\\cell}{}{\\li30\\ri30\\cell}{\\row}\r\n");
}

TEST_F(RtfWriter, AClosedTableTakesNoMoreRows) {
    EXPECT_EQ(added(
                  [](CRtfFile& r) {
                      twoColumns(r);
                      r.SetupColumns(0);
                  },
                  [](CRtfFile& r) {
                      r.EndTable();
                      // EndTable resets the count to zero. The row and the second EndTable that
                      // follow then write nothing, and a single \pard} remains.
                      EXPECT_EQ(r.m_ncolumnscount, 0);
                      r.WriteRow();
                      r.EndTable();
                  }),
              "\r\n\\pard}\r\n");
}

TEST_F(RtfWriter, CloseEndsAnOpenParagraphAndASecondCloseWritesNothing) {
    const fs::path path = dir_ / "doc.rtf";
    CRtfFile rtf(path, true);
    rtf.BeginParagraph(0, 0, 3);
    rtf.CloseFile();
    // The first \par} ends the open paragraph and the second ends the document. CloseFile writes
    // the paragraph end without the blank that EndParagraph puts before the brace.
    const std::string closed = "\r\n{\\qc\r\n\\par}\r\n\r\n\\par}\r\n";
    EXPECT_EQ(test::readBytes(path), closed);
    EXPECT_FALSE(rtf.m_bopened);
    // Writing to a closed file is dropped silently: no error is raised and the bytes on disk stay
    // as they were.
    rtf.WriteString("late");
    rtf.CloseFile();
    EXPECT_EQ(test::readBytes(path), closed);
}

TEST_F(RtfWriter, AFolderThatCannotBeWrittenFailsTheCloseNamingTheFile) {
    fs::create_directory(dir_ / "sab");
    const fs::path path = dir_ / "sab" / "t.sab";
    CRtfFile rtf(path, true);
    rtf.WriteHeader();
    // The folder goes after the header was accepted, so the failure has to surface in CloseFile
    // and must name the path.
    fs::remove_all(dir_ / "sab");
    try {
        rtf.CloseFile();
        FAIL() << "no error";
    } catch (const OfficeError& e) {
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    }
    // Where the folder doesn't exist from the start, the constructor itself throws.
    EXPECT_THROW(CRtfFile(dir_ / "missing" / "t.sab", true), OfficeError);
}

TEST_F(RtfWriter, ANameThatCannotBeFreedGivesTheNextNumberedName) {
    struct Case {
        const char* given;
        std::vector<std::string> locked;
        const char* taken;
    };
    // The number goes in front of the extension, which is recognised in any letter case and
    // rewritten as .RTF. Another extension stays part of the name: workzvit1.sab becomes
    // workzvit1.sab[1].RTF. The numbers are tried in turn from 1.
    const Case cases[] = {
        {"report.rtf", {}, "report.rtf"},
        {"report.rtf", {"report.rtf"}, "report[1].RTF"},
        {"report.rtf", {"report.rtf", "report[1].RTF"}, "report[2].RTF"},
        {"Report.RtF", {"Report.RtF"}, "Report[1].RTF"},
        {"workzvit1.sab", {"workzvit1.sab"}, "workzvit1.sab[1].RTF"},
    };
    for (const Case& c : cases) {
        // The writer calls this to free a name before using it, and false makes it go on to the
        // next number. Names not listed are really removed if present.
        const auto locked = [&](const fs::path& file) {
            for (const std::string& name : c.locked)
                if (file == dir_ / name) return false;
            return removeFileIfPresent(file);
        };
        CRtfFile rtf(dir_ / c.given, true, locked);
        EXPECT_EQ(rtf.m_cfilename, dir_ / c.taken) << c.given;
        rtf.CloseFile();
        EXPECT_TRUE(fs::exists(dir_ / c.taken));
        fs::remove(dir_ / c.taken);
    }
    // None can be freed: the hundredth is used.
    CRtfFile rtf(dir_ / "a.rtf", true, [](const fs::path&) { return false; });
    EXPECT_EQ(rtf.m_cfilename, dir_ / "a[100].RTF");
}

TEST_F(RtfWriter, AnExistingFileIsReplacedUnderItsName) {
    // document() writes to the same doc.rtf, so this puts an old file in its way; the result must
    // contain none of the old text.
    test::writeBytes(dir_ / "doc.rtf", "old template");
    EXPECT_EQ(document([](CRtfFile& r) { r.WriteString("x"); }), "x\r\n" + kClose);
}

TEST_F(RtfWriter, LabourSheetHeaderGoldenBytes) {
    // One pair of columns, labelled from F8. In the first row the pair is merged under its label,
    // and the second row splits it into план and звіт. The first three columns are merged
    // downwards instead, so their cells in the second row are empty. Each half of a pair is 793
    // twips wide: 4308, 5101, 5894.
    EXPECT_EQ(added(fonts, [](CRtfFile& r) { r.WorkZvitHead(1, 8, false, false); }),
              "{\\ansi\\ansicpg1251\\deflang1049\\trowd\\f18" + kB + "\\clvmgf\\cellx510" + kB +
                  "\\clvmgf\\cellx3628" + kB + "\\clvmgf\\cellx4308" + kB + "\\clmgf\\cellx5101" + kB +
                  "\\clmrg\\cellx5894"
                  "\\pard\\fs18\\intbl №№\\qc\\cell\\pard\\intbl Найменування показників\\qc\\cell"
                  "\\pard\\intbl один. виміру\\qc\\cell\\pard\\intbl [F8]\\qc\\cell\\pard\\intbl \\qc\\cell"
                  "\\row\\trowd" +
                  kB + "\\clvmrg\\cellx510" + kB + "\\clvmrg\\cellx3628" + kB + "\\clvmrg\\cellx4308" + kB +
                  "\\cellx5101" + kB +
                  "\\cellx5894"
                  "\\pard\\fs18\\intbl \\qc\\cell\\pard\\intbl \\qc\\cell\\pard\\intbl \\qc\\cell"
                  "\\pard\\intbl план\\qc\\cell\\pard\\intbl звіт\\qc\\cell"
                  "\\row\\trowd\\row\\trowd\\row}\r\n");
}

TEST_F(RtfWriter, LabourSheetHeaderLabelsAndEdges) {
    struct Case {
        bool total, last;
        std::vector<std::string> heads;
    };
    // Both flags are needed to turn the last label into the total; either one alone leaves F10 in
    // place. The blank at the end of the total's label belongs to the expected text.
    const Case cases[] = {
        {false, false, {"[F8]", "", "[F9]", "", "[F10]", ""}},
        {true, false, {"[F8]", "", "[F9]", "", "[F10]", ""}},
        {false, true, {"[F8]", "", "[F9]", "", "[F10]", ""}},
        {true, true, {"[F8]", "", "[F9]", "", "Всього ", ""}},
    };
    for (const Case& c : cases) {
        const std::string head = added(fonts, [&](CRtfFile& r) { r.WorkZvitHead(3, 8, c.total, c.last); });
        std::vector<std::string> texts = cellTexts(head);
        // Two rows of three fixed columns and three pairs make 2*(3+6)=18 cells. This has to be an
        // ASSERT because the ranges below reach as far as the thirteenth text and would run past a
        // shorter list.
        ASSERT_EQ(texts.size(), 18u);
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 3, texts.begin() + 9), c.heads);
        // Texts 9 to 11 are the empty second-row cells of the three merged columns, so the
        // sub-headings start at 12.
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 12, texts.end()),
                  (std::vector<std::string>{"план", "звіт", "план", "звіт", "план", "звіт"}));
        const std::vector<int> row = {510, 3628, 4308, 5101, 5894, 6687, 7480, 8273, 9066};
        std::vector<int> both = row;
        both.insert(both.end(), row.begin(), row.end());
        EXPECT_EQ(cellEdges(head), both);
    }
}

TEST_F(RtfWriter, LabourSummaryHeaderGoldenBytes) {
    std::string want = "{\\ansi\\ansicpg1251\\deflang1049\\trowd\r\n" + kB + "\\clvmgf\\cellx510\r\n" + kB +
                       "\\clvmgf\\cellx3628\r\n";
    const int edges[] = {4421, 5214, 6007, 6800, 7593, 8386, 9179, 9972, 10765, 11558};
    // The ten edges are five pairs, 793 twips apart starting from 3628. An even index opens a
    // merged pair and an odd one continues it. The continued cell still needs its own \cell, which
    // is why an empty text follows each label below.
    for (int i = 0; i < 10; ++i)
        want += kB + (i % 2 == 0 ? "\\clmgf" : "\\clmrg") + "\\cellx" + std::to_string(edges[i]) + "\r\n";
    for (const char* t : {"№№", "Найменування показників", "Cума шахт", "", "Апарат управління", "",
                          "Збагачення", "", "Інші галузі", "", "Всього по ДП", ""})
        want += std::string("\\pard\\fs18\\intbl ") + t + "\\qc\\cell\r\n";
    want += "\\row\\trowd\r\n" + kB + "\\clvmrg\\cellx510\r\n" + kB + "\\clvmrg\\cellx3628\r\n";
    for (const int edge : edges) want += kB + "\\cellx" + std::to_string(edge) + "\r\n";
    for (const char* t :
         {"", "", "план", "звіт", "план", "звіт", "план", "звіт", "план", "звіт", "план", "звіт"})
        want += std::string("\\pard\\fs18\\intbl ") + t + "\\qc\\cell\r\n";
    want += "\\row\\trowd\\row}\r\n";
    EXPECT_EQ(added(fonts, [](CRtfFile& r) { r.WorkZvitHead1(); }), want);
    // The Latin capital C of "Cума".
    EXPECT_NE(want.find("intbl Cума"), std::string::npos);
}

TEST_F(RtfWriter, FactorAnalysisHeaderGoldenBytes) {
    // Six columns of 680 twips follow a first column of 2267, so the edges run from 2947 to 6347.
    // The first of the six opens the merge and the other five continue it.
    std::string want = "{\\trowd\\qc\\f18\\clvmgf" + kB + "\\cellx2267\\qc\\clmgf" + kB + "\\cellx2947";
    for (const int edge : {3627, 4307, 4987, 5667, 6347})
        want += "\\qc" + kB + "\\clmrg\\cellx" + std::to_string(edge);
    want += "\\pard\\fs18\\intbl Підзвітна організація\\qc\\cell";
    // The month name is repeated in all six merged cells, not just in the first.
    for (int i = 0; i < 6; ++i) want += "\\pard\\intbl Липень\\qc\\cell";
    want += "\\row\\trowd\\qc\\clvmrg" + kB + "\\cellx2267";
    for (const int edge : {2947, 3627, 4307, 4987, 5667, 6347})
        want += "\\qc" + kB + "\\cellx" + std::to_string(edge);
    want +=
        "\\pard\\fs18\\intbl \\qc\\cell\\pard\\intbl 2010 Факт\\qc\\cell\\pard\\intbl 2011 План\\qc\\cell"
        "\\pard\\intbl 2011 Факт\\qc\\cell\\pard\\intbl %\\qc\\cell\\pard\\intbl Факт - План\\qc\\cell"
        "\\pard\\intbl Факт - пр. план\\qc\\cell\\row\\trowd\\row\\trowd\\row}\r\n";
    // The arguments are the year, the last month and the first month. Year 2011 gives 2010 for the
    // earlier fact column, and 7 gives Липень. No font set-up is needed, as the bytes are the same
    // for a new writer.
    EXPECT_EQ(added([](CRtfFile& r) { r.FactAnalizeHead(2011, 7, 7); }), want);
}

TEST_F(RtfWriter, FactorAnalysisHeadsAtMostThreeMonths) {
    struct Case {
        int last, first;
        std::vector<std::string> months;
    };
    // Months run from first to last but stop after three, so 1 to 5 heads January to March. A
    // first month later than the last gives no month columns at all.
    const Case cases[] = {
        {12, 10, {"Жовтень", "Листопад", "Грудень"}},
        {8, 7, {"Липень", "Серпень"}},
        {5, 1, {"Січень", "Лютий", "Березень"}},
        {3, 4, {}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> texts =
            cellTexts(added([&](CRtfFile& r) { r.FactAnalizeHead(2011, c.last, c.first); }));
        std::vector<std::string> heads;
        // Text 0 is the heading of the first column, and each month repeats its name six times,
        // hence the step. The scan stops at the empty first cell of the second row: with two
        // months that is text 13. The break limits the list should that stop not be met.
        for (std::size_t i = 1; i < texts.size() && texts[i] != ""; i += 6) {
            heads.push_back(texts[i]);
            if (heads.size() > 3) break;
        }
        EXPECT_EQ(heads, c.months) << c.first;
        // Each of the two rows has one leading cell and six per month, so three months give 38
        // texts and none gives 2.
        EXPECT_EQ(texts.size(), 2 + 12 * c.months.size()) << c.first;
    }
}

TEST_F(RtfWriter, LedgerPageHeaderGoldenBytes) {
    const std::string header = added(fonts, [](CRtfFile& r) { r.WriteHeader_kniga(4, 2, 7, 0); });
    // From the font table onwards the ledger header must equal the ordinary one, so that part is
    // taken from WriteHeader and only the beginning is spelled out.
    const std::string tail = added(fonts, [](CRtfFile& r) { r.WriteHeader(); });
    // The third argument, 7, numbers the third cell and the fourth goes on with 8, while the first
    // two stay blank. Mode 2 titles the page as a continuation; the check at the end shows mode 1
    // using the plain title.
    const std::string want =
        "{\\rtf1\\ansi\\ansicpg1251\\titlepg {\\headerf\\v \\header1{\\trowd\r\n"
        "Продолжение листа №\\chpgn\\qr\\par\r\n"
        "\\qc" +
        kB + "\\cellx1133\r\n\\qc" + kB + "\\cellx2833\r\n\\qc" + kB + "\\cellx3966\r\n\\qc" + kB +
        "\\cellx5099\r\n"
        "\\pard\\fs18\\intbl \\qc\\cell\r\n\\pard\\fs18\\intbl \\qc\\cell\r\n"
        "\\pard\\fs18\\intbl 7\\qc\\cell\r\n\\pard\\fs18\\intbl 8\\qc\\cell\r\n"
        "\\row}}\\deflang1049\r\n";
    EXPECT_EQ(header, want + tail.substr(tail.find("{\\fonttbl")));
    EXPECT_NE(added(fonts, [](CRtfFile& r) { r.WriteHeader_kniga(6, 1, 0, 0); }).find("Лист №\\chpgn"),
              std::string::npos);
}

TEST_F(RtfWriter, PageHeadersNumberTheirColumns) {
    struct Case {
        Steps steps;
        std::size_t cells;
        int lastEdge;
        std::string lastText;
    };
    // Numbering need not start at 1: polt2 has twelve cells and ends at 26. The last case has a
    // mode for which kniga writes no table.
    const Case cases[] = {
        {[](CRtfFile& r) { r.WriteHeader_school(25, 0, false); }, 25, 22657, "25"},
        {[](CRtfFile& r) { r.WriteHeader_polt1(0, 2, true); }, 19, 16142, "19"},
        {[](CRtfFile& r) { r.WriteHeader_polt2(0, 2, 2, 1, false); }, 12, 16150, "26"},
        {[](CRtfFile& r) { r.WriteHeader_kniga(6, 0, 0, 0); }, 6, 7932, "6"},
        {[](CRtfFile& r) { r.WriteHeader_kniga(6, 5, 0, 0); }, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const std::string header = added(fonts, c.steps);
        const std::vector<int> edges = cellEdges(header);
        ASSERT_EQ(edges.size(), c.cells);
        // Leaves before back() is called, which is undefined on an empty vector.
        if (c.cells == 0) continue;
        EXPECT_EQ(edges.back(), c.lastEdge);
        const std::vector<std::string> texts = cellTexts(header);
        EXPECT_EQ(texts.size(), c.cells);
        EXPECT_EQ(texts.back(), c.lastText);
    }
}

TEST(RtfText, DelEndZeroBlanksTrailingZerosAndKeepsTheLength) {
    // With a point or comma, zeros at the end are dropped along with a separator left bare, and
    // blanks in front make up the length: 12.500 becomes two blanks and 12.5. Without a separator
    // zeros stay, as in 100, and outer blanks are simply cut, so " 15 " gets shorter. A blank
    // after the digits protects the zero: "2.50 " only has its blank moved to the front.
    const std::pair<const char*, const char*> cases[] = {
        {"12.500", "  12.5"}, {"10,0", "  10"}, {"  5.00", "     5"}, {"7", "7"},        {" 15 ", "15"},
        {"3.", " 3"},         {"100", "100"},   {"0.0", "  0"},       {"2.50 ", " 2.50"}};
    for (const auto& [text, result] : cases) EXPECT_EQ(DelEndZero(text), result) << text;
}

TEST(RtfText, DelSpecCharBlanksLineBreaksAndTabs) {
    // Each control character becomes its own blank, so the CR LF pair gives two and the text keeps
    // its length.
    EXPECT_EQ(DelSpecChar("a\r\nb\tc"), "a  b c");
    EXPECT_EQ(DelSpecChar("Рядок"), "Рядок");
}

}  // namespace
}  // namespace pelt::office
