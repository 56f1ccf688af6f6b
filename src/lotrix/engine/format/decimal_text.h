#pragma once
// Decimal digits of whole numbers written in place, two at a time, for the row paths that format many.
#include <cstdint>

namespace lotrix {

// Writes the digits of `n` ("0" for 0) so that they end just before `end`; gives where they start.
inline char* digitsBefore(char* end, std::uint64_t n) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    while (n >= 100) {
        const auto pair = static_cast<unsigned>(n % 100) * 2;
        n /= 100;
        *--end = kPairs[pair + 1];
        *--end = kPairs[pair];
    }
    if (n >= 10) {
        *--end = kPairs[n * 2 + 1];
        *--end = kPairs[n * 2];
    } else {
        *--end = static_cast<char>('0' + n);
    }
    return end;
}

}  // namespace lotrix
