/*
 * Packs a folder into a zip that may be split into volumes. The source is first listed in full and
 * sorted, then each item goes through libarchive, whose output comes back through a callback into
 * the volume writer. An exception in that callback is parked in the shared sink, and the header,
 * data and close steps look there after their libarchive call. The volumes are committed only
 * after a clean close, so an exception on the way skips the commit.
 */
#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <system_error>

#include "platform/fs/archive_library.h"
#include "platform/fs/archive_volumes.h"
#include "platform/fs/archiver.h"
#include "platform/fs/path_text.h"
#include "platform/fs/utf8_locale.h"
#include "platform/fs/volume_writer.h"
#include "platform/text/config_path.h"

namespace pelt::fs {
namespace {

namespace stdfs = std::filesystem;

struct Item {
    stdfs::path file;
    std::string name;  // stored name, "/" after a folder's
    bool folder;
};

// Regular files and folders below `folder` (only its files when not recursing), sorted by stored name.
// Links and special files are not archived; neither are the files of an earlier archive of the same name.
std::vector<Item> collect(const stdfs::path& folder, const stdfs::path& base, bool recurse,
                          const std::vector<stdfs::path>& exclude) {
    std::vector<Item> items;
    // The folder gets an entry of its own only when stored names start with it: /x/data with base
    // /x gives "data/", while with base /x/data the relative name would be just ".".
    if (folder != base)
        items.push_back({folder, folder.lexically_relative(base).generic_string() + "/", true});
    auto consider = [&](const stdfs::directory_entry& entry) {
        std::error_code ec;
        // symlink_status does not follow links, so a link shows its own type and is dropped below
        // even when it points to a regular file.
        const auto type = entry.symlink_status(ec).type();
        const bool isFolder = type == stdfs::file_type::directory;
        if (isFolder ? !recurse : type != stdfs::file_type::regular) return;
        // equivalent compares the files on disk rather than the spelling of their paths.
        if (std::any_of(exclude.begin(), exclude.end(),
                        [&](const stdfs::path& old) { return stdfs::equivalent(old, entry.path(), ec); }))
            return;
        items.push_back({entry.path(),
                         entry.path().lexically_relative(base).generic_string() + (isFolder ? "/" : ""),
                         isFolder});
    };
    std::error_code ec;
    auto fail = [&] {
        throw ArchiveError(
            fmt::format("Не вдалося прочитати вміст папки «{}»: {}.", folder.string(), ec.message()));
    };
    if (recurse) {
        for (stdfs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            consider(*it);
    } else {
        for (stdfs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) consider(*it);
    }
    // Both loops also end on an error, so this tells a folder read only in part from one read to
    // its end.
    if (ec) fail();
    // Directory order is unspecified; sorting fixes it, and puts "data/" before "data/a.txt"
    // because a prefix sorts first.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.name < b.name; });
    return items;
}

// libarchive calls back into C++ through C frames: errors are carried out as an exception_ptr. After
// one, later bytes are dropped but reported as written: an archive that saw its output fail keeps the
// open entry's compressor, which only a clean close releases.
struct Sink {
    VolumeWriter writer;
    std::exception_ptr error;

    // `self` is the Sink address given to archive_write_open2, so the Sink must stay where it is
    // while the archive handle lives.
    static la_ssize_t write(archive*, void* self, const void* data, size_t size) {
        auto* sink = static_cast<Sink*>(self);
        if (!sink->error) {
            try {
                sink->writer.write(std::string_view(static_cast<const char*>(data), size));
            } catch (...) {
                sink->error = std::current_exception();
            }
        }
        return static_cast<la_ssize_t>(size);
    }
};

class ZipWriter {
public:
    ZipWriter(Sink& sink, const stdfs::path& zip)
        : sink_(sink),
          zip_(zip),
          handle_(archiveLibrary().archive_write_new(), archiveLibrary().archive_write_free) {
        archiveLibrary().archive_write_set_format_zip(handle_.get());
        archiveLibrary().archive_write_set_options(handle_.get(), "zip:hdrcharset=UTF-8");
        // A last block of 1 byte means no padding; otherwise libarchive may fill it up with zeros
        // after the end of the zip.
        archiveLibrary().archive_write_set_bytes_in_last_block(handle_.get(), 1);
        if (archiveLibrary().archive_write_open2(handle_.get(), &sink_, nullptr, &Sink::write, nullptr,
                                                 nullptr) != ARCHIVE_OK)
            fail();
    }

    void add(const Item& item) {
        std::error_code ec;
        const auto status = stdfs::status(item.file, ec);
        // file_size fails on a folder, so folders get 0 without asking.
        const auto size = item.folder ? 0 : stdfs::file_size(item.file, ec);
        const auto modified = stdfs::last_write_time(item.file, ec);
        if (ec) failOn(item);
        const std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(
            archiveLibrary().archive_entry_new(), archiveLibrary().archive_entry_free);
        archiveLibrary().archive_entry_set_pathname_utf8(entry.get(), item.name.c_str());
        archiveLibrary().archive_entry_set_filetype(entry.get(), item.folder ? AE_IFDIR : AE_IFREG);
        archiveLibrary().archive_entry_set_perm(
            entry.get(), static_cast<mode_t>(status.permissions() & stdfs::perms::mask));
        archiveLibrary().archive_entry_set_size(entry.get(), static_cast<la_int64_t>(size));
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::file_clock::to_sys(modified).time_since_epoch());
        archiveLibrary().archive_entry_set_mtime(entry.get(), static_cast<time_t>(seconds.count()), 0);
        // The callback reports every write as done, so libarchive can return ARCHIVE_OK after the
        // output failed; only sink_.error shows it. The same holds for the data and close calls.
        if (archiveLibrary().archive_write_header(handle_.get(), entry.get()) != ARCHIVE_OK || sink_.error)
            fail();
        if (!item.folder) addData(item);
    }

    void close() {
        if (archiveLibrary().archive_write_close(handle_.get()) != ARCHIVE_OK || sink_.error) fail();
    }

private:
    void addData(const Item& item) {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(item.file.c_str(), "rb"),
                                                                 std::fclose);
        if (!in) failOn(item);
        std::vector<char> buffer(64 * 1024);
        // fread returns 0 both at the end and on a read error, which is why ferror is asked after
        // the loop.
        while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in.get())) {
            if (archiveLibrary().archive_write_data(handle_.get(), buffer.data(), got) < 0 || sink_.error)
                fail();
        }
        if (std::ferror(in.get())) failOn(item);
    }

    [[noreturn]] void failOn(const Item& item) const {
        throw ArchiveError(fmt::format("Не вдалося прочитати файл «{}» для архіву «{}».", item.file.string(),
                                       zip_.string()));
    }

    // The parked exception goes first: it is the original cause with its own type, while
    // libarchive knows nothing of it. The library's error text may be null, hence the fallback
    // wording.
    [[noreturn]] void fail() const {
        if (sink_.error) std::rethrow_exception(sink_.error);
        const char* why = archiveLibrary().archive_error_string(handle_.get());
        throw ArchiveError(
            fmt::format("Не вдалося записати архів «{}»: {}.", zip_.string(), why ? why : "помилка запису"));
    }

    Sink& sink_;
    stdfs::path zip_;
    std::unique_ptr<archive, int (*)(archive*)> handle_;
};

}  // namespace

