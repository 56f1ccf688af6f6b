/*
 * Takes one input as the _tep.dbf table of a branch transfer into a branch database. The database
 * is built and opened on the first call and stays open, so what one input writes is still there
 * for the next.
 */
#include <filesystem>

#include "exchange/branch/branch_transfer.h"
#include "exchange/transfer/transfer_send.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_file.h"
#include "schema/report_schema.h"
#include "shell/core/data_folders.h"

namespace pelt::fuzz {

bool takeTransferFile(std::string_view input) {
    namespace stdfs = std::filesystem;
    static const stdfs::path branchFolder = [] {
        const stdfs::path at = scratchFile("branch.keep", "").parent_path() / "branch";
        schema::db_regeneration_otr(at);
        return at;
    }();
    static db::Container branch(branchFolder / shell::kBranchDatabase);
    const stdfs::path folder = scratchFile("_tep.dbf", input).parent_path();
    // The report is chosen by its position, so the order of branchReports() decides which one this
    // target exercises.
    const std::vector<const exchange::branch::BranchReport*> chosen = {&exchange::branch::branchReports()[4]};
    try {
        const auto result = exchange::branch::takeBranch({branch, folder, {2011, 3, 15}, "12345678"}, chosen);
        return result.refusals.empty();
    } catch (const exchange::transfer::TransferError&) {
        return false;  // the branch database could not be written
    }
}

}  // namespace pelt::fuzz
