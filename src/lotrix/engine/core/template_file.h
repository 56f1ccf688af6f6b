#pragma once
// Reading a template file whole. It is read into memory rather than mapped, so that another program
// shortening the file during a run cannot make the reads fault.
#include <filesystem>
#include <optional>
#include <string>

namespace lotrix {

// The file's bytes; nullopt when it cannot be opened or read, is no regular file, or is empty.
std::optional<std::string> readTemplateFile(const std::filesystem::path& path);

}  // namespace lotrix
