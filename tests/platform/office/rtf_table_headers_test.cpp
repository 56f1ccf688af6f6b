// The staff-schedule, tariff-list and ledger headers of the RTF writer: their boundaries, captions and
// markers, worked out from the column widths in centimetres.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "platform/office/rtf_file.h"
#include "platform/text/codepage.h"
#include "support/temp_dir.h"

namespace pelt::office {
namespace {

// Single borders at the bottom, top, left and right of a cell, in the order the writer emits them.
// In RTF, cell properties belong to the cell closed by the next \cellx, so the expected strings
// put kB straight before \cellx and after the merge words.
const std::string kB = "\\clbrdrb\\brdrs\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrr\\brdrs";

// One table row as parsed back. edges holds the \cellx values, the cumulative right boundaries in
// twips, and texts holds the captions. Separate searches fill the two, so an index means the same
// column in both only while the text of every cell matches the pattern in rows.
struct Row {
    std::vector<int> edges;
    std::vector<std::string> texts;
};

// Runs a header method against a real file and reads the result back. fragment returns the raw
// text, and rows builds on it to return boundaries and captions. A test that needs merge words,
// borders, font sizes, alignment or row heights has to use fragment, because rows drops them.
class RtfTableHeaders : public ::testing::Test {
protected:
    // The one line the header writes, without its line end.
    std::string fragment(const std::function<void(CRtfFile&)>& write) {
        // Calls within one test write to the same path again. Text left over from an earlier call
        // would bring an inner line end with it and fail the check on line ends below.
        const auto path = dir_ / "t.sab";
        {
            // The inner scope ends the writer's life after CloseFile and before the bytes are
            // read, so the test looks at a finished file.
            CRtfFile rtf(path, true);
            write(rtf);
            rtf.CloseFile();
        }
        // The file is in code page 1251. The conversion lets the Cyrillic literals of the tests be
        // compared directly.
        const std::string doc = text::fromCp1251(test::readBytes(path));
        const std::string tail = "\r\n\r\n\\par}\r\n";
        // EXPECT is needed here because a gtest ASSERT returns without a value and does not
        // compile in a function that returns a string. If the document is shorter than the tail,
        // the subtraction below wraps and substr returns the whole text.
        EXPECT_TRUE(doc.ends_with(tail));
        const std::string line = doc.substr(0, doc.size() - tail.size());
        EXPECT_EQ(line.find("\r\n"), std::string::npos);
        return line;
    }
    // The rows of a header, each with its boundaries and cell texts.
    std::vector<Row> rows(const std::function<void(CRtfFile&)>& write) {
        const std::string all = fragment(write);
        EXPECT_TRUE(all.starts_with("{\\rtf1\\trowd"));
        // A header ends with an empty \trowd\row pair after its last real row. The split below
        // turns that pair into a Row without edges, which is removed before returning.
        EXPECT_TRUE(all.ends_with("\\row\\trowd\\row}"));
        static const std::regex cellx(R"(\\cellx(\d+))");
        // Skips font size and bold words, then captures up to the next backslash. The single blank
        // after a control word is its delimiter and not caption text, so "\intbl \qc\cell" yields
        // an empty string. A cell with some other word before its text is not matched and is
        // missing from texts.
        static const std::regex text(R"(\\pard\\intbl(?:\\fs\d+|\\b)* ([^\\]*)(?:\\qc)?\\cell)");
        std::vector<Row> found;
        std::size_t from = 0;
        // Splits at \row, four characters long. \trowd does not match, because a t follows its
        // backslash. What stands after the last \row, the closing brace, is ignored.
        for (std::size_t end; (end = all.find("\\row", from)) != std::string::npos; from = end + 4) {
            // The regex iterators point into this string, so it needs a name and must live through
            // both loops.
            const std::string piece = all.substr(from, end - from);
            Row row;
            for (auto it = std::sregex_iterator(piece.begin(), piece.end(), cellx);
                 it != std::sregex_iterator(); ++it)
                row.edges.push_back(std::stoi((*it)[1]));
            for (auto it = std::sregex_iterator(piece.begin(), piece.end(), text);
                 it != std::sregex_iterator(); ++it)
                row.texts.push_back((*it)[1]);
            found.push_back(row);
        }
        EXPECT_TRUE(found.back().edges.empty());  // the closing empty row
        found.pop_back();
        return found;
    }
    // Both contexts carry the same date, 5 September 2010, and differ only in glang, where 2
    // selects the Ukrainian captions.
    RtfContext uk_{.glang = 2, .gmyday = 5, .gmymonth = 9, .gmyyear = 2010, .fld = 13};
    RtfContext ru_{.glang = 1, .gmyday = 5, .gmymonth = 9, .gmyyear = 2010, .fld = 13};
    test::TempDir dir_;
};

// Copies count elements starting at from. The range must lie inside v, since iterator arithmetic
// checks nothing.
std::vector<std::string> slice(const std::vector<std::string>& v, std::size_t from, std::size_t count) {
    return {v.begin() + static_cast<long>(from), v.begin() + static_cast<long>(from + count)};
}

// Compares whole cells, so "Доплати" is not found in a cell that reads "Доплати (грн.)", and
// doubled or trailing blanks matter.
bool holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Compares complete output, which also pins the order of the control words. One centimetre is 1440
// / 2.54 = 566.93 twips, and fractions are cut off: 6 cm gives 3401 and each 2 cm column adds
// 1133, hence 3401, 4534 and 5667.
TEST_F(RtfTableHeaders, TheFrameGoldenBytes) {
    EXPECT_EQ(
        fragment([](CRtfFile& r) { r.RtfKniga(3, 0, 0); }),
        "{\\rtf1\\trowd\\clvmgf" + kB + "\\cellx3401\\clvmgf" + kB + "\\cellx4534\\clmgf" + kB +
            "\\cellx5667\\pard\\intbl\\fs18 Показники\\qc\\cell\\pard\\intbl Разом\\qc\\cell"
            "\\pard\\intbl у тому числі за кодами економічної класифікації видатків\\qc\\cell\\row"
            "\\trowd\\clvmrg" +
            kB + "\\cellx3401\\clvmrg" + kB + "\\cellx4534" + kB +
            "\\cellx5667\\pard\\intbl \\qc\\cell\\pard\\intbl \\qc\\cell\\pard\\intbl [kekv1]\\qc\\cell\\row"
            "\\trowd\\row}");
    // This output and the next two lack the closing empty row that rows insists on, so they are
    // compared as raw text.
    EXPECT_EQ(fragment([](CRtfFile& r) { r.Header_R(); }), "{\\rtf1\\titlepg}");
    EXPECT_EQ(fragment([](CRtfFile& r) { r.number_of_page(); }),
              "{\\rtf1\\trowd\\xe\\bxe\\pgncont\\pgnx720\\pgny11000}");
    EXPECT_EQ(fragment([](CRtfFile& r) { r.Header_F(); }),
              "{\\rtf1\\facingp\\header1 {\\trowd" + kB + "\\cellx1000" + kB +
                  "\\cellx2000\\pard\\intbl A\\qc\\cell\\pard\\intbl B\\qc\\cell\\row\\trowd" + kB +
                  "\\cellx1000" + kB +
                  "\\cellx2000\\pard\\intbl C\\qc\\cell\\pard\\intbl D\\qc\\cell\\row}}");
}

TEST_F(RtfTableHeaders, StaffScheduleByUnitWithDatedSalary) {
    // Seven fixed columns, two allowances and one payment make ten edges, although 9 is passed as
    // the first number.
    const auto header = rows([&](CRtfFile& r) { r.TovalRtfTable1(uk_, 9, 2, 1, 3); });
    ASSERT_EQ(header.size(), 2u);
    // Each width is cut to whole twips before it is added. 1 cm gives 566 and 3 cm gives 1700, so
    // the second edge is 2266, while 4 cm converted at once would be 2267. Another way of rounding
    // would shift the edges that follow.
    const std::vector<int> edges = {566, 2266, 2832, 3398, 3964, 6231, 8498, 10765, 13032, 15299};
    EXPECT_EQ(header[0].edges, edges);
    EXPECT_EQ(header[1].edges, edges);
    EXPECT_EQ(header[0].texts[4], "Посадовий оклад (грн.) на 05.09.2010");
    EXPECT_EQ(header[0].texts[9], "Фонд заробітної плати на 10міс. (грн.)");
    EXPECT_EQ(slice(header[1].texts, 5, 3), (std::vector<std::string>{"[n_1]", "[n_2]", "[d_1]"}));
    // The first row repeats the group caption in each cell of a merged group, while the second row
    // holds the numbered placeholders.
    EXPECT_EQ(slice(header[0].texts, 5, 3),
              (std::vector<std::string>{"Надбавки (грн.)", "Надбавки (грн.)", "Доплати (грн.)"}));
    const std::string raw = fragment([&](CRtfFile& r) { r.TovalRtfTable1(uk_, 9, 2, 1, 3); });
    // The first allowance opens a horizontal merge and the second continues it. The single payment
    // opens a merge of its own, which keeps the two groups from running together.
    EXPECT_NE(
        raw.find("\\clmgf" + kB + "\\cellx6231\\clmrg" + kB + "\\cellx8498\\clmgf" + kB + "\\cellx10765"),
        std::string::npos);
}

TEST_F(RtfTableHeaders, MonthCountIsWhatIsLeftOfTheYear) {
    // The count includes the given month, so it is 13 - mun: 12 leaves 1 month, 1 leaves 12, and
    // the 3 used above leaves 10.
    const std::pair<int, const char*> cases[] = {{12, "Фонд заробітної плати на 1міс. (грн.)"},
                                                 {1, "Фонд заробітної плати на 12міс. (грн.)"}};
    for (const auto& [mun, caption] : cases)
        EXPECT_EQ(
            rows([this, mun = mun](CRtfFile& r) { r.TovalRtfTable2(uk_, 9, 0, 0, mun); })[0].texts.back(),
            caption);
    // The Russian caption has a blank before the month abbreviation and the Ukrainian one has
    // none. The comparison is exact, so both spellings are pinned.
    EXPECT_EQ(rows([&](CRtfFile& r) { r.TovalRtfTable2(ru_, 9, 0, 0, 1); })[0].texts.back(),
              "Фонд заработной платы на 12 мес. (грн.)");
}

TEST_F(RtfTableHeaders, ShortStaffScheduleConvertsTheSecondWidthAtOnce) {
    const auto header = rows([&](CRtfFile& r) { r.TovalRtfTable(uk_, 7, 1, 0); });
    // The second column is 5 cm converted in one step, 2834 twips, so its edge is 1133 + 2834 =
    // 3967. Converting 2 cm and 3 cm separately would give 1133 + 1700 = 2833 and move this edge
    // and those after it.
    EXPECT_EQ(header[0].edges, (std::vector<int>{1133, 3967, 5100, 6233, 7366, 8499, 9632}));
    EXPECT_EQ(header[1].texts[5], "[n_1]");
    EXPECT_FALSE(holds(header[0].texts, "Доплати"));
    const std::string raw = fragment([&](CRtfFile& r) { r.TovalRtfTable(uk_, 7, 1, 0); });
    EXPECT_NE(raw.find("\\pard\\intbl №п/п\\cell"), std::string::npos);  // left-aligned
}

TEST_F(RtfTableHeaders, StaffScheduleTotalsTakeTheLastColumnsOfAGroup) {
    struct Case {
        const char* strel;
        std::vector<std::string> allowances, payments;
    };
    // The first character of strel belongs to the allowances and the third to the payments. The
    // digit says how many columns, counted from the end of the group, give up their placeholder,
    // and the first of these takes the total. With three allowances and a 2, one placeholder
    // stays, then comes the total, then an empty cell. An empty string means no totals.
    const Case cases[] = {
        {"1x0", {"[n_1]", "[n_2]", "Всего:"}, {"[d_1]", "[d_2]"}},
        {"0x1", {"[n_1]", "[n_2]", "[n_3]"}, {"[d_1]", "Всего:"}},
        // A digit above 1 leaves the missing cells empty, so the row keeps its cells.
        {"2x2", {"[n_1]", "Всего:", ""}, {"Всего:", ""}},
        {"", {"[n_1]", "[n_2]", "[n_3]"}, {"[d_1]", "[d_2]"}},
    };
    for (const Case& c : cases) {
        const auto header = rows([&](CRtfFile& r) { r.TovalRtfTable4(uk_, 9, 3, 2, 3, c.strel); });
        // Equal sizes show that the text of every cell was matched, so the positions passed to
        // slice are real column numbers. The 11 columns are six fixed ones, three allowances and
        // two payments.
        ASSERT_EQ(header[1].texts.size(), header[1].edges.size()) << c.strel;
        ASSERT_EQ(header[1].texts.size(), 11u);
        EXPECT_EQ(slice(header[1].texts, 4, 3), c.allowances) << c.strel;
        EXPECT_EQ(slice(header[1].texts, 7, 2), c.payments) << c.strel;
    }
    // Here the counts are two raises, one allowance and no payments, and the raises come before
    // the allowances.
    const auto raised = rows([&](CRtfFile& r) { r.TovalRtfTable3(uk_, 9, 2, 1, 0, 3); });
    EXPECT_EQ(slice(raised[1].texts, 5, 3), (std::vector<std::string>{"[pov_1]", "[pov_2]", "[n_1]"}));
    EXPECT_EQ(raised[0].texts[5], "Підвищення  (грн.)");
}

TEST_F(RtfTableHeaders, CostCodeTurnoverSheet) {
    // The code is passed with blanks around it, and the caption checked below shows it trimmed, as
    // 23/1.
    const std::string raw = fragment([](CRtfFile& r) { r.HeaderShifr(8, 2, 0, " 23 ", "1"); });
    const auto header = rows([](CRtfFile& r) { r.HeaderShifr(8, 2, 0, " 23 ", "1"); });
    // A first column of 5 cm, then seven equal steps: 2834 + 7 x 1862 = 15868.
    const std::vector<int> edges = {2834, 4696, 6558, 8420, 10282, 12144, 14006, 15868};
    EXPECT_EQ(header[0].edges, edges);
    EXPECT_EQ(header[1].edges, edges);
    // Cells that continue a merge are written with empty text, so the list still has one entry for
    // each of the eight columns.
    EXPECT_EQ(header[0].texts, (std::vector<std::string>{"Шифр затрат", "Сальдо на початок місяця", "",
                                                         "В дебет 23/1  з кредита", "", "Разом дебет",
                                                         "Сальдо на кінець місяця", ""}));
    EXPECT_EQ(header[1].texts,
              (std::vector<std::string>{"", "Дебет", "Кредит", "[deb1]", "[deb2]", "", "Дебет", "Кредит"}));
    std::size_t borders = 0;
    // Eight cells in two rows, each with a full set of borders, give 16.
    for (std::size_t at = raw.find(kB); at != std::string::npos; at = raw.find(kB, at + 1)) ++borders;
    EXPECT_EQ(borders, 16u);
    EXPECT_NE(raw.find("\\clvmrg\\cltxbtlr\\clshdrawnil" + kB + "\\cellx2834"), std::string::npos);
    EXPECT_TRUE(raw.starts_with("{\\rtf1\\trowd\\clvmgf" + kB + "\\cellx2834"));
    EXPECT_NE(raw.find("\\pard\\intbl\\fs24 Шифр затрат"), std::string::npos);

    // With a count of zero, the debit columns go together with their total. The credit placeholder
    // is at index 3, after the code cell and the two opening balance cells.
    const auto noDebit = rows([](CRtfFile& r) { r.HeaderShifr(8, 0, 1, "23", "1"); });
    EXPECT_FALSE(holds(noDebit[0].texts, "Разом дебет"));
    EXPECT_TRUE(holds(noDebit[0].texts, "З кредита 23/1  в дебет"));
    EXPECT_TRUE(holds(noDebit[0].texts, "Разом кредит"));
    EXPECT_EQ(noDebit[1].texts[3], "[kre1]");
}

TEST_F(RtfTableHeaders, SchoolTariffList) {
    const auto plain = rows([&](CRtfFile& r) { r.TarifRtfTable2(uk_, 25, 3, false); });
    EXPECT_EQ(plain[0].edges.size(), 25u);
    EXPECT_EQ(plain[0].edges.back(), 22657);
    // Index 17 is the column of [dopl_1], 2.25 cm wide: 1275.59 twips, cut to 1275.
    EXPECT_EQ(plain[0].edges[17] - plain[0].edges[16], 1275);
    EXPECT_EQ(slice(plain[1].texts, 17, 5),
              (std::vector<std::string>{"[dopl_1]", "[dopl_2]", "[dopl_3]", "[dopl_4]", "[dopl_5]"}));
    EXPECT_EQ(slice(plain[1].texts, 7, 3),
              (std::vector<std::string>{"I-IV класи", "V-IX класи", "X-XI(XII) класи"}));
    EXPECT_FALSE(holds(plain[0].texts, "Надбавка за роботу у р-н Крайньої Півночі.Район.Коефіцієнт"));

    // This variant has three columns more than the one above, 28 against 25, and [dopl_4] moves
    // from index 20 to 23 accordingly.
    const auto educators = rows([&](CRtfFile& r) { r.TarifRtfTable2(ru_, 28, 4, true); });
    EXPECT_EQ(educators[0].edges.size(), 28u);
    EXPECT_EQ(educators[0].edges.back(), 22811);
    EXPECT_EQ(educators[0].edges.back() - educators[0].edges[26], 1082);
    EXPECT_EQ(slice(educators[1].texts, 7, 4),
              (std::vector<std::string>{"I-IV классы", "V-IX классы", "X-XI(XII) классы", "Воспитатели"}));
    EXPECT_EQ(educators[1].texts[23], "[dopl_4]");
    EXPECT_EQ(educators[0].texts[25], "Надбавка за работу в р-н Крайнего Севера.Район.Коэффициент");
    const std::string raw = fragment([&](CRtfFile& r) { r.TarifRtfTable2(uk_, 25, 3, false); });
    EXPECT_NE(raw.find("\\row\\trowd\\trrh1550"), std::string::npos);
    EXPECT_NE(raw.find("\\pard\\intbl\\fs18 №п/п\\cell"), std::string::npos);
}

TEST_F(RtfTableHeaders, TwoSheetTariffList) {
    // Without raises or educators this sheet has 15 columns. Two raises add two and the educators
    // flag adds two more, which makes 19.
    const auto first = rows([&](CRtfFile& r) { r.TarifRtfTable3(uk_, 0, 2, true); });
    EXPECT_EQ(first[0].edges.size(), 19u);
    // The raise placeholders stand in the first header row, unlike the [dopl_1] and [nad_1]
    // placeholders, which stand in the second.
    EXPECT_EQ(slice(first[0].texts, 8, 2), (std::vector<std::string>{"[gr_1]", "[gr_2]"}));
    EXPECT_EQ(slice(first[1].texts, 11, 4),
              (std::vector<std::string>{"I-IV", "V-IX", "X-XI (XII)", "Вихователі"}));
    EXPECT_EQ(rows([&](CRtfFile& r) { r.TarifRtfTable3(uk_, 0, 1, false); })[0].edges.size(), 16u);

    const auto second = rows([&](CRtfFile& r) { r.TarifRtfTable4(ru_, 0, 2, 1, false); });
    // Eight fixed columns, two payments and one allowance make eleven cells. The empty ones have
    // no text of their own in the second row.
    EXPECT_EQ(second[1].texts, (std::vector<std::string>{"", "", "I-IV", "V-IX", "X-XI (XII)", "", "[dopl_1]",
                                                         "[dopl_2]", "", "[nad_1]", ""}));
    EXPECT_EQ(second[0].texts[6], "Дополнительная плата за ");
    const std::string raw = fragment([&](CRtfFile& r) { r.TarifRtfTable4(ru_, 0, 2, 1, false); });
    EXPECT_TRUE(raw.starts_with("{\\rtf1\\trowd\\trrh1000\\clvmgf"));
    EXPECT_NE(raw.find("\\trrh1500\\clvmgf" + kB + "\\cellx3400"), std::string::npos);
}

TEST_F(RtfTableHeaders, TariffListsByPost) {
    const auto byPost = rows([&](CRtfFile& r) { r.TarifRtfTableDolgn(uk_, 0, 2, false); });
    // From 7648 on, each column is 2.5 cm, cut to 1417 twips: 7648 + 6 x 1417 = 16150. Eleven
    // fixed columns and two payments make the 13 edges.
    const std::vector<int> edges = {566,  2266,  3966,  5099,  6232,  6798, 7648,
                                    9065, 10482, 11899, 13316, 14733, 16150};
    EXPECT_EQ(byPost[0].edges, edges);
    EXPECT_EQ(byPost[1].texts.back(), "");
    EXPECT_EQ(slice(byPost[1].texts, 7, 5),
              (std::vector<std::string>{"[dopl_1]", "[dopl_2]", "", "%", "Сума"}));
    const auto employees = rows([&](CRtfFile& r) { r.TarifRtfTableSotd(uk_, 0, 2, false); });
    EXPECT_EQ(employees[0].edges, (std::vector<int>{566, 2266, 5100, 5950, 6516, 7082, 7932, 9349, 10766,
                                                    12183, 13600, 15017, 16434}));
    // This list ends with the percent column, whereas the list by post has further cells after its
    // percent.
    EXPECT_EQ(employees[1].texts.back(), "%");
    const std::string raw = fragment([&](CRtfFile& r) { r.TarifRtfTableDolgn(uk_, 0, 2, false); });
    EXPECT_NE(raw.find("\\clvmgf" + kB + "\\cellx9065"), std::string::npos);  // under the group, row 2
    // The caption begins with a Latin C, so a search typed with the Cyrillic letter would not find
    // it.
    EXPECT_NE(raw.find("Cтаж роботи"), std::string::npos);
}

TEST_F(RtfTableHeaders, KekvLedgers) {
    const auto first = rows([](CRtfFile& r) { r.RtfKniga(6, 1, 0); });
    EXPECT_EQ(first[0].edges, (std::vector<int>{3401, 4534, 5667, 6800, 7933, 9066}));
    EXPECT_EQ(slice(first[1].texts, 2, 4),
              (std::vector<std::string>{"[kekv1]", "[kekv2]", "[kekv3]", "[kekv4]"}));
    // With 5 as the last argument the codes start at [kekv5], and one leading column remains
    // instead of two.
    const auto next = rows([](CRtfFile& r) { r.RtfKniga(6, 2, 5); });
    EXPECT_EQ(next[1].texts,
              (std::vector<std::string>{"", "[kekv5]", "[kekv6]", "[kekv7]", "[kekv8]", "[kekv9]"}));

    // The top row converts its 20 cm group in one step to 11338, while the nine columns below are
    // cut one by one and add up to 11331. The rows therefore differ by 7 twips at this boundary.
    const auto register0 = rows([](CRtfFile& r) { r.RtfKnigaUr(10, 0, 0); });
    ASSERT_EQ(register0.size(), 3u);
    EXPECT_EQ(register0[0].edges, (std::vector<int>{11338, 12471}));
    const std::vector<int> below = {1133, 2266, 3966, 5666, 6799, 7932, 9065, 10198, 11331, 12464};
    EXPECT_EQ(register0[1].edges, below);
    EXPECT_EQ(register0[2].edges, below);
    EXPECT_EQ(slice(register0[2].texts, 5, 5),
              (std::vector<std::string>{"[kekv1]", "[kekv2]", "[kekv3]", "[kekv4]", ""}));
    const std::string raw = fragment([](CRtfFile& r) { r.RtfKnigaUr(10, 0, 0); });
    EXPECT_NE(
        raw.find("\\pard\\intbl\\fs36 Прийнято зобов'язань\\qc\\cell\\pard\\intbl Сплачено за зобов'язанням"
                 "\\qc\\cell\\trrh500\\row"),
        std::string::npos);
    EXPECT_NE(raw.find("\\pard\\intbl\\fs16 Найменування підприємства"), std::string::npos);

    // Here 11 is passed and the codes start at [kekv6], so this method does not number from its
    // argument as RtfKniga does.
    const auto middle = rows([](CRtfFile& r) { r.RtfKnigaUr(10, 2, 11); });
    EXPECT_EQ(middle[0].edges, (std::vector<int>{11905}));  // 2 x 9 + 3 cm
    EXPECT_EQ(middle[2].texts, (std::vector<std::string>{"", "", "[kekv6]", "[kekv7]", "[kekv8]", "[kekv9]",
                                                         "[kekv10]", "[kekv11]", "[kekv12]", "[kekv13]"}));
    // Too few columns for the KEKV group: the other columns stay.
    EXPECT_EQ(rows([](CRtfFile& r) { r.RtfKnigaUr(4, 0, 0); })[1].edges.size(), 6u);
}

TEST_F(RtfTableHeaders, LanguageChoosesTheCaptions) {
    for (const int glang : {0, 1, 3}) {
        RtfContext ru = uk_;
        // The context is a copy of the Ukrainian one with only the language changed, so a
        // different caption can come only from glang.
        ru.glang = glang;
        EXPECT_EQ(rows([&](CRtfFile& r) { r.TovalRtfTable(ru, 7, 0, 1); })[0].texts[1],
                  "Наименование должностей");
        EXPECT_EQ(rows([&](CRtfFile& r) { r.TovalRtfTable(ru, 7, 0, 1); })[0].texts[5], "Доплаты");
        EXPECT_EQ(rows([&](CRtfFile& r) { r.TovalRtfTable(ru, 7, 1, 0); })[0].texts[5], "Надбавки");
    }
    EXPECT_EQ(rows([&](CRtfFile& r) { r.TovalRtfTable(uk_, 7, 0, 1); })[0].texts[1], "Найменування посад");
}

TEST_F(RtfTableHeaders, ACountOfZeroLeavesOutTheGroup) {
    const auto none = rows([&](CRtfFile& r) { r.TovalRtfTable1(uk_, 9, 0, 0, 3); });
    // The 9 passed as the column count does not pad the table: only the seven fixed columns are
    // left.
    EXPECT_EQ(none[0].edges.size(), 7u);
    EXPECT_FALSE(holds(none[0].texts, "Надбавки (грн.)"));
    EXPECT_FALSE(holds(none[0].texts, "Доплати (грн.)"));
    const auto noRaises = rows([&](CRtfFile& r) { r.TovalRtfTable3(uk_, 9, 0, 1, 0, 3); });
    EXPECT_FALSE(holds(noRaises[0].texts, "Підвищення  (грн.)"));
    EXPECT_EQ(rows([&](CRtfFile& r) { r.TarifRtfTable3(uk_, 0, 0, false); })[0].edges.size(), 15u);
    EXPECT_EQ(rows([&](CRtfFile& r) { r.TarifRtfTable4(uk_, 0, 0, 0, false); })[0].edges.size(), 8u);
    EXPECT_EQ(rows([&](CRtfFile& r) { r.TarifRtfTableDolgn(uk_, 0, 0, false); })[0].edges.size(), 11u);
    // Without groups there are no total columns either, just the code and the debit and credit of
    // both balances.
    const auto neither = rows([](CRtfFile& r) { r.HeaderShifr(5, 0, 0, "23", "1"); });
    EXPECT_EQ(neither[1].texts, (std::vector<std::string>{"", "Дебет", "Кредит", "Дебет", "Кредит"}));
}

}  // namespace
}  // namespace pelt::office
