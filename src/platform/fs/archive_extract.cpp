/*
 * Lists archives and unpacks them within bounds. Extraction reads the archive twice: the first
 * pass checks the kind and destination of every entry, the entry count and the stored sizes before
 * the target folder is made, and the second writes the files. The size bound is worked out once,
 * ahead of both passes, and the second holds it against the bytes actually unpacked. Each file is
 * written under a temporary name and then renamed, so a failure removes the unfinished file, while
 * files completed before it stay.
 */
#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

#include "platform/fs/archive_reader.h"
#include "platform/fs/archiver.h"
#include "platform/fs/entry_path.h"
#include "platform/fs/path_text.h"
#include "platform/fs/unique_file.h"
#include "platform/fs/utf8_locale.h"
#include "platform/text/config_path.h"
#include "platform/text/trim.h"

namespace pelt::fs {
namespace {

namespace stdfs = std::filesystem;

// An entry's name as a message shows it: a long one by its start and its end.
std::string shortName(const std::string& name) {
    constexpr std::size_t kShown = 120, kHead = 60, kTail = 40;
    if (name.size() <= kShown) return name;
    // Both cuts move off UTF-8 continuation bytes so that no character is split: in a 200-byte
    // name they start at 60 and 160, and if byte 60 continues a two-byte letter the head ends at
    // 59.
    std::size_t head = kHead, tail = name.size() - kTail;
    while (head > 0 && (static_cast<unsigned char>(name[head]) & 0xC0) == 0x80) --head;
    while (tail < name.size() && (static_cast<unsigned char>(name[tail]) & 0xC0) == 0x80) ++tail;
    return fmt::format("{}…{} ({} символів)", name.substr(0, head), name.substr(tail), name.size());
}

// Where the entry goes below `target`; throws when it is not a plain file or folder landing inside it.
stdfs::path destinationOf(const ArchiveEntry& entry, const stdfs::path& archive, const stdfs::path& target) {
    auto refuse = [&](std::string_view why) {
        return ArchiveError(fmt::format("Архів «{}» не розпаковано: елемент «{}» {}. Нічого не записано.",
                                        archive.string(), shortName(entry.name), why));
    };
    if (entry.kind == ArchiveEntry::Kind::Link) throw refuse("є посиланням");
    if (entry.kind == ArchiveEntry::Kind::Other) throw refuse("не є файлом чи папкою");
    const auto relative = safeEntryPath(entry.name);
    if (!relative || !isInsideFolder(target / *relative, target))
        throw refuse("потрапив би за межі папки призначення");
    return target / *relative;
}

constexpr std::uint64_t kMegabyte = 1024 * 1024;

// Rounds up, so a single byte shows as 1 MB and a shortage is not reported as 0 MB.
std::uint64_t megabytes(std::uint64_t bytes) { return (bytes + kMegabyte - 1) / kMegabyte; }

// The free space of the volume that will hold `target` (made or not yet).
std::uint64_t freeSpaceFor(stdfs::path target) {
    std::error_code ec;
    // space() needs an existing path, so this climbs to the nearest existing ancestor: for
    // /data/new/out with only /data present, /data is asked.
    while (!target.empty() && !stdfs::exists(target, ec) && target.has_parent_path() &&
           target != target.parent_path())
        target = target.parent_path();
    const auto space = stdfs::space(target.empty() ? stdfs::path(".") : target, ec);
    // An unknown amount counts as no free space, which gives the tightest bound.
    return ec ? 0 : space.available;
}

// The unpacked size that may go into the target, with the bound's name for the refusal.
struct SizeBound {
    std::uint64_t bytes = 0;  // 0: none
    std::string name;
    bool disk = false;  // the free space bounds it
    std::uint64_t free = 0, margin = 0;
};

// Takes the smaller of the configured limit and the free space less the margin. With a limit of
// 1000 MB, 700 MB free and a margin of 100 MB, the room is 600 MB and the disk is the bound. A
// limit of 0 turns the size check off altogether. Room of 0 becomes 1 byte, because 0 in SizeBound
// means no bound.
SizeBound sizeBoundOf(const ExtractBounds& bounds, const stdfs::path& target) {
    if (bounds.maxUnpacked == 0) return {};
    const std::uint64_t free = freeSpaceFor(target);
    const std::uint64_t room = free > bounds.freeMargin ? free - bounds.freeMargin : 0;
    if (room < bounds.maxUnpacked)
        return {std::max<std::uint64_t>(room, 1),
                fmt::format("вільне місце на диску ({} МБ) без запасу {} МБ", free / kMegabyte,
                            megabytes(bounds.freeMargin)),
                true, free, bounds.freeMargin};
    return {bounds.maxUnpacked,
            fmt::format("межу розпакованого розміру {} МБ", megabytes(bounds.maxUnpacked))};
}

// `size` is the whole stored content before writing and the bytes counted so far during it;
// `written` drops the closing words that nothing was written. For the disk case, 650 MB of content
// with a 100 MB margin and 700 MB free is reported as 50 MB short.
ArchiveBeyondBound beyond(const stdfs::path& archive, const SizeBound& bound, std::uint64_t size,
                          bool written) {
    const std::string_view tail = written ? "" : " Нічого не записано.";
    if (bound.disk)
        return ArchiveBeyondBound(fmt::format(
            "Недостатньо місця на диску: архів «{}» не розпаковано, бракує {} МБ (його вміст {} МБ, вільно "
            "{} МБ, "
            "з них {} МБ лишаються в запасі).{}",
            archive.string(), megabytes(size + bound.margin - std::min(size + bound.margin, bound.free)),
            megabytes(size), bound.free / kMegabyte, megabytes(bound.margin), tail));
    return ArchiveBeyondBound(fmt::format("Архів «{}» не розпаковано: його вміст ({} МБ) перевищує {}.{}",
                                          archive.string(), megabytes(size), bound.name, tail));
}

// Writes the reader's current entry, so next() must have just returned it, and the destination's
// parent folder must exist. `counted` runs before each block is written and may throw to stop the
// unpacking.
void writeFile(ArchiveReader& reader, const stdfs::path& destination,
               const std::function<void(std::size_t)>& counted) {
    const ArchiveError failed(fmt::format("Не вдалося записати файл «{}».", shortName(destination.string())));
    stdfs::path temp;
    try {
        temp = createFileBeside(destination);
    } catch (const std::system_error&) {
        throw failed;
    }
    try {
        {
            const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(temp.c_str(), "wb"),
                                                                      std::fclose);
            if (!out) throw failed;
            reader.readData([&](std::string_view bytes) {
                counted(bytes.size());
                if (std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size()) throw failed;
            });
            // The deleter discards the result of fclose, so buffered bytes are pushed out here,
            // where a failure can still be thrown. The inner scope then closes the file before the
            // rename.
            if (std::fflush(out.get()) != 0) throw failed;
        }
        std::error_code ec;
        stdfs::rename(temp, destination, ec);
        if (ec) throw failed;
    } catch (...) {
        // Covers errors from the reader and from `counted` as well as write failures; the removal
        // has its own error code, so the first exception is the one that gets out.
        std::error_code ec;
        stdfs::remove(temp, ec);
        throw;
    }
    // The file is already in place, so a time that cannot be set is ignored. A modified time of 0
    // leaves the time of writing.
    std::error_code ec;
    if (const auto modified = reader.modified(); modified != 0)
        stdfs::last_write_time(
            destination, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(modified)),
            ec);
}

}  // namespace

