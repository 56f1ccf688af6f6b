/*
 * Turns the description of a table band into HTML that still holds the report generator's bracket
 * marks. One pass over the columns builds three parallel strings, captions, numbers and detail
 * cells, which are then set into a single table between the band marks.
 */
#include "framework/print/table_band.h"

#include <fmt/format.h>

#include "framework/print/print_parts.h"
#include "lotrix/engine/sources/value_escaping.h"

namespace pelt::print {

namespace {

std::string_view alignOf(Align align) {
    switch (align) {
        case Align::Center:
            return "center";
        case Align::Right:
            return "right";
        case Align::Left:
            break;
    }
    return "left";
}

// Brackets too, so that a caption never reads as the generator's markup.
std::string escaped(std::string text) {
    // This must come before the brackets: their entities contain "&", so in the reverse order "["
    // would end up as "&amp;#91;" and print as code.
    lotrix::escapeHtml(text);
    lotrix::replaceAll(text, "[", "&#91;");
    lotrix::replaceAll(text, "]", "&#93;");
    return text;
}

// The format is tested first, so a left-aligned column with a format is still an amount.
std::string_view kindOf(const PrintColumn& column) {
    if (isAmountColumn(column)) return kAmountKind;
    return column.align == Align::Left ? kTextKind : kCodeKind;
}

}  // namespace

bool isAmountColumn(const PrintColumn& column) { return !column.format.empty(); }

std::string tableBandMarkup(const TableBand& band) {
    std::string captions;
    std::string numbers;
    std::string cells;
    for (const PrintColumn& column : band.columns) {
        // A width of 0 or less gives no attribute at all.
        const std::string width = column.width > 0 ? fmt::format(" width=\"{}%\"", column.width) : "";
        captions += fmt::format("<th data-kind=\"{}\" data-align=\"{}\"{}>{}</th>", kindOf(column),
                                alignOf(column.align), width, escaped(column.caption));
        numbers += fmt::format("<th>{}</th>", escaped(column.number));
        // The brackets stay unescaped here, as they mark the fields that the generator replaces.
        cells += fmt::format("<td align=\"{}\" style=\"[{}]\">[{}]</td>", alignOf(column.align),
                             kRowStyleField, column.name);
    }
    return fmt::format(
        "{}<table class=\"band\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">\n"
        "<thead><tr>{}</tr>\n<tr>{}</tr></thead>\n"
        "[<{}][<Detal]<tr>{}</tr>\n[Detal>][{}>]</table>{}\n",
        kBandBegin, captions, numbers, band.source, cells, band.source, kBandEnd);
}

}  // namespace pelt::print
