/*
 * Works out which files make up an archive from the name the caller gives. archiveVolumes()
 * chooses between a single file and a numbered set; setFrom() collects the set by counting up from
 * 1, then compares it with what the folder holds to detect a gap. volumePath() builds volume names
 * and volumeNumber() takes them apart, so the two must agree on the format.
 */
#include "platform/fs/archive_volumes.h"

#include <fmt/format.h>
#include <algorithm>
#include <optional>
#include <string>
#include <system_error>

#include "platform/fs/archiver.h"

namespace pelt::fs {
namespace {

namespace stdfs = std::filesystem;

ArchiveError notFound(const stdfs::path& archive) {
    return ArchiveError(fmt::format("Файл архіву «{}» не знайдено.", archive.string()));
}

bool isFile(const stdfs::path& p) {
    std::error_code ec;
    return stdfs::is_regular_file(p, ec);
}

// The volume number when `file` is `base` + "." + digits (three or more).
std::optional<int> volumeNumber(const std::string& file, const std::string& base) {
    // The 4 covers the dot and three digits: for base "a.zip" (5 characters) the shortest match is
    // "a.zip.001" (9).
    if (file.size() < base.size() + 4 || !file.starts_with(base) || file[base.size()] != '.')
        return std::nullopt;
    const std::string digits = file.substr(base.size() + 1);
    // Nine digits always fit an int, so std::stoi cannot go out of range.
    if (digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(digits);
}

// The base NAME when `p` is NAME.001.
std::optional<stdfs::path> baseOfFirstVolume(const stdfs::path& p) {
    const std::string s = p.string();
    if (!s.ends_with(".001")) return std::nullopt;
    return stdfs::path(s.substr(0, s.size() - 4));
}

std::vector<stdfs::path> setFrom(const stdfs::path& base) {
    std::vector<stdfs::path> volumes;
    for (int n = 1; isFile(volumePath(base, n)); ++n) volumes.push_back(volumePath(base, n));
    const int count = static_cast<int>(volumes.size());
    for (const auto& file : filesOfArchiveName(base)) {
        const auto n = volumeNumber(file.filename().string(), base.filename().string());
        // A number above the count means the run broke off early: with .001, .002 and .004 present
        // the count is 2, 4 exceeds it, and the message names .003. A missing last volume leaves
        // no such trace and passes here.
        if (n && *n > count)
            throw ArchiveError(
                fmt::format("Не знайдено том «{}» архіву «{}». Покладіть усі томи в одну папку.",
                            volumePath(base, count + 1).filename().string(), base.string()));
    }
    return volumes;
}

}  // namespace

stdfs::path volumePath(const stdfs::path& archive, int number) {
    return stdfs::path(fmt::format("{}.{:03}", archive.string(), number));
}

std::vector<stdfs::path> archiveVolumes(const stdfs::path& archive) {
    if (const auto base = baseOfFirstVolume(archive)) {
        if (!isFile(archive)) throw notFound(archive);
        return setFrom(*base);
    }
    // A single file under the exact name wins over a set of the same name.
    if (isFile(archive)) return {archive};
    if (isFile(volumePath(archive, 1))) return setFrom(archive);
    throw notFound(archive);
}

std::vector<stdfs::path> filesOfArchiveName(const stdfs::path& archive) {
    std::vector<stdfs::path> files;
    // An empty parent would not open as a folder, so "." is listed instead; the results are still
    // built on the parent as given, so "a.zip" does not turn into "./a.zip".
    const stdfs::path folder = archive.parent_path().empty() ? "." : archive.parent_path();
    const std::string base = archive.filename().string();
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, not an error.
    for (const auto& entry : stdfs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name == base || volumeNumber(name, base)) files.push_back(archive.parent_path() / name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace pelt::fs
