/*
 * Feeds one input to the head organisation's take as a form 2 transfer file. The demo installation
 * is costly to build, so the first call makes it and later ones reuse it; what a take changed in
 * the report databases is undone by copying their pristine versions back before the next. The
 * answer is true when nothing was refused or left untaken.
 */
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/tables/all_report_tables.h"
#include "exchange/head/head_transfer.h"
#include "exchange/transfer/transfer_reports.h"
#include "exchange/transfer/transfer_send.h"
#include "framework/consolidation/org_links.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_file.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/fs/program_folder.h"
#include "platform/text/trim.h"
#include "schema/demo_installation.h"
#include "shell/core/data_folders.h"

namespace pelt::fuzz {
namespace {

namespace stdfs = std::filesystem;

struct Demo {
    stdfs::path data;
    std::string root, econ;
    std::vector<stdfs::path> reports;  // the report databases the take writes: econ's subtree and the root
};

// Gives the trimmed p_child of the first U_ORG_DIR setting whose value is the folder, or an empty
// string when no row matches.
std::string keyOfFolder(db::Container& system, const std::string& folder) {
    for (const auto& row :
         db::Table::stored(system, "settings")
             .fetch({.where = "c_name = 'U_ORG_DIR' AND c_val = :v", .params = {{"v", folder}}}))
        return std::string(text::trimBlanks(row["p_child"].text()));
    return {};
}

// The demo installation, built once, with a pristine copy of each report database beside it.
const Demo& demo() {
    static const Demo made = [] {
        app::registerAllReportTables();
        const stdfs::path base = scratchFile("head.keep", "").parent_path() / "head";
        stdfs::create_directories(base);
        scratchFile("head_style.conf", "[VQForm]\n");
        schema::makeDemoInstallation(base / "demo", fs::programFolder(),
                                     base.parent_path() / "head_style.conf");
        Demo d{.data = base / "demo" / "data", .root = {}, .econ = {}, .reports = {}};
        db::Container system(shell::systemDatabaseOf(d.data), db::OpenMode::ReadOnly);
        // The root is the organisation whose parent is blank; the key is trimmed first because one
        // padded with blanks would not compare as empty.
        for (const auto& row : db::Table::stored(system, "hierarchy").fetch())
            if (text::trimBlanks(row["p_parent"].text()).empty())
                d.root = std::string(text::trimBlanks(row["p_child"].text()));
        d.econ = keyOfFolder(system, "econ");
        for (const stdfs::path folder :
             {d.data, d.data / "econ", d.data / "econ" / "fin", d.data / "econ" / "mng"}) {
            const stdfs::path report = shell::reportDatabaseOf(folder);
            // Runs inside the one-time initialiser, before any take has written, so the copies
            // hold the state each input starts from.
            stdfs::copy_file(report, report.string() + ".pristine", stdfs::copy_options::overwrite_existing);
            d.reports.push_back(report);
        }
        return d;
    }();
    return made;
}

}  // namespace

bool takeHeadFile(std::string_view input) {
    namespace transfer = exchange::transfer;
    const Demo& d = demo();
    // Must follow demo(), which makes the copies, and precede the take; otherwise values from an
    // earlier input could colour this one's answer.
    for (const auto& report : d.reports)
        stdfs::copy_file(report.string() + ".pristine", report, stdfs::copy_options::overwrite_existing);
    // The take is given the folder and not the file, so the input has to bear the name the
    // transfer itself uses for form2.
    const stdfs::path folder = scratchFile(transfer::transferFileName("form2"), input).parent_path();
    db::Container system(shell::systemDatabaseOf(d.data));
    const framework::consolidation::OrgTree tree{system, d.data, d.root, d.econ};
    const std::vector<const transfer::TransferReport*> chosen = {transfer::findReport("Форма 2")};
    try {
        const auto result = exchange::head::takeHead(
            {tree, folder, {2011, 3, 31}, shell::reportDatabaseOf(d.data / "econ")}, chosen);
        return result.refusals.empty() && result.untaken.empty();
    } catch (const transfer::TransferError&) {
        return false;  // a subordinate's database could not be written, named
    }
}

}  // namespace pelt::fuzz
