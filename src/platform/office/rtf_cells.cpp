/*
 * Formats one cell definition or one cell text into a string without escaping it; callers supply
 * the absolute right edge in twips.
 */
#include "platform/office/rtf_cells.h"

#include <fmt/format.h>

namespace pelt::office::rtf {

std::string cellDef(int edge, std::string_view before, std::string_view after) {
    return fmt::format("{}{}{}\\cellx{}", before, kFullBorder, after, edge);
}

std::string cellText(std::string_view text, std::string_view lead, bool centred) {
    return fmt::format("\\pard{}\\intbl {}{}\\cell", lead, text, centred ? "\\qc" : "");
}

}  // namespace pelt::office::rtf
