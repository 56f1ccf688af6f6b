/*
 * Turns the current organisation's data into an archive for sending. sendDatabase tests the target
 * folder and the organisation's own folder first, runs the consistency checks if they are set, and
 * then archives a copy that do_for_one builds in a temporary folder. The installation's system
 * database is opened read only during a send; rows are cut out of the copied one alone. Protocols
 * are written before the decision to stop, so a send stopped over errors still leaves them behind.
 */
#include "exchange/archive/database_send.h"

#include <fmt/format.h>

#include <set>

#include "exchange/archive/database_archive.h"
#include "exchange/archive/graft.h"
#include "exchange/archive/trial_folder.h"
#include "exchange/archive/worded_failure.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/fs/dir_tree.h"
#include "platform/text/trim.h"
#include "schema/repair/backup_archive.h"
#include "shell/core/data_folders.h"
#include "shell/core/folder_owners.h"
#include "shell/core/org_tree.h"

namespace pelt::exchange::archive {

namespace stdfs = std::filesystem;

namespace {

// Compared with std::string::size(), so it counts bytes after trimming.
constexpr std::size_t kOkpoLength = 8;
constexpr const char* kTempFolder = "tmp_data";

std::string trimmed(const db::Value& value) { return std::string(text::trimBlanks(value.text())); }

// The system database under mainFolder, opened read only, with the key of the first hierarchy row
// that has a blank parent. thisOrg stays empty when there is no such row.
struct Installation {
    db::Container system;
    std::string thisOrg;

