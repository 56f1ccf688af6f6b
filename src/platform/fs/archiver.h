#pragma once
// Archives of database folders: written as ZIP (UTF-8 entry names), optionally split into volumes;
// read from a ZIP, a split ZIP set or a RAR archive.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::fs {

class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An archive refused for a bound it passes (entries, unpacked size, free space), not for damage.
class ArchiveBeyondBound : public ArchiveError {
public:
    using ArchiveError::ArchiveError;
};

// The default bounds of an archive a user hands in (received or restored): megabytes unpacked (a setting
// may name others), the free space kept beside them, the most entries.
inline constexpr std::uint64_t kUnpackMegabytes = 1024;
inline constexpr std::uint64_t kUnpackMarginMegabytes = 256;
inline constexpr std::uint64_t kArchiveEntries = 5000;

// The bound a setting text gives: a whole number of megabytes above 0, else the default.
std::uint64_t unpackMegabytesOf(std::string_view setting);

// Volume size of the transfer archives and the database backups: 1300 KB.
inline constexpr std::uint64_t kTransferVolumeSize = 1300 * 1024;

struct ArchiveOptions {
    enum class StoredNames {
        InsideFolder,    // "my/kazna.db": the folder's own name left out
        WithFolderName,  // "DB/my/kazna.db": relative to the folder's parent
    };
    bool recurse = true;  // false: only the files directly in the folder
    StoredNames names = StoredNames::InsideFolder;
    std::uint64_t volumeSize = 0;  // bytes per volume; 0 = one file
};

struct ArchiveEntry {
    enum class Kind { File, Folder, Link, Other };
    std::string name;  // UTF-8, "/" as separator, as stored
    Kind kind = Kind::File;
    std::uint64_t size = 0;
};

// Bounds of the extraction of an archive from outside; 0 is no bound.
struct ExtractBounds {
    std::uint64_t maxUnpacked = 0;  // bytes of all taken entries together
    std::uint64_t freeMargin = 0;   // with maxUnpacked: never more than the target's free space less this
    std::uint64_t maxEntries = 0;   // entries of the archive, folders included
    // The entries written (by their relative path); the others are passed over. Unset: all.
    std::function<bool(const std::filesystem::path& relative)> takes = {};
};

// The bounds of an archive a user hands in: `unpackMegabytes` unpacked and the free space less
// kUnpackMarginMegabytes, kArchiveEntries entries, the entries `takes` names.
ExtractBounds handedInBounds(std::uint64_t unpackMegabytes,
                             std::function<bool(const std::filesystem::path& relative)> takes = {});

class Archiver {
public:
    // Writes `zipPath` (NAME.zip) from the content of `sourceFolder`. With a volume size the finished ZIP is
    // cut into volumes of exactly that size (the last one shorter) named NAME.zip.001, NAME.zip.002, ...:
    // the plain split-file convention, whose volumes joined in order are the ZIP itself. Files left by an
    // earlier archive of the same name (NAME.zip or any NAME.zip.NNN) are removed, so exactly one archive
    // answers to the name. Returns the files written, first volume first. The old files stay untouched
    // when writing fails.
    static std::vector<std::filesystem::path> create(const std::filesystem::path& zipPath,
                                                     const std::filesystem::path& sourceFolder,
                                                     const ArchiveOptions& options);

    // Entries of NAME.zip, of a split set given by its first volume NAME.zip.001 (or by NAME.zip when only
    // the set exists), or of a RAR archive.
    static std::vector<ArchiveEntry> list(const std::filesystem::path& archive);

    // Extracts every entry with its stored folders into `targetFolder` (made when missing), replacing
    // files of the same name and leaving the folder's other files. An entry that would land outside the
    // target (absolute name, "..", a link entry, a link already in the target) refuses the whole archive
    // before anything is written, as does an archive beyond `bounds` by its stored sizes or entry count;
    // data beyond the size bound stops the extraction where it is. The message names the bound.
    static void extract(const std::filesystem::path& archive, const std::filesystem::path& targetFolder,
                        const ExtractBounds& bounds = {});
};

}  // namespace pelt::fs
