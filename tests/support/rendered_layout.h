#pragma once
// What a test of an installed layout reads back from its rendered print: the text without markup, a
// placeholder the report generator left, and the heading date words a layout must show for a report
// date, worked out for 30 September and 31 December 2026.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/print/print_service.h"
#include "platform/text/date.h"
#include "support/printed_cells.h"

namespace pelt::test {

// The text of a rendered print without its markup, blanks squeezed.
inline std::string renderedText(std::string_view html) {
    std::string out;
    bool inTag = false;
    for (const char c : html) {
        if (c == '<') inTag = true;
        const char shown = c == '\n' ? ' ' : c;
        if (!inTag && !(shown == ' ' && (out.empty() || out.back() == ' '))) out += shown;
        if (c == '>') {
            inTag = false;
            if (!out.empty() && out.back() != ' ') out += ' ';
        }
    }
    return out;
}

// A placeholder of the report generator left in the text ("[field]", "[<table]", "[table>]"); empty
// when there is none.
inline std::string leftPlaceholder(const std::string& text) {
    static const std::regex mark(R"(\[[<A-Za-z_][A-Za-z0-9_>]*\])");
    std::smatch m;
    return std::regex_search(text, m, mark) ? m.str() : std::string();
}

// The heading's date words for a report date: "на ..." the day after the report (or, for a form that
// prints its report date, that date), "на 1 ..." the month and year of the day after, a date without "на"
// ("звітна дата: ...") the report date, a heading that names the period ("за ...", a month alone) the
// report's own month.
struct HeadingDate {
    text::Date date;
    std::string dayAfter;     // "на [MyDay] [MyMonth] [MyYear]"
    std::string reportDay;    // the same of a form that prints its report date
    std::string firstOf;      // "на 1 [MyMonth] [MyYear]"
    std::string reportMonth;  // "за [MyMonth] [MyYear]", "[MyMonth] [MyYear] року"
};
inline const HeadingDate kHeadingDates[] = {
    {{2026, 9, 30}, "на 1 Жовтня 2026", "на 30 Вересня 2026", "на 1 Жовтня 2026", "Вересень 2026"},
    {{2026, 12, 31}, "на 1 Січня 2027", "на 31 Грудня 2026", "на 1 Січня 2027", "Грудень 2026"},
};

// What the installed layout's heading must read for the date; empty when it names no report date.
inline std::string expectedHeading(const std::string& layout, const HeadingDate& date,
                                   bool reportDate = false) {
    std::ifstream in(print::programRepFolder() / (layout + ".txh"));
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (text.find("на [MyDay] [MyMonth] [MyYear]") != std::string::npos)
        return reportDate ? date.reportDay : date.dayAfter;
    if (text.find("на 1 [MyMonth] [MyYear]") != std::string::npos) return date.firstOf;
    if (text.find("[MyDay] [MyMonth] [MyYear]") != std::string::npos)
        return date.reportDay.substr(date.reportDay.find(' ') + 1);
    if (text.find("[MyMonth] [MyYear]") != std::string::npos) return date.reportMonth;
    return {};
}

// The Russian period word "год" standing alone in the text ("за год 2026 року"); the Ukrainian is "рік".
inline bool namesRussianYear(const std::string& text) {
    const auto cyrillic = [&](std::size_t at) {
        return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xFE) == 0xD0;
    };
    for (auto at = text.find("год"); at != std::string::npos; at = text.find("год", at + 1))
        if (!cyrillic(at + 6) && (at < 2 || !cyrillic(at - 2))) return true;
    return false;
}

// A row a print must show: the text that finds it and the cells it must hold besides.
struct ExpectedRow {
    std::string name;
    std::vector<std::string> cells;
};

// The print of an installed layout at the date: no placeholder left, the heading's date words and every
// row with its cells.
inline void expectPrintedLayout(const std::string& layout, const std::string& html, const HeadingDate& date,
                                bool reportDate, const std::vector<ExpectedRow>& rows) {
    SCOPED_TRACE(layout + " " + text::toStorageText(date.date));
    const std::string text = renderedText(html);
    EXPECT_EQ(leftPlaceholder(text), "");
    EXPECT_FALSE(namesRussianYear(text)) << text;
    if (const std::string heading = expectedHeading(layout, date, reportDate); !heading.empty()) {
        EXPECT_NE(text.find(heading), std::string::npos) << "heading " << heading << "\n" << text;
    }
    for (const ExpectedRow& row : rows) {
        std::vector<std::string> cells = printedRow(html, row.name);
        EXPECT_FALSE(cells.empty()) << "row " << row.name << "\n" << text;
        std::string shown;
        for (std::string& cell : cells) {
            cell.erase(0, cell.find_first_not_of(' '));
            cell.erase(cell.find_last_not_of(' ') + 1);
            shown += "|" + cell;
        }
        for (const std::string& cell : row.cells)
            EXPECT_NE(std::ranges::find(cells, cell), cells.end())
                << "row " << row.name << " cell " << cell << ": " << shown;
    }
}

// The job rendered through its installed layout and checked as expectPrintedLayout() does; the layout is
// added to `printed`.
inline void expectPrintedJob(const print::PrintJob& job, const HeadingDate& date, bool reportDate,
                             const std::vector<ExpectedRow>& rows, std::set<std::string>& printed) {
    printed.insert(job.layout);
    const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(result.ok) << job.layout << ": " << result.error;
    expectPrintedLayout(job.layout, result.html, date, reportDate, rows);
}

// The job's rendered text shows `words`: what a heading names besides the date words of a layout.
inline void expectRenderedWords(const print::PrintJob& job, const std::string& words) {
    const std::string text = renderedText(print::renderPrint(job, print::programRepFolder()).html);
    EXPECT_NE(text.find(words), std::string::npos) << job.layout << ": " << words << "\n" << text;
}

}  // namespace pelt::test
