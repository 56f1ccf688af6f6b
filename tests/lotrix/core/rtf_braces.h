#pragma once
// Whether the groups of an RTF text balance: braces never close more than is open, escaped ones aside.
#include <string_view>

namespace lotrix::test {

inline bool rtfBracesBalance(std::string_view rtf) {
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
        } else if (rtf[i] == '{') {
            ++depth;
        } else if (rtf[i] == '}' && --depth < 0) {
            return false;
        }
    }
    return depth == 0;
}

}  // namespace lotrix::test
