/*
 * Takes one form 2 transfer file into a report database and answers whether no report was refused.
 * A new database is built once and kept untouched; each input works on a copy of it, taken.db, so
 * nothing in the database carries over between inputs.
 */
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/tables/all_report_tables.h"
#include "exchange/transfer/transfer_reports.h"
#include "exchange/transfer/transfer_send.h"
#include "exchange/transfer/transfer_take.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_file.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "schema/report_schema.h"
#include "shell/core/data_folders.h"

namespace pelt::fuzz {

bool takeReportFile(std::string_view input) {
    namespace stdfs = std::filesystem;
    namespace transfer = exchange::transfer;
    static const stdfs::path pristine = [] {
        const stdfs::path at = scratchFile("reports.keep", "").parent_path() / "reports";
        app::registerAllReportTables();
        schema::db_regeneration(at);
        return at / shell::kReportDatabase;
    }();
    // The input's folder, not its path, goes to the take, so its name must be the one
    // transferFileName gives.
    const stdfs::path folder = scratchFile(transfer::transferFileName("form2"), input).parent_path();
    const stdfs::path file = folder / "taken.db";
    // The copy comes before the container opens the file; overwriting drops whatever the previous
    // input left in taken.db.
    stdfs::copy_file(pristine, file, stdfs::copy_options::overwrite_existing);
    db::Container report(file);
    const std::vector<const transfer::TransferReport*> chosen = {transfer::findReport("Форма 2")};
    try {
        const auto result = transfer::takeReports({report, folder, {2011, 3, 31}, "12345"}, chosen);
        return result.refusals.empty();
    } catch (const transfer::TransferError&) {
        return false;  // the report database could not be written
    }
}

}  // namespace pelt::fuzz
