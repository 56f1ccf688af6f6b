/*
 * Works out once per field layout the limits, point position and lane masks that read() then
 * applies to every value, so reading needs no decisions about width.
 */
#include "platform/dbf/written_number.h"

namespace pelt::dbf {

WrittenNumber::WrittenNumber(std::size_t width, int decimals) : width_(width) {
    const auto fraction = static_cast<std::size_t>(decimals);
    usable_ = width > 0 && width <= 16 && decimals >= 0 && decimals <= 6 &&
              (decimals == 0 || width >= fraction + 2);
    if (!usable_) return;
    point_ = decimals > 0 ? width - fraction - 1 : 0;
#if defined(__SSE2__)
    // Width 8 with 2 decimals gives 0xFF00, then 0xFE00 once the point is squeezed out; fraction_
    // keeps lanes 14 and 15.
    fieldLanes_ = 0xFFFFU & ~((1U << (16 - width)) - 1);
    if (decimals > 0) fieldLanes_ = (fieldLanes_ << 1) & 0xFFFFU;
    alignas(16) unsigned char field[16];
    alignas(16) unsigned char kept[16];
    for (unsigned lane = 0; lane < 16; ++lane) {
        field[lane] = (fieldLanes_ >> lane & 1) != 0 ? 0xFF : 0;
        kept[lane] = decimals == 0 || lane > 15 - fraction ? 0xFF : 0;
    }
    fieldMask_ = _mm_load_si128(reinterpret_cast<const __m128i*>(field));
    fraction_ = _mm_load_si128(reinterpret_cast<const __m128i*>(kept));
#endif
}

}  // namespace pelt::dbf