std::vector<stdfs::path> Archiver::create(const stdfs::path& zipPath, const stdfs::path& sourceFolder,
                                          const ArchiveOptions& options) {
    const ScopedUtf8Locale utf8;
    const stdfs::path zip = text::normalizePath(zipPath.string());
    std::error_code ec;
    const stdfs::path folder =
        folderPath(stdfs::absolute(folderPath(sourceFolder.string()), ec).lexically_normal().string());
    if (ec || !stdfs::is_directory(folder, ec))
        throw ArchiveError(fmt::format("Папку «{}» для архіву не знайдено.", sourceFolder.string()));
    // For /x/data, InsideFolder stores "a.txt"; otherwise the base is /x and the same file is
    // stored as "data/a.txt".
    const stdfs::path base =
        options.names == ArchiveOptions::StoredNames::InsideFolder ? folder : folder.parent_path();
    // Listing comes before the VolumeWriter is made, so nothing it creates inside the source
    // folder can end up among the items.
    const auto items = collect(folder, base, options.recurse, filesOfArchiveName(zip));

    // The sink is declared before the writer and so destroyed after it: freeing an archive that
    // was not closed may still call Sink::write.
    Sink sink{VolumeWriter(zip, options.volumeSize), nullptr};
    ZipWriter writer(sink, zip);
    for (const auto& item : items) writer.add(item);
    // Closing writes the zip's central directory through the sink, so it has to come before
    // commit().
    writer.close();
    return sink.writer.commit();
}

}  // namespace pelt::fs
