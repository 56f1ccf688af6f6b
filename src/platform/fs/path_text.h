#pragma once
// Paths the callers pass: configured text with "\" or "/" as the separator.
#include <filesystem>
#include <string_view>

namespace pelt::fs {

// A folder path from configured text, without trailing separators (a lone root stays).
std::filesystem::path folderPath(std::string_view text);

// True when `inner` is `folder` itself or lies below it, after resolving "..", "." and existing links.
bool isInsideFolder(const std::filesystem::path& inner, const std::filesystem::path& folder);

}  // namespace pelt::fs
