#pragma once
// The database archive a subordinate sends up: db.zip.001, .002, ... (volumes of kTransferVolumeSize) in an
// archive folder, names relative to the sent folder, with the Errors folder of check protocols beside it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/fs/archiver.h"

namespace pelt::exchange::archive {

inline constexpr const char* kArchiveName = "db.zip";
inline constexpr const char* kErrorsFolder = "Errors";

// The folder a typed path text names: trimmed, with or without its final separator.
std::filesystem::path archiveFolderOf(std::string_view pathText);

// Writes the archive of `source` beside its earlier one, reads it back and compares it with the folder, and
// only then puts it in place of the earlier archive. ArchiveRefusal saying why otherwise; the earlier archive
// stays.
std::filesystem::path writeDatabaseArchive(const std::filesystem::path& archiveFolder,
                                           const std::filesystem::path& source);

// The archive a receive takes from the folder: db.zip.001, db.zip or db.rar; nullopt when none is there.
std::optional<std::filesystem::path> receivedArchive(const std::filesystem::path& archiveFolder);

using fs::kArchiveEntries;
using fs::kUnpackMarginMegabytes;
using fs::kUnpackMegabytes;
using fs::unpackMegabytesOf;

// A database file of an organisation folder, at any depth: my/kazna.db, data_sys/data_sys.db,
// data_otr/data_otr.db.
bool isOrganisationFile(const std::filesystem::path& relative);
// The bounds of a received archive: the databases only, unpacked no more than `unpackMegabytes` nor the
// free space less the margin, no more than kArchiveEntries entries.
fs::ExtractBounds receiveBounds(std::uint64_t unpackMegabytes);

// Extracts into `folder` (emptied first, removed when the extraction fails); ArchiveRefusal saying why,
// e.g. an entry that would land outside the folder, a bound passed or a damaged volume.
void extractInto(const std::filesystem::path& archive, const std::filesystem::path& folder,
                 const fs::ExtractBounds& bounds = {});

}  // namespace pelt::exchange::archive
