/*
 * Unpacks one archive for trial and grafts the database it holds under the root of a small
 * installation. The installation is built on the first call; each call then copies its system
 * database to a working file, since the graft writes there. Unpacking comes first because the
 * graft reads from the folder it returns, and the answer is true only when both steps finish.
 */
#include <filesystem>
#include <system_error>

#include "exchange/archive/database_receive.h"
#include "exchange/archive/graft.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_file.h"
#include "platform/db/db_error.h"
#include "platform/db/table.h"
#include "schema/system_builder.h"
#include "shell/core/data_folders.h"

namespace pelt::fuzz {

namespace {

namespace stdfs = std::filesystem;

// An installation of one organisation, built once; each input works on a copy of its system database.
const stdfs::path& installation() {
    static const stdfs::path folder = [] {
        const stdfs::path at = scratchFile("installation.keep", "").parent_path() / "installation";
        schema::db_regeneration_sys(at / shell::kSystemFolder);
        // This container leaves scope with the lambda, before receiveArchive copies the file it
        // was writing.
        db::Container system(shell::systemDatabaseOf(at));
        db::Table::stored(system, "org")
            .insert(db::FieldValues{{"pkey", "ROOT000001"}, {"codtown", "11111111"}});
        // An empty p_parent marks the root; the graft later puts the received organisations under
        // this same key.
        db::Table::stored(system, "hierarchy")
            .insert(db::FieldValues{{"p_parent", ""}, {"p_child", "ROOT000001"}});
        return at;
    }();
    return folder;
}

}  // namespace

bool receiveArchive(std::string_view input) {
    const stdfs::path base = installation().parent_path();
    const stdfs::path archiveFolder = scratchFile("db.zip", input).parent_path();
    const stdfs::path system = base / "system.db";
    std::error_code ignored;
    // Overwriting restores the tree of one organisation; without it, organisations grafted from an
    // earlier input would still be under ROOT000001.
    stdfs::copy_file(shell::systemDatabaseOf(installation()), system,
                     stdfs::copy_options::overwrite_existing);
    // Only systemDb points at the working copy; mainFolder and currentFolder are the shared
    // installation itself, which is not rebuilt between inputs.
    const exchange::archive::ReceiveSetup setup{.systemDb = system,
                                                .mainFolder = installation(),
                                                .currentFolder = installation(),
                                                .startFolder = base / "trial",
                                                .programFolder = base,
                                                .currentOrg = "ROOT000001",
                                                .now = {},
                                                .notice = [](std::string_view) {},
                                                .unpackMegabytes = 1};
    try {
        const auto trial = exchange::archive::unpackForTrial(setup, archiveFolder);
        db::Container installed(system);
        exchange::archive::create_under_org(installed, shell::systemDatabaseOf(trial.folder), "ROOT000001",
                                            "received");
        return true;
    } catch (const exchange::archive::ArchiveRefusal&) {
        return false;  // refused with its reason
    } catch (const db::DbError&) {
        return false;  // a database that is none, or not one of this program's
    }
}

}  // namespace pelt::fuzz
