#pragma once
// Finding the file a source path names when the letter case of the path differs from the disk's.
#include <filesystem>
#include <optional>

namespace lotrix {

// The path itself when it exists; otherwise the existing path whose every name equals the given one
// apart from letter case (Latin and Cyrillic), the first match in each folder. nullopt when there is none.
std::optional<std::filesystem::path> findSourceFile(const std::filesystem::path& path);

}  // namespace lotrix
