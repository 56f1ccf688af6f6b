#include "platform/dbf/byte_decoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace pelt::dbf {

const ByteDecoder& ByteDecoder::of(text::CodePage page) {
    static const ByteDecoder cp866(text::CodePage::Cp866);
    static const ByteDecoder cp1251(text::CodePage::Cp1251);
    return page == text::CodePage::Cp866 ? cp866 : cp1251;
}

ByteDecoder::ByteDecoder(text::CodePage page) {
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const std::string utf8 = text::decode(std::string_view(&byte, 1), page);
        auto& entry = table_[static_cast<std::size_t>(b)];
        entry.size = static_cast<unsigned char>(std::min<std::size_t>(utf8.size(), entry.bytes.size()));
        std::copy_n(utf8.begin(), entry.size, entry.bytes.begin());
    }
}

std::size_t ByteDecoder::decode(std::string_view bytes, char* dst) const {
    char* const start = dst;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        // Eight bytes below 0x80 are the same in UTF-8: copied as they are.
        std::uint64_t word = 0;
        if (end - p >= 8 && (std::memcpy(&word, p, 8), (word & 0x8080808080808080ULL) == 0)) {
            std::memcpy(dst, p, 8);
            dst += 8;
            p += 8;
            continue;
        }
        // Every entry's three bytes are written and the unused ones overwritten by the next character: no
        // copy of a varying length per character.
        const auto& entry = table_[static_cast<unsigned char>(*p++)];
        dst[0] = entry.bytes[0];
        dst[1] = entry.bytes[1];
        dst[2] = entry.bytes[2];
        dst += entry.size;
    }
    return static_cast<std::size_t>(dst - start);
}

void ByteDecoder::decode(std::string_view bytes, std::string& out) const {
    // A field's text goes through a buffer on the stack, so that `out` is neither cleared nor grown first.
    constexpr std::size_t kShort = 256;
    if (bytes.size() <= kShort) {
        char buffer[kShort * 3];
        out.assign(buffer, decode(bytes, buffer));
        return;
    }
    out.resize(bytes.size() * 3);
    out.resize(decode(bytes, out.data()));
}

std::string ByteDecoder::decode(std::string_view bytes) const {
    std::string out;
    decode(bytes, out);
    return out;
}

}  // namespace pelt::dbf
