#pragma once
// The file behind a file-based source: found ignoring letter case, opened read-only, read by position.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace lotrix {

class SourceFile {
public:
    // Opens the regular file `path` names (see findSourceFile) for binary reading. False with error()
    // set, in Ukrainian and naming the file, when there is none or it cannot be read.
    bool open(const std::filesystem::path& path);

    // Reads exactly `size` bytes at `offset` into `out`; false, `out` unchanged, when fewer are there.
    // Reads ahead: one read of the file fills a block that serves the reads that fall within it.
    bool readAt(std::uint64_t offset, char* out, std::size_t size);
    // The `size` bytes at `offset` as readAt reads them, where they lie in the block, valid until the next
    // read that needs another block; nullptr when fewer are there.
    const char* viewAt(std::uint64_t offset, std::size_t size);
    // The bytes at `offset` lie in the block: viewAt reads nothing for them.
    bool holds(std::uint64_t offset, std::size_t size) const {
        return offset >= blockStart_ && offset - blockStart_ + size <= block_.size();
    }
    // Where the block holds the byte at `offset`, which holds() said it does.
    const char* heldAt(std::uint64_t offset) const { return block_.data() + (offset - blockStart_); }

    std::ifstream& stream() { return in_; }
    const std::filesystem::path& path() const { return path_; }
    std::uint64_t size() const { return size_; }
    const std::string& error() const { return error_; }
    // "Файл <path>: <problem>", the form of every error about the file.
    std::string describe(std::string_view problem) const;

private:
    bool fail(std::string_view problem);

    std::filesystem::path path_;
    std::ifstream in_;
    std::uint64_t size_ = 0;
    std::string error_;
    std::vector<char> block_;
    std::uint64_t blockStart_ = 0;
};

}  // namespace lotrix
