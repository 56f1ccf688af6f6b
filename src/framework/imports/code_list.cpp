/*
 * Splits the text of a settings box at its commas and reads each trimmed item as a whole number.
 * The readers differ in what an empty item means: readCodeList refuses it, readSlotList skips it,
 * and readCodeNumber builds on readCodeList.
 */
#include "framework/imports/code_list.h"

#include <algorithm>
#include <charconv>

#include "platform/text/trim.h"

namespace pelt::framework::imports {
namespace {

[[noreturn]] void refuse(std::string_view box, std::string_view item) {
    throw CodeListError("Поле \"" + std::string(box) + "\": \"" + std::string(item) +
                        "\" не є цілим числом.");
}

std::int64_t wholeNumber(std::string_view item, std::string_view box) {
    std::int64_t value = 0;
    const char* end = item.data() + item.size();
    // from_chars takes no leading plus, so it is stepped over. It stops at the first character
    // that is no digit, hence the test against end: "12.5" is refused, as is a number beyond 64
    // bits.
    const auto [stop, error] = std::from_chars(item.data() + (item.starts_with('+') ? 1 : 0), end, value);
    if (item.empty() || error != std::errc() || stop != end) refuse(box, item);
    return value;
}

}  // namespace

std::vector<std::int64_t> readCodeList(std::string_view text, std::string_view box) {
    std::vector<std::int64_t> codes;
    if (text::trimBlanks(text).empty()) return codes;
    for (std::size_t start = 0;;) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        codes.push_back(wholeNumber(text::trimBlanks(text.substr(start, comma - start)), box));
        // Leaving only after the last item is read makes a trailing comma fail: "1," still yields
        // an empty second item.
        if (comma == text.size()) return codes;
        start = comma + 1;
    }
}

std::vector<std::int64_t> readSlotList(std::string_view text, std::string_view box) {
    std::vector<std::int64_t> codes;
    // With no comma left, start becomes size + 1 and ends the loop before substr could throw.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = text::trimBlanks(text.substr(start, comma - start));
        if (!item.empty()) codes.push_back(wholeNumber(item, box));
        start = comma + 1;
    }
    return codes;
}

std::optional<std::int64_t> readCodeNumber(std::string_view text, std::string_view box) {
    const auto codes = readCodeList(text, box);
    // Several good numbers are refused with the whole text named; a bad item has already been
    // refused by itself.
    if (codes.size() > 1) refuse(box, text::trimBlanks(text));
    return codes.empty() ? std::nullopt : std::optional(codes.front());
}

}  // namespace pelt::framework::imports
