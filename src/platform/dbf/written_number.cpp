#include "platform/dbf/written_number.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pelt::dbf {

#if defined(__SSE2__)

namespace {

// The sixteen digit values of `v` (lane 0 the most significant) as one number.
std::uint64_t digitsValue(__m128i v) {
    const __m128i low = _mm_and_si128(v, _mm_set1_epi16(0x00FF));
    const __m128i high = _mm_srli_epi16(v, 8);
    const __m128i pairs = _mm_add_epi16(_mm_mullo_epi16(low, _mm_set1_epi16(10)), high);  // 2 digits
    const __m128i quads = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));              // 4 digits
    const __m128i packed = _mm_packs_epi32(quads, quads);
    const __m128i eights = _mm_madd_epi16(packed, _mm_set1_epi32(0x00012710));  // 8 digits
    const auto upper = static_cast<std::uint32_t>(_mm_cvtsi128_si32(eights));
    const auto lower = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(eights, 4)));
    return std::uint64_t{upper} * 100'000'000 + lower;
}

unsigned lanes(__m128i v, char c) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))));
}

}  // namespace

bool writtenNumber(const char* bytes, std::size_t width, int decimals, std::size_t readableBefore,
                   std::int64_t& mantissa) {
    const auto fraction = static_cast<std::size_t>(decimals);
    if (width == 0 || width > 16 || decimals < 0 || decimals > 6 ||
        (decimals > 0 && (width < fraction + 2 || bytes[width - fraction - 1] != '.')))
        return false;
    // The field ends in lane 15. Bytes are not stored one by one and loaded whole: such a load waits.
    __m128i v;
    if (readableBefore + width >= 16) {
        v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + width - 16));
    } else {
        alignas(16) char copy[16];
        std::memset(copy, ' ', sizeof copy);
        std::memcpy(copy + 16 - width, bytes, width);
        v = _mm_load_si128(reinterpret_cast<const __m128i*>(copy));
    }
    const __m128i lane = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    unsigned field = 0xFFFFU & ~((1U << (16 - width)) - 1);
    if (decimals > 0) {
        // The integer part moves up one lane, over the point.
        const __m128i after = _mm_cmpgt_epi8(lane, _mm_set1_epi8(static_cast<char>(15 - decimals)));
        v = _mm_or_si128(_mm_and_si128(after, v), _mm_andnot_si128(after, _mm_slli_si128(v, 1)));
        field = (field << 1) & 0xFFFFU;
    }
    const __m128i values = _mm_sub_epi8(v, _mm_set1_epi8('0'));
    const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values);
    const unsigned digits = static_cast<unsigned>(_mm_movemask_epi8(isDigit)) & field;
    // The digits run from the first one to the last lane, with blanks and at most a minus right before.
    if (digits == 0) return false;
    const int first = __builtin_ctz(digits);
    const unsigned before = (1U << first) - 1;
    if (digits != (0xFFFFU & ~before)) return false;
    const unsigned sign = lanes(v, '-') & field & before;
    if (sign != 0 && sign != (1U << (first - 1))) return false;
    if (((lanes(v, ' ') | sign | ~field) & before) != before) return false;
    const __m128i kept = _mm_cmpgt_epi8(lane, _mm_set1_epi8(static_cast<char>(first - 1)));
    const auto value = static_cast<std::int64_t>(digitsValue(_mm_and_si128(values, kept)));
    mantissa = sign != 0 ? -value : value;
    return true;
}

#else

bool writtenNumber(const char*, std::size_t, int, std::size_t, std::int64_t&) { return false; }

#endif

}  // namespace pelt::dbf
