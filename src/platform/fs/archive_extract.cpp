#include <fmt/format.h>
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

void writeFile(ArchiveReader& reader, const stdfs::path& destination) {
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

void Archiver::extract(const stdfs::path& archivePath, const stdfs::path& targetFolder) {
    const ScopedUtf8Locale utf8;
    const stdfs::path archive = text::normalizePath(archivePath.string());
    const stdfs::path target = folderPath(targetFolder.string());
    {
        ArchiveReader check(archive);
        while (check.next()) destinationOf(check.entry(), archive, target);
    }
    std::error_code ec;
    stdfs::create_directories(target, ec);
    if (ec || !stdfs::is_directory(target, ec))
        throw ArchiveError(fmt::format("Не вдалося створити папку «{}».", target.string()));
    ArchiveReader reader(archive);
    while (reader.next()) {
        const stdfs::path destination = destinationOf(reader.entry(), archive, target);
        const bool folder = reader.entry().kind == ArchiveEntry::Kind::Folder;
        stdfs::create_directories(folder ? destination : destination.parent_path(), ec);
        if (ec) throw ArchiveError(fmt::format("Не вдалося створити папку «{}».", destination.string()));
        if (!folder) writeFile(reader, destination);
    }
}

}  // namespace pelt::fs
