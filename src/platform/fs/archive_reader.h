#pragma once
// Sequential reading of one archive (a single file or all volumes of a split set as one stream).
// Callers keep a ScopedUtf8Locale alive around it.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/fs/archiver.h"

struct archive;
struct archive_entry;

namespace pelt::fs {

class ArchiveReader {
public:
    // Opens the archive; throws ArchiveError when a file is missing or the format is not ZIP or RAR.
    explicit ArchiveReader(const std::filesystem::path& archive);
    ~ArchiveReader();
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    // Moves to the next entry; false after the last one.
    bool next();
    const ArchiveEntry& entry() const { return entry_; }
    // Unix time of the current entry, 0 when the archive does not store it.
    std::int64_t modified() const;
    // Passes the current entry's data to `sink` in chunks.
    void readData(const std::function<void(std::string_view)>& sink);

private:
    class Stream;
    [[noreturn]] void fail() const;

    std::filesystem::path path_;
    std::unique_ptr<Stream> stream_;
    archive* handle_ = nullptr;
    archive_entry* current_ = nullptr;
    ArchiveEntry entry_;
};

}  // namespace pelt::fs
