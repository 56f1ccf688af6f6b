#pragma once
// The layout numeric fields are written in, read without a branch per byte.
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pelt::dbf {

// Reads fields of one width and number of decimals that hold, right-aligned, blanks, an optional minus, at
// least one digit and, when there are decimals, a point and exactly that many digits. Anything else (blank
// fields included) is left to the general reading, as are fields of more than 16 bytes or 6 decimals.
class WrittenNumber {
public:
    WrittenNumber() = default;
    WrittenNumber(std::size_t width, int decimals);

    // The field's mantissa at its decimals, when it is in that layout. The 16 bytes before the field can
    // be read: it is loaded in one read ending at its last byte.
    bool read(const char* bytes, std::int64_t& mantissa) const;

private:
    std::size_t width_ = 0;
    std::size_t point_ = 0;  // position of the point in the field; 0: none
    bool usable_ = false;
#if defined(__SSE2__)
    unsigned fieldLanes_ = 0;  // lanes of the field's characters once the point is taken out
    __m128i fieldMask_{};
    __m128i fraction_{};  // lanes of the decimals, which stay where they are
#endif
};

#if defined(__SSE2__)

namespace written {

// The sixteen digit values of `v` (lane 0 the most significant) as one number.
inline std::uint64_t digitsValue(__m128i v) {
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

inline unsigned lanes(__m128i v, char c) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))));
}

}  // namespace written

inline bool WrittenNumber::read(const char* bytes, std::int64_t& mantissa) const {
    if (!usable_ || (point_ != 0 && bytes[point_] != '.')) return false;
    // The field ends in lane 15; the integer part moves up one lane, over the point.
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + width_ - 16));
    v = _mm_or_si128(_mm_and_si128(fraction_, v), _mm_andnot_si128(fraction_, _mm_slli_si128(v, 1)));
    const __m128i values = _mm_sub_epi8(v, _mm_set1_epi8('0'));
    const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values);
    // Blanks and the minus count as zeros: the value does not wait for the checks of the layout.
    const auto value = static_cast<std::int64_t>(
        written::digitsValue(_mm_and_si128(values, _mm_and_si128(isDigit, fieldMask_))));
    // The digits run from the first one to the last lane, with blanks and at most a minus right before.
    const unsigned digits = static_cast<unsigned>(_mm_movemask_epi8(isDigit)) & fieldLanes_;
    const unsigned first = digits & (0U - digits);
    const unsigned before = first - 1;
    const unsigned sign = written::lanes(v, '-') & fieldLanes_ & before;
    const bool layout = digits != 0 && digits + first == 0x10000U && (sign == 0 || sign == first >> 1) &&
                        ((written::lanes(v, ' ') | sign | ~fieldLanes_) & before) == before;
    mantissa = sign != 0 ? -value : value;
    return layout;
}

#else

inline bool WrittenNumber::read(const char*, std::int64_t&) const { return false; }

#endif

}  // namespace pelt::dbf
