#pragma once
// Conversion from UTF-8 into a code page appended to bytes already written, without a text in between.
#include <string>
#include <string_view>

#include "platform/text/codepage.h"

namespace pelt::text {

// What encode gives, appended to `out`; on a throw `out` may hold the part before the character.
void appendEncoded(std::string& out, std::string_view utf8, CodePage page);

}  // namespace pelt::text
