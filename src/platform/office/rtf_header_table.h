#pragma once
// The frame shared by the writer's staff-schedule, tariff-list and ledger headers: rows of cells on
// running boundaries, captions merged down (V) or across (H), written as one RTF group.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelt::office::rtf {

struct HeaderCell {
    explicit HeaderCell(double width = 0, std::string cellFlags = {}, std::string caption = {},
                        bool centre = true)
        : cm(width), flags(std::move(cellFlags)), text(std::move(caption)), centred(centre) {}

    double cm = 0;      // converted on its own and added to the row's running boundary
    std::string flags;  // before the border: merge words, vertical text
    std::string text;   // caption, written as it stands
    bool centred = true;
    std::string lead;  // size and bold codes in front of the caption
};

struct HeaderRow {
    std::string height;  // right behind "\trowd"
    std::vector<HeaderCell> cells;
    std::string end;  // right before "\row"
};

// A header of two rows built column by column.
class TwoRowHeader {
public:
    // A caption over both rows.
    void v(double cm, std::string caption, bool vertical = false, bool centred = true,
           std::string below = {});
    // `count` columns under one caption; each column's second-row text from `subCaption`(i), i from 0.
    template <typename Sub>
    void h(int count, double cm, const std::string& caption, Sub subCaption, bool captionInEvery = true,
           bool verticalBelow = false, std::string_view belowFlags = {}) {
        for (int i = 0; i < count; ++i) {
            first_.cells.emplace_back(cm, i == 0 ? "\\clmgf" : "\\clmrg",
                                      i == 0 || captionInEvery ? caption : "");
            second_.cells.emplace_back(cm, std::string(belowFlags) + (verticalBelow ? "\\cltxbtlr" : ""),
                                       std::string(subCaption(i)));
        }
    }
    HeaderRow& first() { return first_; }
    HeaderRow& second() { return second_; }
    std::vector<HeaderRow> rows() const { return {first_, second_}; }

private:
    HeaderRow first_;
    HeaderRow second_;
};

// "{\rtf1", each row as "\trowd", its definitions, its texts and "\row", then "\trowd\row}".
std::string headerTable(const std::vector<HeaderRow>& rows);

// "[" prefix number "]".
std::string marker(std::string_view prefix, int number);

}  // namespace pelt::office::rtf
