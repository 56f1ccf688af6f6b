// Text clean-ups that go with the RTF writer.
#include <string>

#include "platform/office/rtf_file.h"
#include "platform/text/codepage.h"

namespace pelt::office {
namespace {

// Strips blanks only, not tabs or line breaks; text made of blanks alone gives an empty view.
std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::size_t charCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) text::nextCodePoint(utf8, pos);
    return count;
}

}  // namespace

// Replaces byte for byte, so the length stays the same and "\r\n" becomes two blanks.
std::string DelSpecChar(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\r' || c == '\t' || c == '\n') c = ' ';
    return out;
}

// The result is padded on the left to its old width, so "12,500" becomes "  12,5" and
// right-aligned figures stay aligned.
std::string DelEndZero(std::string_view text) {
    // Whole numbers leave here, or "100" would lose its zeros.
    if (text.find_first_of(".,") == std::string_view::npos) return std::string(trimBlanks(text));
    std::string blanked(text);
    for (std::size_t i = blanked.size(); i-- > 0;) {
        const char c = blanked[i];
        if (c != '0' && c != '.' && c != ',') break;
        blanked[i] = ' ';
        // Stopping at the separator keeps the zeros before it: "10.00" gives "10" after three
        // blanks.
        if (c == '.' || c == ',') break;
    }
    const std::string_view trimmed = trimBlanks(blanked);
    const std::size_t width = charCount(text);
    const std::size_t have = charCount(trimmed);
    return std::string(width > have ? width - have : 0, ' ') + std::string(trimmed);
}

}  // namespace pelt::office
