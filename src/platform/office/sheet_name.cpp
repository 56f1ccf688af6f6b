/*
 * Turns a wanted title into a sheet name the spreadsheet accepts, in two steps. The first repairs
 * the text, replaces characters and cuts the length; the second numbers the result until it
 * differs from the names already taken. The second step relies on the first, since it returns a
 * free name unchanged.
 */
#include "platform/office/sheet_name.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/office/utf8_text.h"
#include "platform/text/codepage.h"

namespace pelt::office {
namespace {

constexpr std::string_view kForbidden = "[]:*?/\\";

bool isEndTrimmed(char c) { return c == ' ' || c == '\''; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isEndTrimmed(s.front())) s.remove_prefix(1);
    while (!s.empty() && isEndTrimmed(s.back())) s.remove_suffix(1);
    return s;
}

// The longest start of `s` within `units` UTF-16 code units, the measure the spreadsheet counts in.
std::string_view cut(std::string_view s, std::size_t units) {
    std::size_t pos = 0;
    for (std::size_t used = 0; pos < s.size();) {
        std::size_t next = pos;
        used += text::nextCodePoint(s, next) > 0xFFFF ? 2 : 1;
        // A character that needs two units is left out whole when only one remains.
        if (used > units) break;
        pos = next;
    }
    return s.substr(0, pos);
}

}  // namespace

std::string cleanSheetName(std::string_view wanted) {
    const std::string valid = sanitizedUtf8(wanted);
    std::string replaced;
    replaced.reserve(valid.size());
    for (const char c : valid) {
        // The cast keeps bytes of multi-byte letters from comparing as negative, and so as control
        // characters, where char is signed.
        const bool bad = static_cast<unsigned char>(c) < 0x20 || kForbidden.find(c) != std::string_view::npos;
        replaced += bad ? '_' : c;
    }
    // The second trim removes a blank or apostrophe that the cut has left at the end.
    const std::string_view name = trimmed(cut(trimmed(replaced), kMaxSheetNameLength));
    return name.empty() ? "Аркуш" : std::string(name);
}

std::string uniqueSheetName(std::string_view name, const std::vector<std::string>& taken) {
    const auto isTaken = [&taken](std::string_view candidate) {
        const std::u32string folded = foldedCase(candidate);
        return folded == U"history" || std::any_of(taken.begin(), taken.end(), [&](const std::string& t) {
                   return foldedCase(t) == folded;
               });
    };
    if (!isTaken(name)) return std::string(name);
    for (int n = 2;; ++n) {
        const std::string suffix = fmt::format(" ({})", n);
        // " (2)" takes 4 of the 31 units and leaves 27 for the name; " (10)" leaves 26.
        std::string candidate(trimmed(cut(name, kMaxSheetNameLength - suffix.size())));
        candidate += suffix;
        if (!isTaken(candidate)) return candidate;
    }
}

}  // namespace pelt::office
