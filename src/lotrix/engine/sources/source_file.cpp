/*
 * Finds and opens a file, then serves positioned reads from one block kept in memory. readAt
 * copies out of what viewAt returns, and viewAt refills the block only when the wanted bytes are
 * not in it.
 */
#include "lotrix/engine/sources/source_file.h"

#include <fmt/format.h>
#include <algorithm>

#include "lotrix/engine/sources/source_path.h"

namespace lotrix {
namespace {

constexpr std::size_t kBlockBytes = std::size_t{64} << 10;

}  // namespace

bool SourceFile::open(const std::filesystem::path& path) {
    path_ = path;
    block_.clear();
    blockStart_ = 0;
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
    const char* bytes = viewAt(offset, size);
    if (bytes) std::copy_n(bytes, size, out);
    return bytes != nullptr;
}

const char* SourceFile::viewAt(std::uint64_t offset, std::size_t size) {
    // Comparing the offset first keeps the subtraction from wrapping below zero.
    if (offset > size_ || size > size_ - offset) return nullptr;
    if (!holds(offset, size)) {
        // The block starts at the wanted offset and stops at the file's end: at offset 90,000 of
        // 100,000 bytes it is 10,000 long.
        block_.resize(std::min<std::uint64_t>(std::max(kBlockBytes, size), size_ - offset));
        // An earlier short read leaves the stream failed, which would make the seek fail.
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(block_.data(), static_cast<std::streamsize>(block_.size()));
        block_.resize(static_cast<std::size_t>(in_.gcount()));
        blockStart_ = offset;
        // Fewer bytes than size_ promised, as when the file was shortened after opening.
        if (block_.size() < size) return nullptr;
    }
    return heldAt(offset);
}

std::string SourceFile::describe(std::string_view problem) const {
    return fmt::format("Файл {}: {}", path_.string(), problem);
}

bool SourceFile::fail(std::string_view problem) {
    error_ = describe(problem);
    return false;
}

}  // namespace lotrix
