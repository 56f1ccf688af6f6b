#include "lotrix/engine/sources/source_file.h"

#include <fmt/format.h>
#include <algorithm>

#include "lotrix/engine/sources/source_path.h"

namespace lotrix {

bool SourceFile::open(const std::filesystem::path& path) {
    path_ = path;
    const auto found = findSourceFile(path);
    if (!found) return fail("немає такого файлу");
    path_ = *found;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path_, ec)) return fail("це не звичайний файл");
    size_ = std::filesystem::file_size(path_, ec);
    in_.open(path_, std::ios::binary);
    if (ec || !in_) return fail("не вдалося відкрити файл для читання");
    return true;
}

bool SourceFile::readAt(std::uint64_t offset, char* out, std::size_t size) {
    if (offset > size_ || size > size_ - offset) return false;
    scratch_.resize(size);
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(scratch_.data(), static_cast<std::streamsize>(size));
    if (in_.gcount() != static_cast<std::streamsize>(size)) return false;
    std::copy(scratch_.begin(), scratch_.end(), out);
    return true;
}

std::string SourceFile::describe(std::string_view problem) const {
    return fmt::format("Файл {}: {}", path_.string(), problem);
}

bool SourceFile::fail(std::string_view problem) {
    error_ = describe(problem);
    return false;
}

}  // namespace lotrix
