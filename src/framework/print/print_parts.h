#pragma once
// A rendered print as its pages are laid out: flowing HTML parts, table bands and the parts that stay on
// one page, read back from the HTML that the print service writes.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/print/print_job.h"

namespace pelt::print {

// Marks that the print service writes around a band's table and around the parts kept on one page.
inline constexpr std::string_view kBandBegin = "<!--band-->";
inline constexpr std::string_view kBandEnd = "<!--/band-->";
inline constexpr std::string_view kKeepBegin = "<!--keep-->";
inline constexpr std::string_view kKeepEnd = "<!--/keep-->";

// Text wraps between words; a code or an amount never wraps, and the amount columns of a band share
// one width.
enum class ColumnKind { Text, Code, Amount };

struct BandColumn {
    std::string caption;
    std::string number;
    ColumnKind kind = ColumnKind::Text;
    Align align = Align::Left;
    int share = 0;  // text columns: percent of the width they share

    bool operator==(const BandColumn&) const = default;
};

struct BandRow {
    std::vector<std::string> cells;  // plain text; "\n" breaks a line
    bool bold = false;
};

struct BandPart {
    std::vector<BandColumn> columns;
    std::vector<BandRow> rows;
};

struct FlowPart {
    std::string html;
};

struct DocumentPart {
    std::variant<FlowPart, BandPart> content;
    int keepGroup = -1;  // parts of one group (0, 1, ...) print on one page
};

struct PrintDocument {
    bool landscape = false;
    std::vector<DocumentPart> parts;
};

// The document of `html` (UTF-8): the text outside the marks becomes flow parts (blank ones are left
// out), each marked band a band part. HTML without marks is one flow part.
PrintDocument readPrintDocument(std::string_view html);

// The text of HTML character data: the references and "<br>" resolved, other tags dropped.
std::string plainText(std::string_view html);

}  // namespace pelt::print
