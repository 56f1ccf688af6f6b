/*
 * Works out how a band of columns fills a page width. fitColumns measures what each column needs
 * at least, tries the caption floors in order until the total fits, hands out the spare width and
 * builds the heading. layOutRow then cuts a row into lines within those widths, so it needs the
 * LaidBand that fitColumns gave for the same columns. Column widths include the padding on both
 * sides; text is measured and wrapped in what remains inside.
 */
#include "framework/print/band_fit.h"

#include <algorithm>
#include <numeric>

#include "framework/print/text_wrap.h"

namespace pelt::print {

namespace {

constexpr double kCaptionStep = 0.5;
constexpr double kAverageCharacter = 0.55;  // of the font size; a text column is `share` of them wide
constexpr int kDefaultShare = 10;
// Sums and shares of doubles may come out slightly off, so width comparisons allow this much;
// without it a column exactly as wide as its word could be judged too narrow.
constexpr double kSlack = 1e-6;

double widestLine(std::string_view text, FontSpec font, const TextMetrics& metrics) {
    double widest = 0.0;
    for (std::size_t at = 0;;) {
        const auto end = text.find('\n', at);
        widest = std::max(
            widest, metrics.width(text.substr(at, end == std::string_view::npos ? end : end - at), font));
        if (end == std::string_view::npos) return widest;
        at = end + 1;
    }
}

// Cuts only at '\n', in the same places as widestLine, so codes and amounts match the width
// measured for them. Empty text gives one empty line, and a final '\n' adds another.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0;;) {
        const auto end = text.find('\n', at);
        lines.emplace_back(text.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) return lines;
        at = end + 1;
    }
}

int shareOf(const BandColumn& column) { return column.share > 0 ? column.share : kDefaultShare; }

// Gives the text columns `rest` in proportion to their shares, none below its minimum.
void shareOut(const std::vector<BandColumn>& columns, std::vector<double>& widths,
              const std::vector<double>& minimum, double rest) {
    std::vector<bool> fixed(columns.size(), true);
    for (std::size_t i = 0; i < columns.size(); ++i) fixed[i] = columns[i].kind != ColumnKind::Text;
    // Each pass pins the text columns that fall below their minimum, then the next shares the
    // remainder among the others. With 100 points, shares 10 and 30 and minimums 40 and 20, the
    // first pass gives 25 and 75 and pins the first column at 40; the second gives the other 60. A
    // pass repeats only after pinning a column, so the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        double shares = 0.0;
        double left = rest;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (!fixed[i] && columns[i].kind == ColumnKind::Text) shares += shareOf(columns[i]);
            if (fixed[i] && columns[i].kind == ColumnKind::Text) left -= widths[i];
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (fixed[i]) continue;
            // Reached only while some text column is still unpinned, so `shares` is above zero.
            widths[i] = left * shareOf(columns[i]) / shares;
            if (widths[i] < minimum[i]) {
                widths[i] = minimum[i];
                fixed[i] = true;
                changed = true;
            }
        }
    }
}

// The band's heading over columns of `widths`.
LaidBand headingOf(const std::vector<BandColumn>& columns, const std::vector<double>& widths, double bodySize,
                   double captionFloor, const TextMetrics& metrics) {
    LaidBand band;
    band.bodySize = bodySize;
    band.numberHeight = metrics.lineHeight({bodySize, false}) + 2 * kCellPaddingY;
    double x = 0.0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        LaidColumn laid{x, widths[i], captionFloor, {}};
        const double inner = widths[i] - 2 * kCellPaddingX;
        // From 10 down to a floor of 8 this tries 10, 9.5, 9, 8.5 and 8. A floor between two steps
        // is not tried itself; captionSize then keeps its starting value, the floor, at which
        // fitColumns has made room for the widest word.
        for (double size = bodySize; size > captionFloor - kSlack; size -= kCaptionStep)
            if (widestWord(columns[i].caption, {size, false}, metrics) <= inner + kSlack) {
                laid.captionSize = size;
                break;
            }
        laid.captionLines = wrapText(columns[i].caption, inner, {laid.captionSize, false}, metrics);
        band.captionHeight = std::max(band.captionHeight, static_cast<double>(laid.captionLines.size()) *
                                                              metrics.lineHeight({laid.captionSize, false}));
        band.columns.push_back(std::move(laid));
        x += widths[i];
    }
    band.captionHeight += 2 * kCellPaddingY;
    return band;
}

}  // namespace

