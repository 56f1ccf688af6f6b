#include <fmt/format.h>
#include <algorithm>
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

namespace pelt::fs {
namespace {

namespace stdfs = std::filesystem;

// Where the entry goes below `target`; throws when it is not a plain file or folder landing inside it.
stdfs::path destinationOf(const ArchiveEntry& entry, const stdfs::path& archive, const stdfs::path& target) {
    auto refuse = [&](std::string_view why) {
        return ArchiveError(fmt::format("Архів «{}» не розпаковано: елемент «{}» {}. Нічого не записано.",
                                        archive.string(), entry.name, why));
    };
    if (entry.kind == ArchiveEntry::Kind::Link) throw refuse("є посиланням");
    if (entry.kind == ArchiveEntry::Kind::Other) throw refuse("не є файлом чи папкою");
    const auto relative = safeEntryPath(entry.name);
    if (!relative || !isInsideFolder(target / *relative, target))
        throw refuse("потрапив би за межі папки призначення");
    return target / *relative;
}

constexpr std::uint64_t kMegabyte = 1024 * 1024;

std::uint64_t megabytes(std::uint64_t bytes) { return (bytes + kMegabyte - 1) / kMegabyte; }

// The free space of the volume that will hold `target` (made or not yet).
std::uint64_t freeSpaceFor(stdfs::path target) {
    std::error_code ec;
    while (!target.empty() && !stdfs::exists(target, ec) && target.has_parent_path() &&
           target != target.parent_path())
        target = target.parent_path();
    const auto space = stdfs::space(target.empty() ? stdfs::path(".") : target, ec);
    return ec ? 0 : space.available;
}

// The unpacked size that may go into the target, with the bound's name for the refusal.
struct SizeBound {
    std::uint64_t bytes = 0;  // 0: none
    std::string name;
};

SizeBound sizeBoundOf(const ExtractBounds& bounds, const stdfs::path& target) {
    if (bounds.maxUnpacked == 0) return {};
    const std::uint64_t free = freeSpaceFor(target);
    const std::uint64_t room = free > bounds.freeMargin ? free - bounds.freeMargin : 0;
    if (room < bounds.maxUnpacked)
        return {std::max<std::uint64_t>(room, 1),
                fmt::format("вільне місце на диску ({} МБ) без запасу {} МБ", free / kMegabyte,
                            megabytes(bounds.freeMargin))};
    return {bounds.maxUnpacked,
            fmt::format("межу розпакованого розміру {} МБ", megabytes(bounds.maxUnpacked))};
}

ArchiveError beyond(const stdfs::path& archive, const SizeBound& bound, std::uint64_t size, bool written) {
    return ArchiveError(fmt::format("Архів «{}» не розпаковано: його вміст ({} МБ) перевищує {}.{}",
                                    archive.string(), megabytes(size), bound.name,
                                    written ? "" : " Нічого не записано."));
}

void writeFile(ArchiveReader& reader, const stdfs::path& destination,
               const std::function<void(std::size_t)>& counted) {
    const ArchiveError failed(fmt::format("Не вдалося записати файл «{}».", destination.string()));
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
            if (std::fflush(out.get()) != 0) throw failed;
        }
        std::error_code ec;
        stdfs::rename(temp, destination, ec);
        if (ec) throw failed;
    } catch (...) {
        std::error_code ec;
        stdfs::remove(temp, ec);
        throw;
    }
    std::error_code ec;
    if (const auto modified = reader.modified(); modified != 0)
        stdfs::last_write_time(
            destination, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(modified)),
            ec);
}

}  // namespace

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
    const auto taken = [&](const ArchiveEntry& entry) {
        return !bounds.takes || entry.kind == ArchiveEntry::Kind::Folder ||
               bounds.takes(*safeEntryPath(entry.name));
    };
    const SizeBound bound = sizeBoundOf(bounds, target);
    {
        ArchiveReader check(archive);
        std::uint64_t entries = 0, size = 0;
        while (check.next()) {
            destinationOf(check.entry(), archive, target);
            if (bounds.maxEntries && ++entries > bounds.maxEntries)
                throw ArchiveError(fmt::format(
                    "Архів «{}» не розпаковано: у ньому більше за {} елементів. Нічого не записано.",
                    archive.string(), bounds.maxEntries));
            if (taken(check.entry())) size += check.entry().size;
            if (bound.bytes && size > bound.bytes) throw beyond(archive, bound, size, false);
        }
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
        stdfs::create_directories(folder ? destination : destination.parent_path(), ec);
        if (ec) throw ArchiveError(fmt::format("Не вдалося створити папку «{}».", destination.string()));
        if (!folder) writeFile(reader, destination, counted);
    }
}

}  // namespace pelt::fs
