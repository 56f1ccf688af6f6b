// The fixed two-row column headers of the branch labour sheets and of the factor-analysis sheet: groups
// inside the document, never a document of their own.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/office/rtf_cells.h"
#include "platform/office/rtf_file.h"

namespace pelt::office {
namespace {

using rtf::cellDef;
using rtf::cellText;

constexpr std::array<std::string_view, 12> kMonthNames = {"Січень",   "Лютий",   "Березень", "Квітень",
                                                          "Травень",  "Червень", "Липень",   "Серпень",
                                                          "Вересень", "Жовтень", "Листопад", "Грудень"};

// A month outside 1 to 12 gives an empty text instead of reading past the table.
std::string_view monthName(int month) {
    return month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month - 1)] : std::string_view();
}

constexpr int kPairWidth = 793;  // 1.4 cm

}  // namespace

// Builds the cell definitions and the texts of both rows separately, because in RTF all
// definitions of a row stand before its contents.
void CRtfFile::WorkZvitHead(int pairs, int firstColumn, bool total, bool lastSheet) {
    // The total takes the last pair of columns, and only when both flags are set.
    const bool withTotal = total && lastSheet;
    // The first three cells are merged downwards: \clvmgf opens the merge in the first row and
    // \clvmrg continues it in the second, so both rows must use the same edges.
    std::string row1 = "\\f18" + cellDef(510, {}, "\\clvmgf") + cellDef(3628, {}, "\\clvmgf") +
                       cellDef(4308, {}, "\\clvmgf");
    std::string row2 =
        cellDef(510, {}, "\\clvmrg") + cellDef(3628, {}, "\\clvmrg") + cellDef(4308, {}, "\\clvmrg");
    for (int k = 1; k <= pairs; ++k) {
        // The numbers are right edges, not widths: pair 1 ends its cells at 5101 and 5894, pair 2
        // at 6687 and 7480. In the first row the two cells are merged into one caption.
        row1 += cellDef(4308 + (2 * k - 1) * kPairWidth, {}, "\\clmgf") +
                cellDef(4308 + 2 * k * kPairWidth, {}, "\\clmrg");
        row2 += cellDef(4308 + (2 * k - 1) * kPairWidth) + cellDef(4308 + 2 * k * kPairWidth);
    }
    // A merged cell still needs its own text, even an empty one, so that texts and definitions
    // match in number.
    std::string texts1 =
        cellText("№№", "\\fs18") + cellText("Найменування показників") + cellText("один. виміру");
    // With firstColumn 5 and 4 pairs the marks run from [F5] to [F8]; with a total they stop at
    // [F7] and the fourth pair holds the total's caption.
    const int lastColumn = firstColumn + pairs - (withTotal ? 2 : 1);
    for (int j = firstColumn; j <= lastColumn; ++j)
        texts1 += cellText(fmt::format("[F{}]", j)) + cellText("");
    if (withTotal) texts1 += cellText("Всього ") + cellText("");
    std::string texts2 = cellText("", "\\fs18") + cellText("") + cellText("");
    for (int k = 1; k <= pairs; ++k) texts2 += cellText("план") + cellText("звіт");
    line(fmt::format(
        "{{\\ansi\\ansicpg{}\\deflang{}\\trowd{}{}\\row\\trowd{}{}\\row\\trowd\\row\\trowd\\row}}", m_ncpage,
        m_nlang, row1, texts1, row2, texts2));
}

void CRtfFile::WorkZvitHead1() {
    // An empty caption stands for the second, merged cell of a pair, so the 12 texts match the 2 +
    // 10 cells defined below.
    static constexpr std::array<std::string_view, 12> kCaptions = {"№№",
                                                                   "Найменування показників",
                                                                   "Cума шахт",
                                                                   "",
                                                                   "Апарат управління",
                                                                   "",
                                                                   "Збагачення",
                                                                   "",
                                                                   "Інші галузі",
                                                                   "",
                                                                   "Всього по ДП",
                                                                   ""};
    // The group opened here is closed by the last line of the method. The brace is doubled for
    // fmt; there it is single because that text is not formatted.
    line(fmt::format("{{\\ansi\\ansicpg{}\\deflang{}\\trowd", m_ncpage, m_nlang));
    line(cellDef(510, {}, "\\clvmgf"));
    line(cellDef(3628, {}, "\\clvmgf"));
    // Odd cells open a horizontal merge and even ones continue it, giving five pairs with edges
    // from 4421 to 11558.
    for (int m = 1; m <= 10; ++m)
        line(cellDef(3628 + m * kPairWidth, {}, m % 2 == 1 ? "\\clmgf" : "\\clmrg"));
    for (const std::string_view caption : kCaptions) line(cellText(caption, "\\fs18"));
    line("\\row\\trowd");
    line(cellDef(510, {}, "\\clvmrg"));
    line(cellDef(3628, {}, "\\clvmrg"));
    // The second row repeats the edges without merging, so each caption above covers two separate
    // cells.
    for (int m = 1; m <= 10; ++m) line(cellDef(3628 + m * kPairWidth));
    line(cellText("", "\\fs18"));
    line(cellText("", "\\fs18"));
    for (int m = 1; m <= 10; ++m) line(cellText(m % 2 == 1 ? "план" : "звіт", "\\fs18"));
    line("\\row\\trowd\\row}");
}

void CRtfFile::FactAnalizeHead(int year, int lastMonth, int firstMonth) {
    constexpr int kCellWidth = 680;  // 1.2 cm
    // At most three months fit in the header: months 2 to 6 give groups for 2, 3 and 4. When
    // lastMonth is before firstMonth the loop does not run and the left column stands alone.
    const int groups = std::min(3, lastMonth - firstMonth + 1);
    std::string row1 = cellDef(2267, "\\qc\\f18\\clvmgf");
    std::string row2 = cellDef(2267, "\\qc\\clvmrg");
    std::string texts1 = cellText("Підзвітна організація", "\\fs18");
    std::string texts2 = cellText("", "\\fs18");
    for (int g = 0; g < groups; ++g) {
        for (int c = 1; c <= 6; ++c) {
            // Six cells per month, counted on across the groups: the first edge is 2267 + 680 =
            // 2947, and the second month starts with 2267 + 7 * 680 = 7027.
            const int edge = 2267 + (6 * g + c) * kCellWidth;
            row1 += c == 1 ? cellDef(edge, "\\qc\\clmgf") : cellDef(edge, "\\qc", "\\clmrg");
            row2 += cellDef(edge, "\\qc");
            texts1 += cellText(monthName(firstMonth + g));
        }
        // Six texts in the order of the six cells above; for the year 2024 they begin with the
        // actual figures of 2023, then the plan and the actual figures of 2024.
        texts2 += cellText(fmt::format("{} Факт", year - 1)) + cellText(fmt::format("{} План", year)) +
                  cellText(fmt::format("{} Факт", year)) + cellText("%") + cellText("Факт - План") +
                  cellText("Факт - пр. план");
    }
    line(fmt::format("{{\\trowd{}{}\\row\\trowd{}{}\\row\\trowd\\row\\trowd\\row}}", row1, texts1, row2,
                     texts2));
}

}  // namespace pelt::office
