#pragma once
// A file's bytes, for comparing what a benchmark's two sides wrote.
#include <cstdio>
#include <filesystem>
#include <string>

namespace pelt::bench {

inline std::string bytesOf(const std::filesystem::path& file) {
    std::string bytes(std::filesystem::file_size(file), '\0');
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) return {};
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), in);
    std::fclose(in);
    bytes.resize(read);
    return bytes;
}

}  // namespace pelt::bench
