#include <cstdlib>

#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_file.h"
#include "platform/fs/archive_reader.h"
#include "platform/fs/entry_path.h"
#include "platform/fs/utf8_locale.h"

namespace pelt::fuzz {

bool readArchive(std::string_view input) {
    const auto file = scratchFile("input.zip", input);
    try {
        fs::Archiver::list(file);
        const fs::ScopedUtf8Locale utf8;
        fs::ArchiveReader reader(file);
        while (reader.next()) {
            // Extraction refuses an archive with a name that could leave the target folder.
            if (const auto path = fs::safeEntryPath(reader.entry().name);
                path && (path->is_absolute() || path->empty() || *path->begin() == ".."))
                std::abort();
            reader.modified();
            std::uint64_t size = 0;
            reader.readData([&size](std::string_view chunk) { size += chunk.size(); });
        }
        return true;
    } catch (const fs::ArchiveError&) {
        return false;  // not an archive, or a damaged one
    }
}

}  // namespace pelt::fuzz
