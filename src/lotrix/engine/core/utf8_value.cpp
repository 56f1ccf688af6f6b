/*
 * Converts Windows-1251 text to UTF-8, giving the empty text when either form is over the limit.
 */
#include "lotrix/engine/core/utf8_value.h"

#include "platform/text/codepage.h"

namespace lotrix {

std::string ToUtf8(std::string_view text) {
    if (text.size() > kMaxUtf8Value) return {};
    std::string utf8 = pelt::text::fromCp1251(text);
    // A Cyrillic letter grows from one byte to two, so text that passed the first check can fail
    // here.
    if (utf8.size() > kMaxUtf8Value) return {};
    return utf8;
}

}  // namespace lotrix
