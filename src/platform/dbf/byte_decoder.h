#pragma once
// Table-driven decoding of single-byte code-page text to UTF-8, for reading large tables quickly.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/codepage.h"

namespace pelt::dbf {

class ByteDecoder {
public:
    // One decoder per page, built once from the code-page conversion of every byte.
    static const ByteDecoder& of(text::CodePage page);

    // Replaces `out` with the UTF-8 text of `bytes`.
    void decode(std::string_view bytes, std::string& out) const;
    std::string decode(std::string_view bytes) const;

private:
    explicit ByteDecoder(text::CodePage page);
    // Writes the UTF-8 text of `bytes` at `dst`, which holds three bytes for each and one more; gives its
    // length.
    std::size_t decode(std::string_view bytes, char* dst) const;

    // Every character of both pages is at most 3 bytes in UTF-8: an entry holds them from its lowest byte
    // up, and their count in its highest.
    std::array<std::uint32_t, 256> table_{};
};

}  // namespace pelt::dbf
