// Every installed layout's heading reads its month in the case its place takes, whichever case the
// print's data hands in: after a day the genitive, alone the nominative.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "framework/print/print_service.h"
#include "framework/text/date_words.h"
#include "support/temp_dir.h"

namespace pelt::print {
namespace {

using framework::text::MonthPlace;
using lotrix::MemoryType;

// Both directions are checked from one table: monthWord has to give the right word for each place,
// and monthOf has to read either word back to the same number. A month therefore keeps its number
// whichever case the data hands in.
TEST(MonthWords, NamesEveryMonthInBothPlacesAndReadsThemBack) {
    struct Case {
        int month;
        const char* afterDay;
        const char* alone;
    };
    for (const Case& c :
         {Case{1, "Січня", "Січень"}, Case{2, "Лютого", "Лютий"}, Case{3, "Березня", "Березень"},
          Case{4, "Квітня", "Квітень"}, Case{5, "Травня", "Травень"}, Case{6, "Червня", "Червень"},
          Case{7, "Липня", "Липень"}, Case{8, "Серпня", "Серпень"}, Case{9, "Вересня", "Вересень"},
          Case{10, "Жовтня", "Жовтень"}, Case{11, "Листопада", "Листопад"}, Case{12, "Грудня", "Грудень"}}) {
        EXPECT_EQ(framework::text::monthWord(c.month, MonthPlace::AfterDay), c.afterDay);
        EXPECT_EQ(framework::text::monthWord(c.month, MonthPlace::Alone), c.alone);
        EXPECT_EQ(framework::text::monthOf(c.afterDay), c.month);
        EXPECT_EQ(framework::text::monthOf(c.alone), c.month);
    }
    // Reading back does not depend on the capital letter, so "грудня" is 12 like "Грудня". Quarter
    // words that start with a number are no month: "9 місяців" gives nullopt and not 9. A number
    // past 12 gives an empty word instead of an error.
    EXPECT_EQ(framework::text::monthOf("грудня"), 12);
    EXPECT_EQ(framework::text::monthOf("9 місяців"), std::nullopt);
    EXPECT_EQ(framework::text::monthWord(13, MonthPlace::Alone), "");
}

// A heading line of a layout without its markup, blanks squeezed.
std::string plainText(std::string_view html) {
    // Walks the text once and copies what stands outside tags. For example "<p>на <b>31</b><br>
    // року </p>" becomes "на 31 року": the break adds a blank, the blank after it is dropped, and
    // the one before "</p>" is trimmed at the end.
    std::string out;
    bool inTag = false;
    for (std::size_t i = 0; i < html.size(); ++i) {
        const char c = html[i];
        if (c == '<') {
            inTag = true;
            // A break has to leave a blank, or the words on its two sides would run together.
            // Other tags vanish without one.
            if (html.substr(i, 4) == "<br>") out += ' ';
        }
        // This stands between the two tag checks on purpose: '<' has already set inTag and '>' has
        // not yet cleared it, so neither bracket is copied. Newlines are dropped, not turned into
        // blanks.
        if (!inTag && !(c == ' ' && (out.empty() || out.back() == ' ')) && c != '\n') out += c;
        if (c == '>') inTag = false;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Each heading shape of the installed layouts as it reads for the report date 31.12.2026 in the fourth
// quarter ("9 місяців" stands for the quarter words).
const std::map<std::string, std::string> kHeadings = {
    {"на [MyDay] [MyMonth] [MyYear] року", "на 31 Грудня 2026 року"},
    {"станом на [MyDay] [MyMonth] [MyYear] року", "станом на 31 Грудня 2026 року"},
    {"звітна дата: [MyDay] [MyMonth] [MyYear] року", "звітна дата: 31 Грудня 2026 року"},
    {"на [MyDay] [MyMonth] [MyYear] року (річна)", "на 31 Грудня 2026 року (річна)"},
    {"на [MyDay] [MyMonth] [MyYear] р.", "на 31 Грудня 2026 р."},
    {"на [MyDay] [MyMonth] [MyYear] року, [_adi_tp]", "на 31 Грудня 2026 року, Звіт"},
    {"станом на [MyDay] [MyMonth] [MyYear] року, [_adi_tp]", "станом на 31 Грудня 2026 року, Звіт"},
    {"на 1 [MyMonth] [MyYear] року", "на 1 Грудня 2026 року"},
    {"станом на 1 [MyMonth] [MyYear] року", "станом на 1 Грудня 2026 року"},
    {"на 1 [MyMonth] [MyYear] р. ([MyQuarter])", "на 1 Грудня 2026 р. (9 місяців)"},
    {"на 1 [MyMonth] [MyYear] р. (проміжна звітність: [MyQuarter])",
     "на 1 Грудня 2026 р. (проміжна звітність: 9 місяців)"},
    {"Довідка про наявність позабалансових активів і зобов'язань на 1 [MyMonth] [MyYear] р.",
     "Довідка про наявність позабалансових активів і зобов'язань на 1 Грудня 2026 р."},
    {"за [MyYear] рік (на [MyDay] [MyMonth])", "за 2026 рік (на 31 Грудня)"},
    {"за [MyQuarter] станом на [MyDayN] [MyMonth] [MyYearN] року",
     "за 9 місяців станом на 31 Грудня 2026 року"},
    {"за [MyQuarter] [MyYearN] року, на [MyDayN] [MyMonth]", "за 9 місяців 2026 року, на 31 Грудня"},
    {"[MyMonth] [MyYear] року", "Грудень 2026 року"},
    {"за [MyMonth] [MyYear] року", "за Грудень 2026 року"},
    {"за [MyPeriod], місяць звіту: [MyMonth]", "за 9 місяців 2026 року, місяць звіту: Грудень"},
};

// Takes the heading lines out of the installed layouts, looks each up in kHeadings by its plain
// text with the marks still unfilled, then renders it and compares the filled text.
TEST(HeadingMonths, EveryInstalledLayoutHeadingReadsItsMonthInTheRightCase) {
    const test::TempDir folder;
    std::set<std::string> seen;
    int headings = 0;
    for (const auto& entry : std::filesystem::directory_iterator(programRepFolder())) {
        if (entry.path().extension() != ".txh") continue;
        std::ifstream in(entry.path());
        const std::string layout{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The loop condition sets end before the body runs, and a line counts when a newline ends
        // it.
        for (std::size_t at = 0, end; (end = layout.find('\n', at)) != std::string::npos; at = end + 1) {
            std::string line = layout.substr(at, end - at);
            if (line.find("[MyMonth]") == std::string::npos || line.find('<') == std::string::npos) continue;
            // The marks must go before plainText, which would take the '<' in "[<val]" for the
            // start of a tag and swallow the heading after it. They would also nest inside the val
            // block written around the line below. The search starts again after each erase
            // because the text has shifted.
            for (const char* mark : {"[<val]", "[val>]", "[<title]", "[title>]"})
                for (auto p = line.find(mark); p != std::string::npos; p = line.find(mark))
                    line.erase(p, std::string_view(mark).size());
            const std::string shape = plainText(line);
            const auto expected = kHeadings.find(shape);
            // An unlisted shape ends the test here, since expected is dereferenced below.
            ASSERT_NE(expected, kHeadings.end()) << entry.path().filename() << ": " << shape;
            // The line alone in a layout of its own, filled with the month in each case a family may give.
            std::ofstream(folder / "heading.txh") << "<html><body>[<val]" << line << "[val>]</body></html>";
            // Both words must print the same: "за [MyMonth] [MyYear] року" gives "за Грудень 2026
            // року" even when the data says "Грудня".
            for (const char* month : {"Грудень", "Грудня"}) {
                // MyDay and MyYear are padded with blanks on the left, unlike MyDayN and MyYearN;
                // the comparison squeezes the padding away.
                PrintTable val{"val",
                               {{"MyDay", MemoryType::Text},
                                {"MyDayN", MemoryType::Text},
                                {"MyMonth", MemoryType::Text},
                                {"MyYear", MemoryType::Text},
                                {"MyYearN", MemoryType::Text},
                                {"MyQuarter", MemoryType::Text},
                                {"MyPeriod", MemoryType::Text},
                                {"_adi_tp", MemoryType::Text}},
                               {{"        31", "31", std::string(month), "      2026", "2026", "9 місяців",
                                 "9 місяців 2026 року", "Звіт"}}};
                const PrintResult printed = renderPrint({"heading", {val}, {}, {}}, folder.path());
                ASSERT_TRUE(printed.ok) << printed.error;
                EXPECT_EQ(plainText(printed.html), expected->second)
                    << entry.path().filename() << " with " << month;
            }
            seen.insert(shape);
            ++headings;
        }
    }
    // Guards against a pass with nothing checked, as an empty folder or a filter that matches no
    // line would give.
    EXPECT_GT(headings, 100);
    // Each shape in seen was found in kHeadings, so equal sizes mean that the two sets are the
    // same.
    EXPECT_EQ(seen.size(), kHeadings.size()) << "a heading shape no layout has any more";
}

}  // namespace
}  // namespace pelt::print
