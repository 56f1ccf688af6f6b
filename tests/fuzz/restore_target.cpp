/*
 * Restores one archive into a data folder made afresh for each input, and answers true only when
 * the step ends as Done; any other step gives false.
 */
#include <filesystem>
#include <system_error>

#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_file.h"
#include "platform/db/container.h"
#include "schema/maintenance/database_archive.h"
#include "shell/core/data_folders.h"
#include "support/recording_messages.h"

namespace pelt::fuzz {

bool restoreArchive(std::string_view input) {
    namespace stdfs = std::filesystem;
    const stdfs::path archive = scratchFile("restore.zip", input);
    const stdfs::path base = archive.parent_path() / "restore";
    const stdfs::path data = base / "data";
    std::error_code ignored;
    // The archive lies beside this folder and not in it, so clearing the leftovers of the last
    // input does not delete the file just written.
    stdfs::remove_all(base, ignored);
    stdfs::create_directories(data / shell::kReportFolder);
    { db::Container report(shell::reportDatabaseOf(data), db::OpenMode::OpenOrCreate); }
    test::ScopedMessages messages;
    messages->answers = {true, true};
    // Within the bounds of a received archive of 1 MB: a bomb is refused, not unpacked.
    const auto step = schema::maintenance::restoreDatabaseFolder(base / "program", data, archive.string(), {},
                                                                 {{2026, 12, 21}, 14, 5, 9}, 1);
    return step == schema::maintenance::ArchiveStep::Done;
}

}  // namespace pelt::fuzz
