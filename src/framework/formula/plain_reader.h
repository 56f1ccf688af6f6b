#pragma once
// The plain sums most formulas are, read straight from the text into whoever keeps them: cells and
// numbers of the common forms (no set before a cell, at most kMostDigits digits), each after signs of
// which one at most is a minus. Any other text is refused, and the parser then reads it, so that what
// is read here reads the same there.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "framework/formula/exact.h"

namespace pelt::framework::formula::plain {

// Either case at one comparison: the case bit set, a letter lies between 'a' and 'z'.
inline bool isLetter(char c) { return static_cast<unsigned char>((c | 0x20) - 'a') < 26; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
// A letter's five bits in a packed prefix, 1 for a.
inline std::uint64_t letterCode(char letter) { return (static_cast<unsigned char>(letter) | 0x20U) - 'a' + 1; }
constexpr std::size_t kMostPackedLetters = 12;

// `Sink` takes each operand as it is read: number(value, negative), and cell(letters as written, their
// packedLetters or 0, row, negative). What it took of a text the reader then refuses is the sink's to
// drop.
template <class Sink>
class Reader {
public:
    Reader(std::string_view text, Sink& sink) : s_(text), sink_(sink) {}

    bool read() {
        // The cursor lives in registers: the sink's calls cannot reach it.
        const char* at = s_.data();
        const char* const end = at + s_.size();
        for (bool first = true;; first = false) {
            skipBlanks(at, end);
            bool negative = false;
            if (!first) {
                if (at == end) return true;
                if (*at != '+' && *at != '-') return false;
                negative = *at++ == '-';
                skipBlanks(at, end);
            }
            if (at == end) return false;
            if (*at == '+' || *at == '-') {  // signs before the operand, seldom written
                int signs = 0, minuses = 0;
                for (; at != end && (*at == '+' || *at == '-'); skipBlanks(at, end)) {
                    if (++signs > kMostSigns) return false;
                    minuses += *at++ == '-' ? 1 : 0;
                }
                if (minuses > 1 || at == end) return false;
                negative = negative != (minuses == 1);
            }
            if (isDigit(*at) ? !number(at, end, negative) : !isLetter(*at) || !cell(at, end, negative))
                return false;
        }
    }

private:
    static constexpr int kMostSigns = 8;
    static constexpr int kMostDigits = 17;

    // Every blank sorts at or below the space, which most characters pass at one comparison.
    static void skipBlanks(const char*& at, const char* end) {
        while (at != end && *at <= ' ' && (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n')) ++at;
    }

    // Inlined, as are the cell and its digits: read once per operand, their calls cost as much as they do.
    [[gnu::always_inline]] bool number(const char*& at, const char* end, bool negative) {
        static constexpr std::int64_t kPowers[] = {
            1,        10,        100,        1000,        10000,        100000,       1000000,
            10000000, 100000000, 1000000000, 10000000000, 100000000000, 1000000000000};
        std::int64_t m = 0;
        int digits = 0, decimals = -1;
        for (; at != end; ++at) {
            const char c = *at;
            if (c == '.') {
                if (decimals >= 0) return false;
                decimals = 0;
                continue;
            }
            if (!isDigit(c)) break;
            if (++digits > kMostDigits || (decimals >= 0 && ++decimals > Exact::kScale)) return false;
            m = m * 10 + (c - '0');
        }
        sink_.number(Exact::fromMantissa(Exact::Wide(m) * kPowers[Exact::kScale - (decimals < 0 ? 0 : decimals)]),
                     negative);
        return true;
    }

    [[gnu::always_inline]] bool cell(const char*& at, const char* end, bool negative) {
        const char* const start = at;
        std::uint64_t code = 0;
        for (; at != end && isLetter(*at); ++at) code = code << 5 | letterCode(*at);
        const auto letters = static_cast<std::size_t>(at - start);
        if (letters > kMostPackedLetters) code = 0;
        std::int64_t row = 0;
        int digits = fewDigits(at, end, row);
        if (digits < 0) {
            for (digits = 0; at != end && isDigit(*at); ++at) {
                if (++digits > kMostDigits) return false;
                row = row * 10 + (*at - '0');
            }
        }
        if (digits == 0 || (at != end && *at == '.')) return false;
        sink_.cell(std::string_view(start, letters), code, row, negative);
        return true;
    }

    // The digits from `at` into `value` and past them, seven at most, read from one word of the text
    // without a branch a digit; -1 where the text is too short for it or the digits run on.
    [[gnu::always_inline]] int fewDigits(const char*& at, const char* end, std::int64_t& value) const {
        if (s_.size() < 8 || at == end) return -1;
        // The eight bytes from `at`, those past the text's end read as zero.
        std::uint64_t word;
        const char* const from = std::min(at, end - 8);
        std::memcpy(&word, from, 8);
        word >>= 8 * (at - from);
        // A byte is a digit where its high half is 3 and adding 6 keeps it so.
        constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ULL, kThrees = 0x3333333333333333ULL;
        const std::uint64_t halves = (word & kHigh) | (((word + 0x0606060606060606ULL) & kHigh) >> 4);
        const std::uint64_t others = halves ^ kThrees;
        if (others == 0) return -1;
        const int count = __builtin_ctzll(others) / 8;
        if (count == 0) return 0;
        // The digits moved to the word's top, their values summed by pairs, fours and eights.
        std::uint64_t v = (word << (8 * (8 - count))) & 0x0F0F0F0F0F0F0F0FULL;
        v = (v * 2561) >> 8 & 0x00FF00FF00FF00FFULL;
        v = (v * 6553601) >> 16 & 0x0000FFFF0000FFFFULL;
        value = static_cast<std::int64_t>((v * 42949672960001ULL) >> 32);
        at += count;
        return count;
    }

    std::string_view s_;
    Sink& sink_;
};

}  // namespace pelt::framework::formula::plain
