#pragma once
// The byte sink an archive is written into: one file, or volume files of a fixed size. Everything goes to
// temporary files beside the target first; commit() gives them their names and removes the files of an
// earlier archive of the same name. Without commit() the temporary files are removed.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/fs/archiver.h"

namespace pelt::fs {

class VolumeWriter {
public:
    VolumeWriter(std::filesystem::path archive, std::uint64_t volumeSize);
    ~VolumeWriter();
    VolumeWriter(const VolumeWriter&) = delete;
    VolumeWriter& operator=(const VolumeWriter&) = delete;

    // Throws ArchiveError when a file cannot be made or written.
    void write(std::string_view bytes);
    // Returns the final files in order.
    std::vector<std::filesystem::path> commit();

private:
    std::filesystem::path finalName(std::size_t index) const;
    ArchiveError writeFailed(std::size_t index) const;
    void openNext();
    void closeCurrent();

    std::filesystem::path archive_;
    std::uint64_t volumeSize_;
    std::vector<std::filesystem::path> temporary_;
    std::FILE* current_ = nullptr;
    std::uint64_t used_ = 0;
    bool committed_ = false;
};

}  // namespace pelt::fs
