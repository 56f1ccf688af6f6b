#pragma once
// Reads memo blocks from a FoxPro .fpt or dBASE .dbt file, opened read-only and shared.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dbf/memo_format.h"

namespace pelt::dbf {

class MemoReader {
public:
    // Throws DbfError naming the memo file when it cannot be opened or has no valid header.
    MemoReader(std::filesystem::path path, MemoFormat format);

    // The stored bytes of the memo starting at `block`; empty for block 0. A block that points into
    // the header or past the end of the file throws DbfError.
    std::string read(std::uint32_t block);

    const std::filesystem::path& path() const { return path_; }

private:
    bool fits(std::uint64_t end);
    std::string readAt(std::uint64_t at, std::uint64_t size, std::uint32_t block);
    std::string readDbt(std::uint64_t at, std::uint32_t block);
    [[noreturn]] void blockPastEnd(std::uint32_t block) const;

    std::filesystem::path path_;
    MemoFormat format_;
    std::ifstream in_;
    std::uint64_t size_ = 0;
    std::uint32_t blockSize_ = 0;
};

}  // namespace pelt::dbf
