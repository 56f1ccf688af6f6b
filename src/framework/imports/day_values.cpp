/*
 * Turns the text of a schedule day into hours: ccctr() only swaps separators, ccch() parses the
 * number in one pass, and isNumericDay() tells hours from a letter mark by the characters alone.
 */
#include "framework/imports/day_values.h"

#include <algorithm>

namespace pelt::framework::imports {

std::string ccctr(std::string_view day) {
    std::string out(day);
    std::replace(out.begin(), out.end(), ',', '.');
    return out;
}

std::string ccc(std::string_view day) { return ccctr(day); }

// Digits gather in one integer while the scale counts those after the point: "8,5" gives mantissa
// 85 and scale 1.
db::Decimal ccch(std::string_view text) {
    // A comma is read as the point ccctr() makes of it.
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    std::int64_t mantissa = 0;
    int scale = 0;
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '.' || c == ',') && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            // Decimals beyond the limit are dropped, not rounded.
            if (point && scale == db::Decimal::kMaxScale) continue;
            // Stops before the next digit could overflow 64 bits.
            if (mantissa > (INT64_MAX - 9) / 10) break;
            mantissa = mantissa * 10 + (c - '0');
            if (point) ++scale;
        } else {
            break;
        }
    }
    return digits ? db::Decimal::fromMantissa(mantissa, scale) : db::Decimal(0);
}

// An empty value passes, since all_of holds for no characters.
bool isNumericDay(std::string_view day, std::size_t width) {
    const std::string_view head = day.substr(0, std::min(width, day.size()));
    return std::all_of(head.begin(), head.end(),
                       [](char c) { return c == ' ' || c == ',' || c == '.' || (c >= '0' && c <= '9'); });
}

}  // namespace pelt::framework::imports
