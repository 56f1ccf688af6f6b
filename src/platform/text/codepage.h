#pragma once
// Conversion between the program's UTF-8 text and the single-byte code pages of files.
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelt::text {

// Cp866 is the plain DOS page: it has Єє Її but no Іі Ґґ.
enum class CodePage { Cp1251, Cp866 };

class CodePageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// UTF-8 -> code page. A character the page lacks, or malformed UTF-8, throws CodePageError naming it.
std::string encode(std::string_view utf8, CodePage page);
// Code page -> UTF-8. Every byte decodes; the byte 0x98, which 1251 leaves unassigned, becomes U+0098,
// so decoding and encoding again gives back the same bytes.
std::string decode(std::string_view bytes, CodePage page);

inline std::string toCp1251(std::string_view utf8) { return encode(utf8, CodePage::Cp1251); }
inline std::string fromCp1251(std::string_view bytes) { return decode(bytes, CodePage::Cp1251); }

// Windows-1251 byte of one Unicode character, or -1 when the page lacks it.
int cp1251ByteOf(char32_t ch);

// Decodes one UTF-8 character at `pos` (< utf8.size()) and advances past it; a malformed, overlong or
// surrogate sequence yields U+FFFD and advances by one byte.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos);

// The first `count` characters of UTF-8 text (all of it when shorter).
std::string_view firstChars(std::string_view utf8, std::size_t count);

// Appends the UTF-8 form of `ch`.
void appendUtf8(std::string& out, char32_t ch);

}  // namespace pelt::text