    explicit Installation(const stdfs::path& mainFolder)
        : system(shell::systemDatabaseOf(mainFolder), db::OpenMode::ReadOnly) {
        for (const auto& row : shell::readHierarchy(system))
            if (text::trimBlanks(row.p_parent).empty()) {
                thisOrg = std::string(text::trimBlanks(row.p_child));
                break;
            }
    }
    // The key must come trimmed, since the query trims only the column. An unknown key gives an
    // empty name. A missing code is replaced because checkOne uses it as a folder name: number 3
    // gives "NoOKPO3".
    OrgCode orgOf(const std::string& key, std::size_t number) {
        const auto rows =
            db::Table::stored(system, "org").fetch({.where = "trim(pkey) = :k", .params = {{"k", key}}});
        OrgCode code{key, {}, {}};
        if (!rows.empty()) {
            code.name = trimmed(rows.front()["napos"]);
            code.okpo = trimmed(rows.front()["codtown"]);
        }
        if (code.okpo.empty()) code.okpo = fmt::format("NoOKPO{}", number);
        return code;
    }
};

// Checks one organisation's report database and passes the same text to two protocols, one under
// startFolder and one beside the archive. Code 12345678 with inCodeFolder gives
// ERRORS/12345678/<day>.txt in startFolder, without it ERRORS/<day>.txt. An empty check text means
// no errors, yet both protocol calls are still made.
CheckedOrg checkOne(const SendSetup& setup, const stdfs::path& folder, const OrgCode& org, bool inCodeFolder,
                    const stdfs::path& archiveFolder) {
    // A copy, because the rules database is set anew for each organisation. setup.checks must hold
    // a value here.
    CheckSetup checks = *setup.checks;
    checks.rulesDb = shell::reportDatabaseOf(setup.rulesFromMain ? setup.mainFolder : folder);
    const std::string errors = checkReports(shell::reportDatabaseOf(folder), checks);
    const stdfs::path relative =
        (inCodeFolder ? stdfs::path(org.okpo) : stdfs::path()) / (protocolDayText(setup.today) + ".txt");
    CheckedOrg checked{org.okpo, org.name, setup.startFolder / "ERRORS" / relative, !errors.empty()};
    writeProtocol(checked.protocol, errors);
    writeProtocol(archiveFolder / kErrorsFolder / relative, errors);
    return checked;
}

// The current organisation's folder is another organisation's too, or its name is unsafe: sending it
// would send their data.
void refuseSharedFolder(const SendSetup& setup) {
    Installation installation(setup.mainFolder);
    // The returned path is dropped: the call is made for the OrgFolderError it may throw, which is
    // reworded as the refusal type used throughout the send.
    try {
        shell::get_db_path(installation.system, setup.mainFolder, installation.thisOrg, setup.currentOrg);
    } catch (const shell::OrgFolderError& error) {
        throw ArchiveRefusal(error.what());
    }
    const shell::FolderOwners owners(installation.system, setup.mainFolder, installation.thisOrg);
    if (const auto shared = shell::sharedFolderText(installation.system, owners, setup.currentOrg))
        throw ArchiveRefusal(*shared +
                             "\nЕё данные не отделены от данных этих организаций, передать их отдельно "
                             "невозможно: передайте данные организации, которой принадлежит каталог.");
}

}  // namespace

std::vector<OrgCode> invalidOrgCodes(db::Container& system) {
    std::vector<OrgCode> out;
    for (const auto& row : db::Table::stored(system, "org").fetch()) {
        // Trimmed before measuring: " 1234567 " counts as 7 and is listed, while a code of 8 or
        // more passes whatever its characters are.
        const auto code = trimmed(row["codtown"]);
        if (code.size() < kOkpoLength) out.push_back({trimmed(row["pkey"]), trimmed(row["napos"]), code});
    }
    return out;
}

stdfs::path do_for_one(const SendSetup& setup, SendMode mode, const stdfs::path& target) {
    std::vector<std::pair<stdfs::path, stdfs::path>> parts;
    // The whole structure takes the organisation's folder with everything under it; otherwise the
    // report folder goes, and the branch folder on request.
    if (mode == SendMode::WholeStructure) {
        parts.emplace_back(setup.currentFolder, target);
    } else {
        parts.emplace_back(setup.currentFolder / shell::kReportFolder, target / shell::kReportFolder);
        if (setup.withBranch)
            parts.emplace_back(setup.currentFolder / shell::kBranchFolder, target / shell::kBranchFolder);
    }
    // Taken from mainFolder in both modes, because the cut below needs the installation's full
    // tables to start from.
    parts.emplace_back(setup.mainFolder / shell::kSystemFolder, target / shell::kSystemFolder);
    for (const auto& [from, to] : parts) {
        stdfs::create_directories(to);
        // A non-zero result is a failure. What was copied so far stays in target, and sendDatabase
        // discards it.
        if (fs::DoCopyDirTree(from.string(), to.string()) != 0)
            throw ArchiveRefusal(fmt::format("Не вдалося скопіювати {}", from.string()));
    }
    // Opens the copy, so the deletions below leave the installation's tables as they are.
    db::Container system(shell::systemDatabaseOf(target));
    {
        const std::string root(text::trimBlanks(setup.currentOrg));
        std::set<std::string> keys = {root};
        // Read before any row is cut, because the descendants are found through these links. For
        // CurrentOnly the set stays at the root alone.
        const auto tree = shell::readHierarchy(system);
        if (mode == SendMode::WholeStructure)
            for (const auto& row : shell::get_sel_org_cursor(tree, root))
                keys.insert(std::string(text::trimBlanks(row.p_child)));
        db::Transaction transaction(system);
        // Marks rows whose key is not being sent. keepTemplate spares rows with a blank key, which
        // in settings belong to no organisation.
        const auto cut = [&](const char* table, const char* field, bool keepTemplate) {
            auto rows = db::Table::stored(system, table);
            for (const auto& row : rows.fetch()) {
                const auto key = trimmed(row[field]);
                if (!keys.contains(key) && !(keepTemplate && key.empty())) rows.markDeleted(row.recno());
            }
        };
        cut("org", "pkey", false);
        cut("settings", "p_child", true);
        // The root's own row goes too, since it names a parent that is not sent. Sending 5 from
        // (blank→1), (1→5), (5→7) leaves (5→7) and adds (blank→5), the single root row that
        // create_under_org demands.
        auto hierarchy = db::Table::stored(system, "hierarchy");
        for (const auto& row : hierarchy.fetch())
            if (trimmed(row["p_child"]) == root || !keys.contains(trimmed(row["p_child"])))
                hierarchy.markDeleted(row.recno());
        hierarchy.pack();
        hierarchy.insert(db::FieldValues{{"p_parent", ""}, {"p_child", root}});
        transaction.commit();
    }
    // cut() merely marks org and settings rows, so they are dropped here; otherwise other
    // organisations' rows would travel in the archive.
    system.pack();
    return target;
}

SendOutcome sendDatabase(const SendSetup& setup, SendMode mode, const stdfs::path& archiveFolder,
                         const SendHooks& hooks) {
    if (!stdfs::is_directory(archiveFolder))
        throw ArchiveRefusal("Операция прервана!\nПроверте путь, имя директории или файла!");
    // An archive written there would lie in the very tree being copied. weakly_canonical makes two
    // spellings of one folder compare equal.
    if (schema::repair::isInsideFolder(archiveFolder, setup.currentFolder) ||
        stdfs::weakly_canonical(archiveFolder) == stdfs::weakly_canonical(setup.currentFolder))
        throw ArchiveRefusal("Архів не можна записати всередину каталогу бази, що передається.");
    refuseSharedFolder(setup);
    SendOutcome outcome;
    if (setup.checks) {
        Installation installation(setup.mainFolder);
        const std::string current(text::trimBlanks(setup.currentOrg));
        const bool atRoot = current == installation.thisOrg;
        const auto sent =
            checkOne(setup, setup.currentFolder, installation.orgOf(current, 1), !atRoot, archiveFolder);
        outcome.checked.push_back(sent);
        // A missing hook counts as a refusal to go on. Returning here comes before the temporary
        // folder is made.
        if (sent.errors && !(hooks.sendDespiteErrors && hooks.sendDespiteErrors(sent))) {
            outcome.stopped = true;
            return outcome;
        }
        if (mode == SendMode::WholeStructure) {
            // Counts the direct children, the rows whose parent is the current organisation, to
            // number those without a code. Their errors are reported through the hook and do not
            // stop the send.
            std::size_t number = 0;
            for (const auto& row : shell::readHierarchy(installation.system)) {
                if (text::trimBlanks(row.p_parent) != current) continue;
                const std::string key(text::trimBlanks(row.p_child));
                const auto folder =
                    shell::get_db_path(installation.system, setup.mainFolder, installation.thisOrg, key);
                const auto checked =
                    checkOne(setup, folder, installation.orgOf(key, ++number), true, archiveFolder);
                outcome.checked.push_back(checked);
                if (checked.errors && hooks.subordinateErrors) hooks.subordinateErrors(checked);
            }
        }
    }
    return wordingFileErrors("Передача даних", [&] {
        // A folder of this send's own: two users sending at once each copy their own organisation.
        TrialFolder hold(setup.programFolder / kTempFolder);
        // The archive is written straight from the held folder, so discarding has to wait until
        // writeDatabaseArchive returns. A failure discards it as well and is then passed on.
        try {
            outcome.archive = writeDatabaseArchive(archiveFolder, do_for_one(setup, mode, hold.folder()));
        } catch (...) {
            hold.discard();
            throw;
        }
        hold.discard();
        return outcome;
    });
}

}  // namespace pelt::exchange::archive
