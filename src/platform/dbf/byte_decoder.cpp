#include "platform/dbf/byte_decoder.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pelt::dbf {
namespace {

constexpr std::size_t kMaxUtf8 = 3;
constexpr int kSizeShift = 24;

}  // namespace

const ByteDecoder& ByteDecoder::of(text::CodePage page) {
    static const ByteDecoder cp866(text::CodePage::Cp866);
    static const ByteDecoder cp1251(text::CodePage::Cp1251);
    return page == text::CodePage::Cp866 ? cp866 : cp1251;
}

ByteDecoder::ByteDecoder(text::CodePage page) {
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const std::string utf8 = text::decode(std::string_view(&byte, 1), page);
        const std::size_t size = std::min(utf8.size(), kMaxUtf8);
        std::uint32_t entry = static_cast<std::uint32_t>(size) << kSizeShift;
        for (std::size_t i = 0; i < size; ++i)
            entry |= std::uint32_t{static_cast<unsigned char>(utf8[i])} << (8 * i);
        table_[static_cast<std::size_t>(b)] = entry;
    }
}

std::size_t ByteDecoder::decode(std::string_view bytes, char* dst) const {
    char* const start = dst;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    // An entry is stored whole, its size byte too, and the next character overwrites what is not its own.
    const auto put = [&](char c) {
        const std::uint32_t entry = table_[static_cast<unsigned char>(c)];
        std::memcpy(dst, &entry, sizeof entry);
        dst += entry >> kSizeShift;
    };
    while (end - p >= 16) {
#if defined(__SSE2__)
        // Sixteen bytes below 0x80 are the same in UTF-8: copied as they are.
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        if (_mm_movemask_epi8(block) == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), block);
            dst += 16;
            p += 16;
            continue;
        }
#endif
        for (int i = 0; i < 16; ++i) put(p[i]);
        p += 16;
    }
    while (p < end) put(*p++);
    return static_cast<std::size_t>(dst - start);
}

void ByteDecoder::decode(std::string_view bytes, std::string& out) const {
    // A field's text goes through a buffer on the stack, so that `out` is neither cleared nor grown first.
    constexpr std::size_t kShort = 256;
    if (bytes.size() <= kShort) {
        char buffer[kShort * kMaxUtf8 + 1];
        out.assign(buffer, decode(bytes, buffer));
        return;
    }
    out.resize(bytes.size() * kMaxUtf8 + 1);
    out.resize(decode(bytes, out.data()));
}

std::string ByteDecoder::decode(std::string_view bytes) const {
    std::string out;
    decode(bytes, out);
    return out;
}

}  // namespace pelt::dbf
