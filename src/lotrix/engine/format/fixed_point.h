#pragma once
// A number as a table stores it, in decimal digits: kept beside its floating value so that fixed
// decimals are written from the digits themselves, with no trip through the floating value.
#include <cstdint>

namespace lotrix {

struct FixedPoint {
    double value = 0;          // the floating value the other conversions format
    std::uint64_t digits = 0;  // the number's digits without the point, at most kMaxDigits of them
    int scale = 0;             // how many of them follow the point
    bool negative = false;

    // Fixed decimals are taken from the digits while no more than this many significant digits are
    // shown, where they are those of the floating value too.
    static constexpr int kMaxDigits = 15;
};

}  // namespace lotrix
