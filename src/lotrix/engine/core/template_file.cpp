/*
 * Reads the file in binary mode and answers nullopt for each failure it detects, so callers test
 * one result.
 */
#include "lotrix/engine/core/template_file.h"

#include <fstream>
#include <iterator>

namespace lotrix {

std::optional<std::string> readTemplateFile(const std::filesystem::path& path) {
    // With an error code the check reports a missing path as false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad() || bytes.empty()) return std::nullopt;
    return bytes;
}

}  // namespace lotrix
