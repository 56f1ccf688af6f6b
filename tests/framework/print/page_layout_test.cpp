// The page layout of a print over fonts of fixed width: column widths and caption lines, rows that
// never split, repeated table headings, kept parts and bands without rows.
#include "framework/print/page_layout.h"

#include <gtest/gtest.h>

#include <charconv>
#include <numeric>

#include "framework/print/text_wrap.h"

namespace pelt::print {
namespace {

// Every character half the font size wide (bold a tenth wider); lines 1.2 of the size high; a flow
// part as high as the number after "h=" in it.
class FixedMetrics : public TextMetrics {
public:
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a Cyrillic
    // letter of two bytes is one character. "КЕКВ" at size 8 is 4 × 8 × 0.5 = 16 wide, and 17.6 in
    // bold.
    double width(std::string_view text, FontSpec font) const override {
        const auto characters = static_cast<double>(std::count_if(
            text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        return characters * font.size * (font.bold ? 0.55 : 0.5);
    }
    double lineHeight(FontSpec font) const override { return font.size * 1.2; }
    // The width is ignored, so a part's height does not change with the paper. Without "h=" it is
    // 10.
    double flowHeight(const std::string& html, double) const override {
        const auto at = html.find("h=");
        double height = 10.0;
        // Reading stops at the first character that is no part of a number: "<p>h=60</p>" gives
        // 60. If no number follows, height keeps its 10.
        if (at != std::string::npos) std::from_chars(html.data() + at + 2, html.data() + html.size(), height);
        return height;
    }
};

const FixedMetrics kMetrics;

// The tests below rely on these places: the name at 0, the code at 1 and the two amounts at 2 and
// 3.
const std::vector<BandColumn> kColumns = {
    {"Показники", "1", ColumnKind::Text, Align::Left, 30},
    {"КЕКВ", "2", ColumnKind::Code, Align::Center, 0},
    {"Затверджено на звітний рік", "3", ColumnKind::Amount, Align::Right, 0},
    {"Касові видатки за звітний період", "4", ColumnKind::Amount, Align::Right, 0},
};

// The number decides the row's shape: row 7 has 7 % 4 = 3, so 36 extra words, the code 2007 and
// the last amount "7.00". Every fifth row is bold.
BandRow row(int n, std::string amount = "1234567890.12") {
    // Names of one to four lines.
    std::string name = "Рядок " + std::to_string(n);
    for (int i = 0; i < (n % 4) * 12; ++i) name += " слово";
    return {{name, std::to_string(2000 + n), amount, std::to_string(n) + ".00"}, n % 5 == 0};
}

// Makes rows numbered from first on. A keep of -1 leaves the part free; parts with the same number
// from 0 up have to print on one page.
DocumentPart band(int rows, int first = 1, int keep = -1) {
    BandPart part{kColumns, {}};
    for (int n = first; n < first + rows; ++n) part.rows.push_back(row(n));
    return {part, keep};
}

// The height travels inside the HTML, where FixedMetrics::flowHeight reads it back.
DocumentPart flow(int height, int keep = -1) {
    return {FlowPart{"<p>h=" + std::to_string(height) + "</p>"}, keep};
}

PrintDocument landscape(std::vector<DocumentPart> parts) { return {true, std::move(parts)}; }

struct Placed {
    std::size_t page;
    PageItem item;
};
// Flattens the pages in reading order, so a later item is never on an earlier page than the one
// before it.
std::vector<Placed> itemsOf(const PageModel& model) {
    std::vector<Placed> items;
    for (std::size_t p = 0; p < model.pages.size(); ++p)
        for (const PageItem& item : model.pages[p].items) items.push_back({p, item});
    return items;
}

TEST(PageLayout, RowsNeverSplitAndTheHeadingStartsEveryPageOfTheTable) {
    const PageModel model = layOutPages(landscape({flow(60), band(200)}), kMetrics);
    ASSERT_GT(model.pages.size(), 3u);
    // Counts rows across all pages. As each row item must carry exactly this number, a row that is
    // split, repeated, skipped or out of order fails.
    std::size_t next = 0;
    for (const PrintPage& page : model.pages) {
        ASSERT_FALSE(page.items.empty());
        double bottom = 0.0;
        for (const PageItem& item : page.items) {
            EXPECT_GE(item.y, bottom - 1e-9);  // in order, never overlapping
            bottom = item.y + item.height;
            EXPECT_LE(bottom, model.frame.height + 1e-9);
            if (item.kind == PageItem::Kind::Row) {
                EXPECT_EQ(item.row, next++);
            }
        }
        // The first page opens with the flow part, so its heading is the second item; the pages
        // after it have to open with the heading.
        const PageItem& first =
            page.items.front().kind == PageItem::Kind::Flow ? page.items[1] : page.items.front();
        EXPECT_EQ(first.kind, PageItem::Kind::Header);
        // A page ends only where the next row would not fit.
        if (&page != &model.pages.back() && next < 200) {
            // Here next is the row that opens the following page. Its height added to this page's
            // bottom must pass the frame, or the page was ended too early. Bands are found by the
            // index of their part, and the table is part 1, after the flow.
            EXPECT_GT(bottom + model.bands.at(1).rows[next].height, model.frame.height);
        }
    }
    EXPECT_EQ(next, 200u);
}

TEST(PageLayout, KeptRowsAndSignaturesShareAPage) {
    // Body rows filling the first page more and more: the three kept rows and the signatures always
    // print on one page, with the heading over the rows where they open a page.
    bool moved = false;
    // One row more each time moves the end of the body down the page, so the kept group meets both
    // enough and too little room.
    for (int rows = 20; rows <= 45; ++rows) {
        SCOPED_TRACE(rows);
        const PageModel model =
            layOutPages(landscape({flow(40), band(rows), band(3, rows + 1, 0), flow(50, 0)}), kMetrics);
        // Items come in page order, so lastBody ends as the page of the last body row.
        std::size_t lastBody = 0, signatures = 0;
        std::vector<std::size_t> kept;
        for (const Placed& p : itemsOf(model)) {
            if (p.item.kind == PageItem::Kind::Row && p.item.part == 1) lastBody = p.page;
            if (p.item.kind == PageItem::Kind::Row && p.item.part == 2) kept.push_back(p.page);
            if (p.item.kind == PageItem::Kind::Flow && p.item.part == 3) signatures = p.page;
        }
        ASSERT_EQ(kept.size(), 3u);
        for (std::size_t page : kept) EXPECT_EQ(page, signatures);
        // The group has moved to a page of its own, which must open with the heading, as the kept
        // rows would otherwise stand there without captions.
        if (kept.front() != lastBody) {
            moved = true;
            EXPECT_EQ(model.pages[signatures].items.front().kind, PageItem::Kind::Header);
        } else {
            // Continuing on the same page: no second heading.
            std::size_t headings = 0;
            for (const PageItem& item : model.pages[signatures].items)
                headings += item.kind == PageItem::Kind::Header;
            EXPECT_EQ(headings, 1u);
        }
        // Nothing follows the signatures, so their page is the last one and no blank page comes
        // after it.
        EXPECT_EQ(model.pages.size(), signatures + 1);
    }
    // Without one moved group the branch for it would have checked nothing.
    EXPECT_TRUE(moved);
}

// The body and the kept rows are two bands with the same columns, and on one page they share one
// heading. An empty band adds none, but with both empty one heading still prints.
TEST(PageLayout, BandsWithoutRowsPrintOneHeadingWhenTheReportIsEmpty) {
    struct Case {
        const char* what;
        int body, kept;
        std::size_t headings;
    };
    for (const Case& c : {Case{"empty report", 0, 0, 1}, Case{"no rows kept", 4, 0, 1},
                          Case{"every row kept", 0, 3, 1}, Case{"both", 4, 3, 1}}) {
        const PageModel model =
            layOutPages(landscape({flow(40), band(c.body), band(c.kept, 10, 0), flow(50, 0)}), kMetrics);
        std::size_t headings = 0;
        for (const Placed& p : itemsOf(model)) headings += p.item.kind == PageItem::Kind::Header;
        EXPECT_EQ(headings, c.headings) << c.what;
        EXPECT_EQ(model.pages.size(), 1u) << c.what;
    }
}

TEST(PageLayout, AmountsAreOneLineAsWideAsTheLargestAndCaptionsBreakBetweenWords) {
    // Row 5 is bold, so the "X" is measured in bold beside plain amounts of 4 and 14 characters.
    BandPart part{kColumns, {row(1, "5.00"), row(2, "98765432101.99"), row(5, "X")}};
    const PageModel model = layOutPages(landscape({{part, -1}}), kMetrics);
    const LaidBand& laid = model.bands.at(0);
    const double widest = kMetrics.width("98765432101.99", {laid.bodySize, false});
    // The width has to hold the longest amount and the padding on both sides; it may be more.
    EXPECT_GE(laid.columns[2].width, widest + 2 * kCellPaddingX);
    // Amount columns are equally wide although the fourth holds just short values such as "2.00".
    EXPECT_DOUBLE_EQ(laid.columns[2].width, laid.columns[3].width);
    for (const LaidRow& r : laid.rows) {
        EXPECT_EQ(r.cells[2].size(), 1u);
        EXPECT_EQ(r.cells[3].size(), 1u);
    }
    EXPECT_EQ(laid.rows[1].cells[2].front(), "98765432101.99");
    const double total = std::accumulate(laid.columns.begin(), laid.columns.end(), 0.0,
                                         [](double sum, const LaidColumn& c) { return sum + c.width; });
    EXPECT_NEAR(total, model.frame.width, 1e-6);
    // Joining the lines with single blanks must give the caption back, which fails if a word was
    // split or lost.
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        std::string joined;
        for (const std::string& line : laid.columns[i].captionLines)
            joined += (joined.empty() ? "" : " ") + line;
        EXPECT_EQ(joined, kColumns[i].caption);
        for (const std::string& line : laid.columns[i].captionLines)
            EXPECT_LE(kMetrics.width(line, {laid.columns[i].captionSize, false}),
                      laid.columns[i].width - 2 * kCellPaddingX + 1e-9);
    }
}

TEST(PageLayout, WideBandsTakeASmallerFontThenALargerPaper) {
    // Builds one row under a name, a code and count amount columns. Every cell first gets an
    // amount, then the first one a name.
    const auto withAmounts = [](int count) {
        BandPart part{{kColumns[0], kColumns[1]}, {}};
        for (int i = 0; i < count; ++i) part.columns.push_back(kColumns[2]);
        part.rows.push_back({std::vector<std::string>(part.columns.size(), "1234567890.12"), false});
        part.rows.back().cells[0] = "Оплата праці";
        return PrintDocument{true, {{part, -1}}};
    };
    // The tables have 6, 14 and 20 columns. The first fits A4 at size 8, the second needs smaller
    // letters on A4, and the third has to go to A3.
    const PageModel narrow = layOutPages(withAmounts(4), kMetrics);
    const PageModel wide = layOutPages(withAmounts(12), kMetrics);
    const PageModel wider = layOutPages(withAmounts(18), kMetrics);
    EXPECT_EQ(narrow.frame.paper, Paper::A4);
    EXPECT_EQ(narrow.bands.at(0).bodySize, 8.0);
    EXPECT_EQ(wide.frame.paper, Paper::A4);
    EXPECT_LT(wide.bands.at(0).bodySize, 8.0);
    EXPECT_EQ(wider.frame.paper, Paper::A3);
    for (const PageModel* model : {&narrow, &wide, &wider}) {
        const LaidColumn& last = model->bands.at(0).columns.back();
        EXPECT_LE(last.x + last.width, model->frame.width + 1e-6);
        // A smaller font or larger paper must be enough to keep every cell on one line.
        for (const auto& cell : model->bands.at(0).rows.front().cells) EXPECT_EQ(cell.size(), 1u);
    }
}

TEST(PageLayout, AFlowTallerThanAPageContinuesOnTheNext) {
    const PageModel model = layOutPages({false, {flow(30), flow(2000)}}, kMetrics);
    ASSERT_GE(model.pages.size(), 4u);
    EXPECT_EQ(model.pages[0].items.size(), 1u);  // the tall part starts on a fresh page
    double shown = 0.0;
    for (std::size_t p = 1; p < model.pages.size(); ++p) {
        const PageItem& piece = model.pages[p].items.front();
        // The offset is how much of the part earlier pages have shown, so it must equal the sum of
        // the pieces before it: 0 for the first piece, then that piece's height, up to 2000 with
        // no gap or repeat.
        EXPECT_DOUBLE_EQ(piece.offset, shown);
        shown += piece.height;
    }
    EXPECT_DOUBLE_EQ(shown, 2000.0);
}

TEST(TextWrap, BreaksBetweenWordsAndSplitsOnlyAWordWiderThanTheLine) {
    // A line of 55 holds 11 characters: "Оплата праці" has 12 and breaks, while "нарахування" has
    // exactly 11 and fits.
    const FontSpec font{10.0, false};  // 5 points a character
    EXPECT_EQ(wrapText("Оплата праці і нарахування", 55.0, font, kMetrics),
              (std::vector<std::string>{"Оплата", "праці і", "нарахування"}));
    // Both words and the rest would fit in 100 (19 characters, 95 points), so the break comes from
    // the newline alone.
    EXPECT_EQ(wrapText("Перший\nдругий рядок", 100.0, font, kMetrics),
              (std::vector<std::string>{"Перший", "другий рядок"}));
    EXPECT_EQ(wrapText("абвгдеєжзи", 25.0, font, kMetrics), (std::vector<std::string>{"абвгд", "еєжзи"}));
    // Empty text still gives one empty line, not none.
    EXPECT_EQ(wrapText("", 25.0, font, kMetrics), (std::vector<std::string>{""}));
    // The widest word is "класифікації": 12 characters of 5 points.
    EXPECT_DOUBLE_EQ(widestWord("Код економічної класифікації", font, kMetrics), 60.0);
}

}  // namespace
}  // namespace pelt::print
