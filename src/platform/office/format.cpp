/*
 * Supplies two conversions for cell formats: a palette number into its RGB value, and a number
 * format as typed into the form the file stores. The second is one pass over the code that copies
 * everything except grouping blanks, which become commas.
 */
#include "platform/office/format.h"

#include <array>

#include <fmt/format.h>

#include "platform/office/office_error.h"

namespace pelt::office {
namespace {

constexpr std::array<std::uint32_t, 56> kPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,  // 1-8
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,  // 9-16
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,  // 17-24
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,  // 25-32
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,  // 33-40
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,  // 41-48
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,  // 49-56
};

// In UTF-8 the no-break space takes two bytes, hence the two-byte comparison and step in
// fileNumberFormat.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool isPlaceholder(char c) { return c == '#' || c == '0'; }

}  // namespace

std::uint32_t paletteColour(int index) {
    if (index < 1 || index > static_cast<int>(kPalette.size()))
        throw OfficeError(fmt::format("Немає кольору з номером {} у палітрі", index));
    return kPalette[static_cast<std::size_t>(index - 1)];
}

std::string fileNumberFormat(std::string_view code) {
    std::string out;
    bool inQuotes = false;
    bool inBrackets = false;
    bool inFraction = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (inQuotes || inBrackets) {
            // The closing quote or bracket ends the state here and is still copied below, so
            // blanks inside literals stay blanks.
            inQuotes = inQuotes && c != '"';
            inBrackets = inBrackets && c != ']';
        } else if (c == '"' || c == '[') {
            (c == '"' ? inQuotes : inBrackets) = true;
        } else if (c == '\\' && i + 1 < code.size()) {
            // An escaped character is copied together with its backslash, so an escaped quote
            // opens no literal.
            out += c;
            out += code[++i];
            continue;
        } else if (c == '.' || c == ';') {
            // A semicolon starts the next section of the format, whose integer part may again hold
            // group blanks.
            inFraction = c == '.';
        } else {
            const std::size_t width = code.substr(i, 2) == kNoBreakSpace ? 2 : c == ' ' ? 1 : 0;
            if (width > 0 && !inFraction && !out.empty() && isPlaceholder(out.back()) &&
                i + width < code.size() && isPlaceholder(code[i + width])) {
                out += ',';
                // The loop's own step skips the last byte of the blank.
                i += width - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace pelt::office
