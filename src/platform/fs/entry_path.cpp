/*
 * Splits an entry name at both kinds of slash and rebuilds it part by part as a relative path,
 * refusing the whole name at the first "..".
 */
#include "platform/fs/entry_path.h"

namespace pelt::fs {

std::optional<std::filesystem::path> safeEntryPath(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return std::nullopt;
    if (name.size() >= 2 && name[1] == ':') return std::nullopt;
    std::filesystem::path result;
    std::size_t start = 0;
    // "a/./b\c" becomes a/b/c, while "./" yields no parts and is refused. The last pass may start
    // at name.size(), where substr still gives an empty part.
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") result /= std::string(part);
        start = end + 1;
    }
    if (result.empty()) return std::nullopt;
    return result;
}

}  // namespace pelt::fs
