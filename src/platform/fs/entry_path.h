#pragma once
// Where an archive entry may land: only strictly below the folder it is extracted into.
#include <filesystem>
#include <optional>
#include <string_view>

namespace pelt::fs {

// The relative path an entry name stands for, or nullopt when the name is empty, absolute ("/x", "C:x",
// "\\server\x") or climbs out with "..". "\" counts as a separator; "." and empty parts are dropped.
std::optional<std::filesystem::path> safeEntryPath(std::string_view name);

}  // namespace pelt::fs
