#pragma once
// Look of a cell: number format, font, alignment, borders and fill. Equal formats compare equal, so the
// workbook writes one style for all cells that share one.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelt::office {

enum class HAlign { General, Left, Center, Right, Justify, Fill, CenterAcross };
enum class VAlign { Bottom, Top, Center, Justify };
enum class Line { None, Thin, Medium, Thick, Double, Dotted, Dashed, Hair };

struct Borders {
    Line left = Line::None;
    Line right = Line::None;
    Line top = Line::None;
    Line bottom = Line::None;

    static Borders all(Line line) { return {line, line, line, line}; }
    auto operator<=>(const Borders&) const = default;
};

struct Format {
    std::string numberFormat{};  // "0.00", "# ##0.00", "dd.mm.yyyy", "@"; empty is General
    std::string fontName{};      // empty is the workbook's default font
    double fontSize = 0;         // points; 0 is the default size
    bool bold = false;
    bool italic = false;
    HAlign horizontal = HAlign::General;
    VAlign vertical = VAlign::Bottom;
    bool wrap = false;
    Borders borders{};
    std::optional<std::uint32_t> fill{};  // solid fill, 0xRRGGBB

    auto operator<=>(const Format&) const = default;
};

// Colour `index` (1 to 56) of the spreadsheet's standard palette as 0xRRGGBB; throws OfficeError
// for another index.
std::uint32_t paletteColour(int index);

// The number format code as the file stores it. Blanks between digit placeholders of the integer part
// ("# ##0.00") are the group separator as users type it; the file writes it as "," ("#,##0.00"),
// which the spreadsheet shows with the separator of its locale.
std::string fileNumberFormat(std::string_view code);

}  // namespace pelt::office
