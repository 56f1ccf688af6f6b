#pragma once
// Pieces of the fixed table headers of the RTF writer: cell definitions with the full border and cell
// texts, as the headers write them.
#include <string>
#include <string_view>

namespace pelt::office::rtf {

// The four single-line borders in the order the fixed headers use: bottom, top, left, right.
inline constexpr std::string_view kFullBorder =
    "\\clbrdrb\\brdrs\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrr\\brdrs";

// `before`, the full border, `after` and "\cellx" with the right edge.
std::string cellDef(int edge, std::string_view before = {}, std::string_view after = {});
// "\pard", `lead`, "\intbl ", the text, then "\qc" when centred, and "\cell".
std::string cellText(std::string_view text, std::string_view lead = {}, bool centred = true);

}  // namespace pelt::office::rtf
