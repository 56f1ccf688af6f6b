#pragma once
// The pages of a print: its paper, the fonts and column widths of its bands, the lines of their cells
// and what each page holds. Bands take the largest body font (8 pt down to 6 pt, then the next larger
// paper) at which all their columns show; captions break only between words and take a smaller font
// where a word is wider than its column; no table row splits across pages; a band's heading repeats on
// every page it continues on; the parts of a kept group print on one page.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "framework/print/print_parts.h"
#include "framework/print/text_metrics.h"

namespace pelt::print {

enum class Paper { A4, A3 };

// In points.
inline constexpr double kPageMargin = 28.35;   // 10 mm on every side
inline constexpr double kFooterHeight = 16.0;  // the page-number line
inline constexpr double kCellPaddingX = 2.0;
inline constexpr double kCellPaddingY = 1.5;
inline constexpr double kFlowFontSize = 8.5;

struct PageFrame {
    Paper paper = Paper::A4;
    bool landscape = false;
    double width = 0.0;   // within the margins
    double height = 0.0;  // within the margins, without the page-number line
};
PageFrame pageFrame(Paper paper, bool landscape);

struct LaidColumn {
    double x = 0.0;
    double width = 0.0;
    double captionSize = 0.0;
    std::vector<std::string> captionLines;
};

struct LaidRow {
    std::vector<std::vector<std::string>> cells;  // the lines of each cell
    double height = 0.0;
    bool bold = false;
};

struct LaidBand {
    double bodySize = 0.0;
    std::vector<LaidColumn> columns;
    double captionHeight = 0.0;
    double numberHeight = 0.0;
    std::vector<LaidRow> rows;

    double headerHeight() const { return captionHeight + numberHeight; }
};

struct PageItem {
    enum class Kind { Flow, Header, Row };
    Kind kind = Kind::Flow;
    std::size_t part = 0;  // in the document's parts
    std::size_t row = 0;   // Row: in the band's rows
    double y = 0.0;
    double height = 0.0;
    double offset = 0.0;  // Flow: how much of the part the pages before have shown
};

struct PrintPage {
    std::vector<PageItem> items;
};

struct PageModel {
    PageFrame frame;
    std::map<std::size_t, LaidBand> bands;  // by part
    std::vector<PrintPage> pages;
};

// A band without rows prints its heading only when no band of the document has rows and it is the
// first band.
PageModel layOutPages(const PrintDocument& document, const TextMetrics& metrics);

}  // namespace pelt::print
