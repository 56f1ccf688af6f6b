/*
 * Walks an index over sign, digits and fraction to find where the number ends, then parses only
 * that part.
 */
#include "shell/startup/leading_number.h"

#include "platform/text/trim.h"

namespace pelt::shell {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

}  // namespace

db::Decimal leadingNumber(std::string_view text) {
    text = text::trimBlanks(text);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t intEnd = skipDigits(text, i);
    std::size_t end = intEnd;
    if (end < text.size() && text[end] == '.') end = skipDigits(text, end + 1);
    // One digit on either side of the point is enough: "-.5" gives i = 1, intEnd = 1, end = 3 and
    // passes, "-." gives end = 2 and yields 0.
    const bool hasDigit = intEnd > i || end > intEnd + 1;
    if (!hasDigit) return {};
    return db::Decimal::parse(text.substr(0, end)).value_or(db::Decimal());
}

}  // namespace pelt::shell
