#pragma once
// Conversion between the program's UTF-8 text and the single-byte code pages of files.
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelt::text {

enum class CodePage { Cp1251, Cp866 };

class CodePageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// UTF-8 -> code page. A character the page lacks throws CodePageError naming it.
std::string encode(std::string_view utf8, CodePage page);
// Code page -> UTF-8. Every byte of both pages has a character, so this only throws on iconv failure.
std::string decode(std::string_view bytes, CodePage page);

inline std::string toCp1251(std::string_view utf8) { return encode(utf8, CodePage::Cp1251); }
inline std::string fromCp1251(std::string_view bytes) { return decode(bytes, CodePage::Cp1251); }

// Windows-1251 byte of one Unicode character, or -1 when the page lacks it. Table lookup, no iconv.
int cp1251ByteOf(char32_t ch);

// Decodes one UTF-8 character at `pos` and advances it; malformed bytes yield U+FFFD.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos);

}  // namespace pelt::text
