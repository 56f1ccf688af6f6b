#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_file.h"
#include "platform/fs/archiver.h"

namespace pelt::fuzz {

bool extractArchive(std::string_view input) {
    namespace stdfs = std::filesystem;
    const auto file = scratchFile("extract.zip", input);
    const stdfs::path target = file.parent_path() / "extracted";
    std::error_code ignored;
    stdfs::remove_all(target, ignored);
    // Bounds small enough that a fuzzer's bombs stop early; text files are passed over.
    const fs::ExtractBounds bounds{
        .maxUnpacked = 1 << 20, .freeMargin = 0, .maxEntries = 64, .takes = [](const stdfs::path& relative) {
            return relative.extension() != ".txt";
        }};
    bool taken = true;
    try {
        fs::Archiver::extract(file, target, bounds);
    } catch (const fs::ArchiveError&) {
        taken = false;  // not an archive, a damaged one, one beyond a bound or with an unsafe name
    }
    // Whatever happened, nothing lies beyond the bounds.
    std::uintmax_t size = 0;
    if (stdfs::exists(target))
        for (const auto& entry : stdfs::recursive_directory_iterator(target)) {
            if (entry.is_symlink()) std::abort();
            if (!entry.is_regular_file()) continue;
            if (entry.path().extension() == ".txt") std::abort();
            size += entry.file_size();
        }
    if (size > bounds.maxUnpacked) std::abort();
    stdfs::remove_all(target, ignored);
    return taken;
}

}  // namespace pelt::fuzz
