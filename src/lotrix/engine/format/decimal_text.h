#pragma once
// Decimal digits of whole numbers written in place, two at a time, for the row paths that format many.
#include <cstdint>

namespace lotrix {

// "00" to "99", two characters each.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the digits of `n` ("0" for 0) so that they end just before `end`; gives where they start.
inline char* digitsBefore(char* end, std::uint64_t n) {
    while (n >= 100) {
        const auto pair = static_cast<unsigned>(n % 100) * 2;
        n /= 100;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    }
    if (n >= 10) {
        *--end = kDigitPairs[n * 2 + 1];
        *--end = kDigitPairs[n * 2];
    } else {
        *--end = static_cast<char>('0' + n);
    }
    return end;
}

// Writes the last `count` digits of `n`, zeros before them where it has fewer, ending just before `end`;
// gives where they start.
inline char* digitsBefore(char* end, std::uint64_t n, int count) {
    for (; count >= 2; count -= 2) {
        const auto pair = static_cast<unsigned>(n % 100) * 2;
        n /= 100;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    }
    if (count == 1) *--end = static_cast<char>('0' + n % 10);
    return end;
}

}  // namespace lotrix
