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
    std::uint64_t whole = 0;  // the digits before the point: digits / 10^scale, kept to spare the division

    // Fixed decimals are taken from the digits while no more than this many significant digits are
    // shown, where they are those of the floating value too.
    static constexpr int kMaxDigits = 15;

    // Whether `precision` decimals are written from the digits: no fewer than the stored ones, and at
    // most kMaxDigits digits in all, the whole part's counted without leading zeros.
    bool showsDigits(int precision) const {
        if (scale < 0 || scale > precision || precision > kMaxDigits) return false;
        return whole < kPowersOfTen[kMaxDigits - precision];
    }

    static constexpr std::uint64_t kPowersOfTen[kMaxDigits + 1] = {1,
                                                                   10,
                                                                   100,
                                                                   1'000,
                                                                   10'000,
                                                                   100'000,
                                                                   1'000'000,
                                                                   10'000'000,
                                                                   100'000'000,
                                                                   1'000'000'000,
                                                                   10'000'000'000,
                                                                   100'000'000'000,
                                                                   1'000'000'000'000,
                                                                   10'000'000'000'000,
                                                                   100'000'000'000'000,
                                                                   1'000'000'000'000'000};
};

}  // namespace lotrix
