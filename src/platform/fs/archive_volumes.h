#pragma once
// Names of the files that make up one archive: NAME.zip alone, or the split set NAME.zip.001, .002, ...
#include <filesystem>
#include <vector>

namespace pelt::fs {

// NAME.zip, 1 -> NAME.zip.001 (at least three digits).
std::filesystem::path volumePath(const std::filesystem::path& archive, int number);

// The files to read, in order, for an archive named by a single file, by the first volume of a set
// (NAME.001), or by NAME when only NAME.001... exist. Throws ArchiveError naming what is missing.
std::vector<std::filesystem::path> archiveVolumes(const std::filesystem::path& archive);

// Every existing file that answers to the name: NAME itself and NAME.NNN volumes.
std::vector<std::filesystem::path> filesOfArchiveName(const std::filesystem::path& archive);

}  // namespace pelt::fs
