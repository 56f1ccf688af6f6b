#include "platform/dbf/byte_decoder.h"

#include <algorithm>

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

void ByteDecoder::decode(std::string_view bytes, std::string& out) const {
    out.resize(bytes.size() * 3);
    char* dst = out.data();
    // Every entry's three bytes are written and the unused ones overwritten by the next character: no
    // copy of a varying length per character.
    for (const char c : bytes) {
        const auto& entry = table_[static_cast<unsigned char>(c)];
        dst[0] = entry.bytes[0];
        dst[1] = entry.bytes[1];
        dst[2] = entry.bytes[2];
        dst += entry.size;
    }
    out.resize(static_cast<std::size_t>(dst - out.data()));
}

std::string ByteDecoder::decode(std::string_view bytes) const {
    std::string out;
    decode(bytes, out);
    return out;
}

}  // namespace pelt::dbf