// The whole trimmed text must be a positive number: "500" gives 500, while "", "0", "-5", "12x" or
// a value too large for 64 bits falls back to the default.
std::uint64_t unpackMegabytesOf(std::string_view setting) {
    const auto text = text::trimBlanks(setting);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : kUnpackMegabytes;
}

// Megabytes become bytes here. Passing 0 leaves the unpacked size unbounded, since sizeBoundOf
// reads 0 as no limit.
ExtractBounds handedInBounds(std::uint64_t unpackMegabytes,
                             std::function<bool(const std::filesystem::path& relative)> takes) {
    return {.maxUnpacked = unpackMegabytes * kMegabyte,
            .freeMargin = kUnpackMarginMegabytes * kMegabyte,
            .maxEntries = kArchiveEntries,
            .takes = std::move(takes)};
}

// Entries are returned as the reader gives them, without the kind and destination checks that
// extract makes.
std::vector<ArchiveEntry> Archiver::list(const stdfs::path& archive) {
    const ScopedUtf8Locale utf8;
    ArchiveReader reader(text::normalizePath(archive.string()));
    std::vector<ArchiveEntry> entries;
    while (reader.next()) entries.push_back(reader.entry());
    return entries;
}

void Archiver::extract(const stdfs::path& archivePath, const stdfs::path& targetFolder,
                       const ExtractBounds& bounds) {
    const ScopedUtf8Locale utf8;
    const stdfs::path archive = text::normalizePath(archivePath.string());
    const stdfs::path target = folderPath(targetFolder.string());
    // Dereferencing the path relies on destinationOf having run first for the same entry, as it
    // throws when the name yields none. Folders are taken without asking the filter, so they are
    // created even if no file in them is.
    const auto taken = [&](const ArchiveEntry& entry) {
        return !bounds.takes || entry.kind == ArchiveEntry::Kind::Folder ||
               bounds.takes(*safeEntryPath(entry.name));
    };
    // Measured before anything is written: the free space shrinks during unpacking, and measuring
    // it later would count the written files twice.
    const SizeBound bound = sizeBoundOf(bounds, target);
    {
        ArchiveReader check(archive);
        std::uint64_t entries = 0, size = 0;
        while (check.next()) {
            destinationOf(check.entry(), archive, target);
            // Entries the filter turns down count here too, while sizes add up only for those that
            // will be written. A maxEntries of 0 turns the check off.
            if (bounds.maxEntries && ++entries > bounds.maxEntries)
                throw ArchiveBeyondBound(fmt::format(
                    "Архів «{}» не розпаковано: у ньому більше за {} елементів. Нічого не записано.",
                    archive.string(), bounds.maxEntries));
            if (taken(check.entry())) size += check.entry().size;
        }
        // The refusal gives the whole content, not the part up to the entry that overflowed.
        if (bound.bytes && size > bound.bytes) throw beyond(archive, bound, size, false);
    }
    std::error_code ec;
    stdfs::create_directories(target, ec);
    if (ec || !stdfs::is_directory(target, ec))
        throw ArchiveError(fmt::format("Не вдалося створити папку «{}».", target.string()));
    ArchiveReader reader(archive);
    std::uint64_t written = 0;
    // Stored sizes may lie: the data itself is counted as it is written.
    const auto counted = [&](std::size_t bytes) {
        written += bytes;
        if (bound.bytes && written > bound.bytes) throw beyond(archive, bound, written, true);
    };
    while (reader.next()) {
        const stdfs::path destination = destinationOf(reader.entry(), archive, target);
        if (!taken(reader.entry())) continue;
        const bool folder = reader.entry().kind == ArchiveEntry::Kind::Folder;
        // An archive may hold "a/b.txt" without an entry for "a/", so a file's parent folder is
        // made here as well.
        stdfs::create_directories(folder ? destination : destination.parent_path(), ec);
        if (ec)
            throw ArchiveError(
                fmt::format("Не вдалося створити папку «{}».", shortName(destination.string())));
        if (!folder) writeFile(reader, destination, counted);
    }
}

}  // namespace pelt::fs
