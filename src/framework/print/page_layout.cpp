/*
 * Turns a parsed print document into pages: it first picks a paper and font sizes at which the
 * bands fit, then stacks the parts on pages. The laid bands of the first successful fit move into
 * the model before a Placer reads them. The Placer walks the parts by index, the same index that
 * keys the bands and the flow heights. Its pages, filled height and open table sit in one copyable
 * state, so a kept group can be rolled back and placed again.
 */
#include "framework/print/page_layout.h"

#include <optional>
#include <span>

#include "framework/print/band_fit.h"

namespace pelt::print {

namespace {

constexpr double kA4Short = 595.28;
constexpr double kA4Long = 841.89;
constexpr double kA3Long = 1190.55;
constexpr double kBodySizes[] = {8.0, 7.5, 7.0, 6.5, 6.0};
constexpr double kLastResortSizes[] = {5.5, 5.0, 4.5, 4.0};
constexpr double kCaptionRange = 2.0;  // captions at most this much smaller than the body
constexpr double kSmallestCaption = 4.0;

const BandPart* bandOf(const DocumentPart& part) { return std::get_if<BandPart>(&part.content); }

// Bands with the same columns are one table: they share its column widths.
std::map<std::size_t, std::size_t> tablesOf(const PrintDocument& document) {
    // With bands at parts 1, 3 and 5, where 1 and 5 have equal columns, the result is {1: 1, 3: 3,
    // 5: 1}. Equality covers all column fields, so one differing caption makes a separate table.
    std::map<std::size_t, std::size_t> table;
    for (std::size_t i = 0; i < document.parts.size(); ++i) {
        const BandPart* band = bandOf(document.parts[i]);
        if (!band) continue;
        table[i] = i;
        for (const auto& [earlier, first] : table)
            if (earlier < i && bandOf(document.parts[earlier])->columns == band->columns) {
                table[i] = first;
                break;
            }
    }
    return table;
}

// Every band laid out `width` wide with body font `bodySize`, or nullopt when one does not fit.
std::optional<std::map<std::size_t, LaidBand>> fitBands(const PrintDocument& document, double width,
                                                        double bodySize,
                                                        std::span<const double> captionFloors,
                                                        const TextMetrics& metrics) {
    const auto tables = tablesOf(document);
    // The rows of a whole table are pooled first, so its bands are all fitted against the same
    // rows and their columns line up.
    std::map<std::size_t, std::vector<BandRow>> rowsOfTable;
    for (const auto& [part, table] : tables) {
        const auto& rows = bandOf(document.parts[part])->rows;
        rowsOfTable[table].insert(rowsOfTable[table].end(), rows.begin(), rows.end());
    }
    std::map<std::size_t, LaidBand> laid;
    for (const auto& [part, table] : tables) {
        const BandPart& band = *bandOf(document.parts[part]);
        auto columns = fitColumns(band.columns, rowsOfTable[table], width, bodySize, captionFloors, metrics);
        if (!columns) return std::nullopt;
        for (const BandRow& row : band.rows)
            columns->rows.push_back(layOutRow(*columns, band.columns, row, metrics));
        laid.emplace(part, std::move(*columns));
    }
    return laid;
}

struct Fitted {
    PageFrame frame;
    std::map<std::size_t, LaidBand> bands;
};

std::optional<Fitted> fitOn(const PrintDocument& document, const PageFrame& frame,
                            std::span<const double> sizes, const TextMetrics& metrics) {
    for (double body : sizes) {
        std::vector<double> floors;
        // Caption sizes step down by half a point from the body size: 8 gives 8, 7.5, 7, 6.5, 6,
        // and 5 gives 5, 4.5, 4. The 1e-6 keeps the lowest size in the list despite the strict
        // comparison.
        for (double caption = body; caption > std::max(kSmallestCaption, body - kCaptionRange) - 1e-6;
             caption -= 0.5)
            floors.push_back(caption);
        if (auto bands = fitBands(document, frame.width, body, floors, metrics))
            return Fitted{frame, std::move(*bands)};
    }
    return std::nullopt;
}

Fitted fit(const PrintDocument& document, const TextMetrics& metrics) {
    // A smaller body font is preferred to the next frame: all of kBodySizes are tried on one frame
    // before moving on, and sizes below 6 only on A3. Without bands the first frame fits at once.
    std::vector<PageFrame> frames = {pageFrame(Paper::A4, document.landscape)};
    if (!document.landscape) frames.push_back(pageFrame(Paper::A4, true));
    frames.push_back(pageFrame(Paper::A3, true));
    for (const PageFrame& frame : frames)
        if (auto fitted = fitOn(document, frame, kBodySizes, metrics)) return std::move(*fitted);
    if (auto fitted = fitOn(document, frames.back(), kLastResortSizes, metrics)) return std::move(*fitted);
    // Wider than the largest paper even so: the columns overflow the page's right edge.
    const double smallest[] = {kSmallestCaption};
    // The trial width grows from 1133.85 to 1417.31 and on until the bands fit, but the frame
    // returned keeps the real A3 width.
    for (double width = frames.back().width;; width *= 1.25)
        if (auto bands = fitBands(document, width, kSmallestCaption, smallest, metrics))
            return {frames.back(), std::move(*bands)};
}

class Placer {
public:
    Placer(const PrintDocument& document, const TextMetrics& metrics, PageModel& model)
        : document_(document), model_(model), tables_(tablesOf(document)) {
        bool anyRows = false;
        for (const auto& [part, band] : model.bands) anyRows = anyRows || !band.rows.empty();
        if (!anyRows && !model.bands.empty()) emptyHeading_ = model.bands.begin()->first;
        // Flow heights depend on the frame width, so they are measured after the frame is settled;
        // placeKept can then place a part twice without measuring again.
        for (std::size_t i = 0; i < document.parts.size(); ++i)
            if (std::holds_alternative<FlowPart>(document.parts[i].content))
                flowHeights_[i] =
                    metrics.flowHeight(std::get<FlowPart>(document.parts[i].content).html, model.frame.width);
    }

