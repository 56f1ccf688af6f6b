/*
 * Presents the files of an archive to libarchive as one stream and walks its entries in order. The
 * constructor opens the files, registers the stream's callbacks and opens the archive; next() then
 * fills entry_, and modified() and readData() refer to the entry next() last moved to. libarchive
 * pulls the bytes itself through read, seek and skip, which share one position, pos_. Every
 * failure surfaces as ArchiveError.
 */
#include "platform/fs/archive_reader.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/fs/archive_library.h"
#include "platform/fs/archive_volumes.h"

namespace pelt::fs {

// The volume files as one seekable byte stream, read with pread.
class ArchiveReader::Stream {
public:
    explicit Stream(const std::vector<std::filesystem::path>& files) {
        for (const auto& file : files) {
            const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat st {};
            // The descriptor is listed before fstat so that closeAll() also covers it when fstat
            // fails; the destructor does not run for a constructor that throws. The volume starts
            // at the total so far: files of 1000 and 500 bytes start at 0 and 1000, and total_
            // ends at 1500.
            if (fd >= 0) volumes_.push_back({fd, total_, 0});
            if (fd < 0 || fstat(fd, &st) != 0) {
                closeAll();
                throw ArchiveError(fmt::format("Не вдалося відкрити файл архіву «{}».", file.string()));
            }
            volumes_.back().size = st.st_size;
            total_ += st.st_size;
        }
    }
    ~Stream() { closeAll(); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // The static overloads have the signatures libarchive expects; `self` is the pointer
    // registered with archive_read_set_callback_data.
    static la_ssize_t read(archive* a, void* self, const void** buffer) {
        return static_cast<Stream*>(self)->read(a, buffer);
    }
    static la_int64_t seek(archive*, void* self, la_int64_t offset, int whence) {
        return static_cast<Stream*>(self)->seek(offset, whence);
    }
    static la_int64_t skip(archive*, void* self, la_int64_t request) {
        auto* s = static_cast<Stream*>(self);
        // A request past the end is cut to what remains, so pos_ does not pass total_, and
        // libarchive learns how far the skip really went.
        const la_int64_t step = std::min(request, s->total_ - s->pos_);
        s->pos_ += step;
        return step;
    }

private:
    struct Volume {
        int fd;
        std::int64_t start;
        std::int64_t size;
    };

    void closeAll() {
        for (const auto& v : volumes_) close(v.fd);
        volumes_.clear();
    }

    la_ssize_t read(archive* a, const void** buffer) {
        *buffer = buffer_.data();
        // Zero tells libarchive that the stream has ended. Past this check some volume must
        // contain pos_, so the search below finds one.
        if (pos_ >= total_) return 0;
        // Picks the first volume that ends beyond pos_. With volumes of 1000 and 500 bytes,
        // position 1000 fails 1000 < 1000 and passes 1000 < 1500, giving the second volume at
        // offset 0. Empty volumes are passed over.
        const auto v = std::find_if(volumes_.begin(), volumes_.end(),
                                    [&](const Volume& x) { return pos_ < x.start + x.size; });
        const std::int64_t within = pos_ - v->start;
        // One read stays within one volume; libarchive calls again for the bytes of the next one.
        const auto want = static_cast<std::size_t>(
            std::min<std::int64_t>(static_cast<std::int64_t>(buffer_.size()), v->size - within));
        const ssize_t got = pread(v->fd, buffer_.data(), want, within);
        // At least one byte was wanted, so zero here means the file is shorter than when it was
        // opened, and it is reported as an error rather than as the end.
        if (got <= 0) {
            archiveLibrary().archive_set_error(a, EIO, "volume read failed");
            return ARCHIVE_FATAL;
        }
        pos_ += got;
        return got;
    }

    la_int64_t seek(la_int64_t offset, int whence) {
        // With a total of 1500, SEEK_END and -22 give 1478. A target before the start is refused,
        // and one beyond the end is clamped to it.
        const std::int64_t origin = whence == SEEK_CUR ? pos_ : whence == SEEK_END ? total_ : 0;
        const std::int64_t target = origin + offset;
        if (target < 0) return ARCHIVE_FATAL;
        pos_ = std::min(target, total_);
        return pos_;
    }

    std::vector<Volume> volumes_;
    std::int64_t total_ = 0;
    std::int64_t pos_ = 0;
    // Lives as long as the stream because libarchive gets a pointer into it, not a copy; each read
    // overwrites the block before.
    std::vector<char> buffer_ = std::vector<char>(64 * 1024);
};

namespace {

ArchiveEntry::Kind kindOf(archive_entry* e) {
    // Asked before the file type, since a hard link entry may carry the type of a regular file and
    // would otherwise pass as File.
    if (archiveLibrary().archive_entry_hardlink(e) != nullptr) return ArchiveEntry::Kind::Link;
    switch (archiveLibrary().archive_entry_filetype(e)) {
        case AE_IFREG:
            return ArchiveEntry::Kind::File;
        case AE_IFDIR:
            return ArchiveEntry::Kind::Folder;
        case AE_IFLNK:
            return ArchiveEntry::Kind::Link;
        default:
            return ArchiveEntry::Kind::Other;
    }
}

}  // namespace

ArchiveReader::ArchiveReader(const std::filesystem::path& archive)
    : path_(archive),
      stream_(std::make_unique<Stream>(archiveVolumes(archive))),
      handle_(archiveLibrary().archive_read_new()) {
    archiveLibrary().archive_read_support_format_zip_seekable(handle_);
    archiveLibrary().archive_read_support_format_rar(handle_);
    archiveLibrary().archive_read_support_format_rar5(handle_);
    archiveLibrary().archive_read_set_callback_data(handle_, stream_.get());
    archiveLibrary().archive_read_set_read_callback(handle_, &Stream::read);
    archiveLibrary().archive_read_set_seek_callback(handle_, &Stream::seek);
    archiveLibrary().archive_read_set_skip_callback(handle_, &Stream::skip);
    // The destructor will not run when the constructor throws, so the handle is freed by hand;
    // stream_ is already a complete member and cleans up after itself.
    if (archiveLibrary().archive_read_open1(handle_) != ARCHIVE_OK) {
        archiveLibrary().archive_read_free(handle_);
        throw ArchiveError(fmt::format(
            "Файл «{}» не є архівом ZIP чи RAR, пошкоджений або неповний (можливо, бракує останнього тому).",
            path_.string()));
    }
}

// Runs before the members are destroyed, so the stream still exists while libarchive releases the
// handle.
ArchiveReader::~ArchiveReader() { archiveLibrary().archive_read_free(handle_); }

void ArchiveReader::fail() const {
    const char* why = archiveLibrary().archive_error_string(handle_);
    throw ArchiveError(
        fmt::format("Архів «{}» пошкоджений: {}.", path_.string(), why ? why : "помилка читання"));
}

bool ArchiveReader::next() {
    // current_ belongs to the handle and is reused by the next call, which is why the name is
    // copied into entry_.
    const int rc = archiveLibrary().archive_read_next_header(handle_, &current_);
    if (rc == ARCHIVE_EOF) return false;
    // Codes grow more negative with severity: a warning still delivers a usable entry, while
    // ARCHIVE_FAILED and ARCHIVE_FATAL throw.
    if (rc < ARCHIVE_WARN) fail();
    const char* name = archiveLibrary().archive_entry_pathname_utf8(current_);
    // The UTF-8 form is null when the stored name cannot be converted; the raw bytes are then
    // taken as they are.
    if (name == nullptr) name = archiveLibrary().archive_entry_pathname(current_);
    if (name == nullptr)
        throw ArchiveError(fmt::format("Архів «{}» містить елемент з нечитною назвою.", path_.string()));
    entry_.name = name;
    // Gives one spelling for folders and files: "DB\my\" becomes "DB/my". A lone "/" is kept.
    std::replace(entry_.name.begin(), entry_.name.end(), '\\', '/');
    while (entry_.name.size() > 1 && entry_.name.back() == '/') entry_.name.pop_back();
    entry_.kind = kindOf(current_);
    // Zero stands both for an empty entry and for one whose size is not stored, so it does not
    // prove that there is no data.
    entry_.size = archiveLibrary().archive_entry_size_is_set(current_)
                      ? static_cast<std::uint64_t>(archiveLibrary().archive_entry_size(current_))
                      : 0;
    return true;
}

std::int64_t ArchiveReader::modified() const {
    return archiveLibrary().archive_entry_mtime_is_set(current_)
               ? archiveLibrary().archive_entry_mtime(current_)
               : 0;
}

void ArchiveReader::readData(const std::function<void(std::string_view)>& sink) {
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        // Unlike in next(), any negative result is an error here, warnings included.
        const la_ssize_t got = archiveLibrary().archive_read_data(handle_, buffer.data(), buffer.size());
        if (got == 0) return;
        if (got < 0) fail();
        // The view points into the reused buffer and holds only during the call; a sink that needs
        // the bytes later must copy them.
        sink(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
}

}  // namespace pelt::fs
