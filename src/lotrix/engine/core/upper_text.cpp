/*
 * Upper-cases UTF-8 text character by character by way of Windows-1251, the code page upperAnsi
 * works in, and converts the result back.
 */
#include "lotrix/engine/core/upper_text.h"

#include "lotrix/engine/sources/ansi_text.h"
#include "platform/text/codepage.h"

namespace lotrix {

std::string upperText(std::string_view utf8) {
    std::string result;
    std::string ansi;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const char32_t ch = pelt::text::nextCodePoint(utf8, pos);
        const int byte = pelt::text::cp1251ByteOf(ch);
        // A character outside the code page is copied from its original bytes, which run from
        // start to the position the decoder moved to.
        if (byte < 0) {
            result.append(utf8.substr(start, pos - start));
            continue;
        }
        ansi.assign(1, static_cast<char>(byte));
        upperAnsi(ansi);
        result += pelt::text::fromCp1251(ansi);
    }
    return result;
}

}  // namespace lotrix
