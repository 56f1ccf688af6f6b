#pragma once
// Files the readers open: one folder per process, removed at exit, rewritten for every input.
#include <filesystem>
#include <string_view>

namespace pelt::fuzz {

// Writes `bytes` as `name` in the process's scratch folder and gives its path.
std::filesystem::path scratchFile(std::string_view name, std::string_view bytes);

}  // namespace pelt::fuzz
