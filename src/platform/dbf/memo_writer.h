#pragma once
// Writes memo blocks into a new FoxPro .fpt (64-byte blocks) or dBASE III .dbt (512-byte blocks) file.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/dbf/memo_format.h"

namespace pelt::dbf {

class MemoWriter {
public:
    // Creates (or empties) the file; throws DbfError naming it.
    MemoWriter(std::filesystem::path path, MemoFormat format);

    // Throws ValueError for data the file kind cannot hold (0x1A inside a .dbt text).
    void check(std::string_view data) const;
    // Appends one memo and gives its first block; empty data writes nothing and gives 0.
    std::uint32_t append(std::string_view data);
    // Writes the header with the next free block and closes the file.
    void finish();

    const std::filesystem::path& path() const { return path_; }

private:
    void checkWritten() const;

    std::filesystem::path path_;
    MemoFormat format_;
    std::uint32_t blockSize_;
    std::ofstream out_;
    std::uint32_t nextBlock_;
};

}  // namespace pelt::dbf
