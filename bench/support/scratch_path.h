#pragma once
// A scratch file or folder of this benchmark process: two benchmarks run at once never share one.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace pelt::bench {

// `name` in the temporary folder with the process number before its extension.
inline std::filesystem::path scratchPath(const std::string& name) {
    const std::filesystem::path plain(name);
    return std::filesystem::temp_directory_path() /
           (plain.stem().string() + "_" + std::to_string(::getpid()) + plain.extension().string());
}

}  // namespace pelt::bench
