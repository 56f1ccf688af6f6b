/*
 * Writes a scaled integer as fixed-width text using integer arithmetic alone, so no binary
 * fraction error enters. numberText asks plainText for the text with fewer and fewer decimals
 * until one fits, then pads it on the left.
 */
#include "platform/text/number_text.h"

#include <algorithm>
#include <stdexcept>

namespace pelt::text {
namespace {

constexpr int kMaxScale = 18;

std::uint64_t powerOfTen(int n) {
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// "-12.30": the value rounded to `decimals` decimals, without padding; no sign when it rounds to zero.
std::string plainText(std::int64_t mantissa, int scale, int decimals) {
    const bool negative = mantissa < 0;
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(mantissa) : static_cast<std::uint64_t>(mantissa);
    int kept = scale;
    if (decimals < scale) {
        const std::uint64_t divisor = powerOfTen(scale - decimals);
        const std::uint64_t rest = magnitude % divisor;
        magnitude = magnitude / divisor + (rest >= divisor - rest ? 1 : 0);
        kept = decimals;
    }
    std::string digits = std::to_string(magnitude);
    const auto fraction = static_cast<std::size_t>(kept);
    // Guarantees a digit before the point: 5 with two decimals kept becomes "005", then "0.05".
    if (digits.size() <= fraction) digits.insert(0, fraction + 1 - digits.size(), '0');

    std::string text = negative && magnitude != 0 ? "-" : "";
    text.append(digits, 0, digits.size() - fraction);
    if (decimals > 0) {
        text.append(1, '.').append(digits, digits.size() - fraction, fraction);
        text.append(static_cast<std::size_t>(decimals - kept), '0');
    }
    return text;
}

}  // namespace

std::string numberText(std::int64_t mantissa, int scale, int width, int decimals) {
    if (width < 1 || decimals < 0 || scale < 0 || scale > kMaxScale)
        throw std::invalid_argument("Неприпустимі ширина, кількість знаків або масштаб числа");
    // Each try starts from the mantissa, not the previous text: 12.345 in width 4 fails as "12.35"
    // and gives "12.3", where rounding 12.35 again would give 12.4.
    for (int shown = std::min(decimals, width); shown >= 0; --shown) {
        const std::string text = plainText(mantissa, scale, shown);
        if (text.size() <= static_cast<std::size_t>(width))
            return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
    }
    return std::string(static_cast<std::size_t>(width), '*');
}

}  // namespace pelt::text