std::optional<LaidBand> fitColumns(const std::vector<BandColumn>& columns, const std::vector<BandRow>& rows,
                                   double width, double bodySize, std::span<const double> captionFloors,
                                   const TextMetrics& metrics) {
    const FontSpec body{bodySize, false};
    const FontSpec bold{bodySize, true};
    const double padding = 2 * kCellPaddingX;

    // What the captions do not decide: the widest value of each code and amount, the text columns' share.
    std::vector<double> values(columns.size(), 0.0);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        values[i] = metrics.width(columns[i].number, body);
        if (columns[i].kind == ColumnKind::Text) {
            // The cells are not measured here because they wrap: a share of 30 with a body font of
            // 10 asks for 30 * 0.55 * 10 = 165 points.
            values[i] = std::max(values[i], shareOf(columns[i]) * kAverageCharacter * bodySize);
            continue;
        }
        for (const BandRow& row : rows)
            if (i < row.cells.size())
                values[i] = std::max(values[i], widestLine(row.cells[i], row.bold ? bold : body, metrics));
    }

    for (double captionFloor : captionFloors) {
        const FontSpec floor{captionFloor, false};
        std::vector<double> widths(columns.size(), 0.0);
        std::vector<double> minimum(columns.size(), 0.0);
        double amount = 0.0;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // Only the caption word depends on the floor, so a lower floor helps just where a
            // caption, not a value, sets the width.
            const double needed =
                std::max(values[i], widestWord(columns[i].caption, floor, metrics)) + padding;
            (columns[i].kind == ColumnKind::Text ? minimum : widths)[i] = needed;
            if (columns[i].kind == ColumnKind::Amount) amount = std::max(amount, needed);
        }
        // Has to come before the sum below: amounts needing 50, 70 and 60 count as 3 * 70 = 210.
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i].kind == ColumnKind::Amount) widths[i] = amount;

        const double fixed = std::accumulate(widths.begin(), widths.end(), 0.0);
        const double least = std::accumulate(minimum.begin(), minimum.end(), 0.0);
        if (fixed + least > width + kSlack) continue;
        const bool hasText = std::any_of(columns.begin(), columns.end(),
                                         [](const BandColumn& c) { return c.kind == ColumnKind::Text; });
        if (hasText) {
            shareOut(columns, widths, minimum, width - fixed);
        } else if (!columns.empty()) {
            // With 400 of 500 points used by five columns, each gains 20; equal additions keep the
            // amounts equally wide.
            for (double& w : widths) w += (width - fixed) / static_cast<double>(columns.size());
        }
        return headingOf(columns, widths, bodySize, captionFloor, metrics);
    }
    return std::nullopt;
}

LaidRow layOutRow(const LaidBand& band, const std::vector<BandColumn>& columns, const BandRow& row,
                  const TextMetrics& metrics) {
    const FontSpec font{band.bodySize, row.bold};
    LaidRow laid{{}, 0.0, row.bold};
    std::size_t lines = 1;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // A row with fewer cells than columns gets empty ones, each still counted as one line.
        const std::string& text = i < row.cells.size() ? row.cells[i] : std::string();
        const double inner = band.columns[i].width - 2 * kCellPaddingX;
        laid.cells.push_back(columns[i].kind == ColumnKind::Text ? wrapText(text, inner, font, metrics)
                                                                 : linesOf(text));
        lines = std::max(lines, laid.cells.back().size());
    }
    laid.height = static_cast<double>(lines) * metrics.lineHeight(font) + 2 * kCellPaddingY;
    return laid;
}

}  // namespace pelt::print