    void run() {
        state_.pages.emplace_back();
        const auto& parts = document_.parts;
        for (std::size_t i = 0; i < parts.size();) {
            if (parts[i].keepGroup < 0) {
                place(i++);
                continue;
            }
            std::size_t end = i + 1;
            while (end < parts.size() && parts[end].keepGroup == parts[i].keepGroup) ++end;
            placeKept(i, end);
            i = end;
        }
        model_.pages = std::move(state_.pages);
    }

private:
    struct State {
        std::vector<PrintPage> pages;
        double y = 0.0;
        std::optional<std::size_t> openTable;  // the table the last rows placed belong to
    };

    double height() const { return model_.frame.height; }

    void newPage() {
        state_.pages.emplace_back();
        state_.y = 0.0;
    }

    void add(PageItem item) {
        state_.y = item.y + item.height;
        state_.pages.back().items.push_back(item);
    }

    // Parts [begin, end) of one page when they fit on one: when they would cross a page they start on a
    // fresh page.
    void placeKept(std::size_t begin, std::size_t end) {
        const State before = state_;
        for (std::size_t i = begin; i < end; ++i) place(i);
        // A group that began at the top of a page stays as placed, since a fresh page offers no
        // more room; one taller than a page therefore spans several. With 700 of 769.19 points
        // filled, a group of 100 is rolled back and placed again from 0.
        if (state_.pages.size() == before.pages.size() || before.y == 0.0) return;
        state_ = before;
        newPage();
        for (std::size_t i = begin; i < end; ++i) place(i);
    }

    void place(std::size_t part) {
        if (const auto band = model_.bands.find(part); band != model_.bands.end())
            placeBand(part, band->second);
        else
            placeFlow(part);
    }

    void placeFlow(std::size_t part) {
        // A flow part closes the open table, even when it has no height, so a band after it prints
        // its heading again.
        state_.openTable.reset();
        const double total = flowHeights_.at(part);
        if (total <= 0.0) return;
        // With 769.19 points per page and 100 filled, a part of 1000 starts on a new page, shows
        // 769.19 there and the other 230.81 on the next, with offset 769.19.
        if (state_.y > 0.0 && state_.y + total > height()) newPage();
        for (double shown = 0.0; shown < total;) {
            if (shown > 0.0) newPage();
            const double piece = std::min(total - shown, height() - state_.y);
            add({PageItem::Kind::Flow, part, 0, state_.y, piece, shown});
            shown += piece;
        }
    }

    void placeHeader(std::size_t part, const LaidBand& band) {
        add({PageItem::Kind::Header, part, 0, state_.y, band.headerHeight(), 0.0});
    }

    bool onlyHeaderOnPage() const {
        const auto& items = state_.pages.back().items;
        return items.size() == 1 && items.front().kind == PageItem::Kind::Header;
    }

    void placeBand(std::size_t part, const LaidBand& band) {
        // emptyHeading_ is unset when some band has rows, and an unset optional differs from any
        // index. Returning here leaves openTable alone, so a table can continue past an empty
        // band.
        if (band.rows.empty() && emptyHeading_ != part) return;
        const std::size_t table = tables_.at(part);
        // newPage leaves openTable set, so the test of y is what brings the heading back at the
        // top of a page.
        const bool continues = state_.openTable == table && state_.y > 0.0;
        if (!continues) {
            const double first = band.rows.empty() ? 0.0 : band.rows.front().height;
            if (state_.y > 0.0 && state_.y + band.headerHeight() + first > height()) newPage();
            placeHeader(part, band);
        }
        state_.openTable = table;
        for (std::size_t r = 0; r < band.rows.size(); ++r) {
            const double rowHeight = band.rows[r].height;
            // Under a lone heading the row is placed even if it is too tall: another page would
            // offer the same room and only repeat the heading.
            if (state_.y + rowHeight > height() && !onlyHeaderOnPage()) {
                newPage();
                placeHeader(part, band);
            }
            add({PageItem::Kind::Row, part, r, state_.y, rowHeight, 0.0});
        }
    }

    const PrintDocument& document_;
    PageModel& model_;
    std::map<std::size_t, std::size_t> tables_;
    std::map<std::size_t, double> flowHeights_;
    std::optional<std::size_t> emptyHeading_;
    State state_;
};

}  // namespace

PageFrame pageFrame(Paper paper, bool landscape) {
    // The short side of A3 is the long side of A4. A4 portrait comes to 538.58 by 769.19 points:
    // 56.7 off each dimension for the margins and 16 more off the height.
    const double shortSide = paper == Paper::A4 ? kA4Short : kA4Long;
    const double longSide = paper == Paper::A4 ? kA4Long : kA3Long;
    const double w = landscape ? longSide : shortSide;
    const double h = landscape ? shortSide : longSide;
    return {paper, landscape, w - 2 * kPageMargin, h - 2 * kPageMargin - kFooterHeight};
}

PageModel layOutPages(const PrintDocument& document, const TextMetrics& metrics) {
    Fitted fitted = fit(document, metrics);
    PageModel model{fitted.frame, std::move(fitted.bands), {}};
    Placer(document, metrics, model).run();
    return model;
}

}  // namespace pelt::print
