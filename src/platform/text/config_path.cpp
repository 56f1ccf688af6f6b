/*
 * Trims a configured path and, outside Windows, drops its drive letter and turns backslashes into
 * slashes.
 */
#include "platform/text/config_path.h"

#include <algorithm>
#include <string>

#include "platform/text/trim.h"

namespace pelt::text {

std::filesystem::path normalizePath(std::string_view configured) {
    std::string text(trimBlanks(configured));
#ifdef _WIN32
    return std::filesystem::path(text).make_preferred();
#else
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    // Removes two characters only, so whatever slash follows decides between absolute and
    // relative.
    if (text.size() >= 2 && text[1] == ':' && isLetter(text[0])) text.erase(0, 2);
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
#endif
}

}  // namespace pelt::text
