/*
 * Brings subordinate organisations' databases into an installation, replaces them and removes
 * them, keeping the data folders and the rows of the system database in step. unpackForTrial
 * yields a Trial, which updateOrganisation or takeNewOrganisation then consumes; newFromTemplate
 * shares addFolder with the latter but starts from the template folder. New content is built in a
 * folder beside its final place, and a ReceiveMarker covers the stretch in which folders and rows
 * can disagree. The four changing actions therefore call finishFirst before they look at the tree
 * or the target folder. Update and delete also hold the databases and back them up before the
 * first change. Refusals travel as ArchiveRefusal with the text for the user.
 */
#include "exchange/archive/database_receive.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <set>

#include "exchange/archive/database_archive.h"
#include "exchange/archive/graft.h"
#include "exchange/archive/receive_marker.h"
#include "exchange/archive/tree_key.h"
#include "exchange/archive/validation.h"
#include "exchange/archive/worded_failure.h"
#include "platform/db/db_error.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/fs/dir_tree.h"
#include "platform/fs/file_access.h"
#include "platform/text/trim.h"
#include "schema/maintenance/folder_exchange.h"
#include "schema/maintenance/held_databases.h"
#include "schema/repair/backup_archive.h"
#include "shell/core/data_folders.h"
#include "shell/core/folder_owners.h"
#include "shell/core/org_tree.h"

namespace pelt::exchange::archive {

namespace stdfs = std::filesystem;
namespace maintenance = schema::maintenance;

namespace {

std::string trimmed(const db::Value& value) { return std::string(text::trimBlanks(value.text())); }
std::string trimmedText(std::string_view text) { return std::string(text::trimBlanks(text)); }

// The callback may throw, and the exception passes through here to the action. Steps told inside
// the try block of updateOrganisation are undone by its catch.
void tell(const ReceiveSetup& setup, std::string_view step) {
    if (setup.progress) setup.progress(step);
}

// One of the two databases is enough, so a half-filled folder also counts as occupied when
// newFolderOf asks.
bool holdsDatabases(const stdfs::path& folder) {
    return stdfs::exists(shell::reportDatabaseOf(folder)) || stdfs::exists(shell::systemDatabaseOf(folder));
}

constexpr std::string_view kAdmin = "\nОбратитесь к системному администратору.";

[[noreturn]] void refuseFullDisk(std::string_view what) {
    throw ArchiveRefusal(fmt::format(
        "Недостаточно места на диске для {}.\nОсвободите место на диске и повторите попытку.", what));
}

// A copy of `from` into `at` failed, and the disk there has not the room for it.
bool lacksSpace(const stdfs::path& from, stdfs::path at) {
    // The target may not exist yet, and space() fails on a missing path, so the nearest existing
    // ancestor is measured: for a missing db_updated/21_12_2026_14_05_09 that can be db_updated or
    // the program folder.
    std::error_code ec;
    while (!at.empty() && !stdfs::exists(at, ec)) at = at.parent_path();
    const auto space = stdfs::space(at, ec);
    // When the free space can't be read the answer is no, and the caller falls back to its general
    // refusal instead of blaming the disk.
    if (ec) return false;
    // Sums the full size of the source. Three files of 10, 20 and 30 MB need 60 MB, so 50 MB
    // available gives true and exactly 60 MB gives false.
    std::uintmax_t needed = 0;
    for (const auto& [name, size] : schema::repair::folderFiles(from)) needed += size;
    return space.available < needed;
}

[[noreturn]] void refuseCopy(std::string_view what) {
    throw ArchiveRefusal(
        fmt::format("Невозможно создать {}, возможно у Вас нет на это прав.{}", what, kAdmin));
}

// A copy of `from` into `to` (made), checked file by file.
void checkedCopy(const stdfs::path& from, const stdfs::path& to, std::string_view what) {
    // The error_code overloads are used so that a full disk can be told apart from other failures
    // and each gets its own refusal text. A target folder that already exists is no error here.
    std::error_code error;
    stdfs::create_directories(to, error);
    if (error == std::errc::no_space_on_device) refuseFullDisk(what);
    if (error) throw ArchiveRefusal(fmt::format("Невозможно создать каталог для {}.{}", what, kAdmin));
    stdfs::copy(from, to,
                stdfs::copy_options::recursive | stdfs::copy_options::overwrite_existing |
                    stdfs::copy_options::copy_symlinks,
                error);
    if (error == std::errc::no_space_on_device) refuseFullDisk(what);
    // A copy that reported no error is still compared by the listings of both folders, names with
    // sizes. An extra file in the target also makes them differ, so callers clear the target first
    // and add files of their own only after this check.
    if (error || schema::repair::folderFiles(from) != schema::repair::folderFiles(to)) {
        // A full disk doesn't have to surface as no_space_on_device, so the free space is measured
        // before the failure is put down to missing rights.
        if (lacksSpace(from, to)) refuseFullDisk(what);
        refuseCopy(what);
    }
}

// The databases of `folder` held exclusively until the object goes; refused while another user has one.
std::unique_ptr<maintenance::HeldDatabases> held(const stdfs::path& folder, std::string_view doing) {
    // Builds the refusal without throwing it, so that the failed access check and the failed hold
    // end in the same text.
    const auto refused = [&] {
        return ArchiveRefusal(fmt::format(
            "Нет доступа к {} базе данных.\nВозможно, что нужная база данных открыта и используется.",
            doing));
    };
    // Asked before the hold is tried; a non-zero result is a refusal.
    if (fs::CheckAccessToFile(folder.string(), fs::kAccessFolder) != 0) throw refused();
    try {
        return std::make_unique<maintenance::HeldDatabases>(folder);
    } catch (const maintenance::DatabaseInUse&) {
        throw refused();
    }
}

// A checked full copy of the held folder into a new folder of `backups` named by the stamp.
void backUp(const maintenance::HeldDatabases& databases, const stdfs::path& source,
            const stdfs::path& backups, const ReceiveSetup& setup) {
    constexpr std::string_view what = "резервной копии";
    // Declared outside the try so that the handler can tell where the failure came: still empty
    // means no backup folder was obtained, otherwise the copy into it failed.
    stdfs::path folder;
    try {
        folder = maintenance::freshFolder(backups / stampOf(setup.now));
        const auto copied = databases.copyTree(folder);  // before the listing of what it made
        // Equal listings are the one successful way out. A mismatch leaves the try without an
        // exception and reaches the refusals at the end, as does an exception thrown after the
        // folder was named.
        if (copied == schema::repair::folderFiles(folder)) return;
    } catch (const maintenance::DiskFull&) {
        refuseFullDisk(what);
    } catch (const std::exception&) {
        if (lacksSpace(source, backups)) refuseFullDisk(what);
        if (folder.empty())
            throw ArchiveRefusal(fmt::format("Невозможно создать каталог для {}.{}", what, kAdmin));
    }
    if (lacksSpace(source, backups)) refuseFullDisk(what);
    refuseCopy(what);
}

// A failed write of the tree rows: a full disk is said so.
template <class Write>
auto writingRows(Write write) {
    // DbError is recognised as a full disk by the text it carries; other database errors go on
    // unchanged. The result of `write` is passed through, so callbacks that return a key and
    // callbacks that return nothing both work.
    try {
        return write();
    } catch (const db::DbError& error) {
        if (std::string_view(error.what()).find(db::kDiskFullText) != std::string_view::npos)
            refuseFullDisk("записи дерева организаций");
        throw;
    }
}

// What killed receives left is finished or undone first; what the user is to be told of it is told.
void finishFirst(const ReceiveSetup& setup) {
    // The call in the loop header does the recovery itself, so it runs even when no notice
    // callback is set; only the telling depends on one.
    for (const auto& notice : finishInterruptedReceives(setup.systemDb, setup.programFolder))
        if (setup.notice) setup.notice(notice);
}

// What a refused archive put into the trial folder goes; the check reports (1.txt) stay to be read.
void clearTrial(const stdfs::path& folder) {
    std::error_code ec;
    // Paths are collected first and removed afterwards, because deleting entries during a
    // directory iteration leaves it unspecified what the iterator still sees. Emptied directories
    // remain.
    std::vector<stdfs::path> files;
    for (auto it = stdfs::recursive_directory_iterator(folder, ec);
         !ec && it != stdfs::recursive_directory_iterator(); it.increment(ec))
        if (!it->is_directory() && it->path().filename() != "1.txt") files.push_back(it->path());
    for (const auto& file : files) stdfs::remove(file, ec);
}

std::string codeOfFirstOrg(const stdfs::path& systemDb) {
    db::Container system(systemDb, db::OpenMode::ReadOnly);
    // No org table and an empty one both give an empty code rather than an error.
    if (!system.hasTable("org")) return {};
    const auto rows = db::Table::stored(system, "org").fetch();
    return rows.empty() ? std::string() : trimmed(rows.front()["codtown"]);
}

// Grafts the system tables of `source` as the folder `folderName`, writes the received root's display
// order and gives the new key; one transaction.
std::string graftFolder(db::Container& system, const ReceiveSetup& setup, const stdfs::path& source,
                        const std::string& folderName) {
    const auto received = shell::systemDatabaseOf(source);
    // Covers the graft and the display order together, so an exception between them leaves
    // neither. updateOrganisation calls this with a transaction of its own already open on the
    // same database; addFolder calls it without one.
    db::Transaction transaction(system);
    const Graft graft = create_under_org(system, received, setup.currentOrg, folderName);
    const std::string& key = graft.key;
    db::Container from(received, db::OpenMode::ReadOnly);
    const auto rows = db::Table::stored(from, "org").fetch();
    auto org = db::Table::stored(system, "org");
    // The order is carried over when both the received row and the installation's org table have
    // an iord column. The received root is taken to be the first org row, and the row updated is
    // the one with the key the graft has just given.
    if (!rows.empty() && rows.front().layout().find("iord") && org.decl().find("iord"))
        for (const auto& row : org.fetch({.where = "pkey = :k", .params = {{"k", key}}}))
            org.update(row.recno(), db::FieldValues{{"iord", rows.front()["iord"]}});
    transaction.commit();
    // Rows the graft refused don't fail the receive; the user gets their list, one per line.
    if (!graft.refused.empty() && setup.notice)
        setup.notice(fmt::format("Рядки організацій поза отриманим деревом не взято:\n{}",
                                 fmt::join(graft.refused, "\n")));
    return key;
}

stdfs::path newFolderOf(const ReceiveSetup& setup, std::string_view folderName) {
    const std::string name(text::trimBlanks(folderName));
    // Checked before the name is joined to currentFolder, since a name with path parts would lead
    // to another place than one folder directly inside it.
    if (!shell::isSafeFolderName(name))
        throw ArchiveRefusal(
            fmt::format("«{}» не є назвою одного каталогу: введите название каталога без символов "
                        "пути.",
                        name));
    const stdfs::path folder = setup.currentFolder / name;
    // Comes before the general test for a non-empty folder, so that an organisation received
    // earlier gets the advice to update it instead.
    if (holdsDatabases(folder))
        throw ArchiveRefusal(
            "База данных существует!\nВозможно данные огранизации были получены ранее,\n"
            "попробуйте выбрать нужную организацию и обновить данные о ней.");
    std::error_code ec;
    // An existing but empty folder of that name is accepted; addFolder removes it just before the
    // rename.
    if (stdfs::exists(folder, ec) && !stdfs::is_empty(folder, ec))
        throw ArchiveRefusal(fmt::format(
            "Каталог {} уже существует и не пуст: введите другое название каталога.", folder.string()));
    return folder;
}

// Copies `from` beside the new folder, grafts it and renames it in after the rows commit.
std::string addFolder(const ReceiveSetup& setup, const stdfs::path& from, const stdfs::path& folder,
                      bool fromTemplate) {
    const stdfs::path fresh = maintenance::besideFolder(folder);
    // Leftovers under the beside name would make checkedCopy find files the source doesn't have
    // and refuse a good copy.
    maintenance::removeFolder(fresh);
    // Set before the copy starts and closed by done() on both ways out, so that a process killed
    // in between leaves a record of the folder, its beside name, the parent and the new name for
    // the next finishFirst.
    ReceiveMarker marker(setup.programFolder, {.step = ReceiveStep::Take,
                                               .systemDb = setup.systemDb,
                                               .folder = folder,
                                               .beside = fresh,
                                               .parent = trimmedText(setup.currentOrg),
                                               .name = folder.filename().string()});
    std::string key;
    try {
        checkedCopy(from, fresh, "новой организации");
        // Has to come before the graft, which reads its rows from the system database of this very
        // copy.
        if (fromTemplate) modify_copied_template(shell::systemDatabaseOf(fresh));
        db::Container system(setup.systemDb);
        // The rows get the final folder's name, not that of the beside folder they are read from,
        // because the rename follows the commit.
        key = writingRows([&] { return graftFolder(system, setup, fresh, folder.filename().string()); });
    } catch (...) {
        // The final folder has not been touched at this point, so removing the beside copy is all
        // the folder work an undo needs. The marker is closed after it, so a kill during the
        // removal is still on record.
        maintenance::removeFolder(fresh);
        marker.done();
        throw;
    }
    tell(setup, "rows");
    std::error_code ignored;
    // remove() deletes a directory only when it is empty. If someone has put files there
    // meanwhile, it fails quietly and the files stay.
    stdfs::remove(folder, ignored);  // an empty folder of that name
    stdfs::rename(fresh, folder);
    marker.done();
    return key;
}

// The folder of `key` as the tree names it now, without a final separator; a folder name on its way
// that is unsafe refuses.
stdfs::path folderNow(const ReceiveSetup& setup, std::string_view key) {
    db::Container system(setup.systemDb, db::OpenMode::ReadOnly);
    // An unsafe folder name on the way to the key becomes an ArchiveRefusal, so callers have one
    // kind of refusal to deal with.
    try {
        return maintenance::plainFolder(shell::get_db_path(system, setup.mainFolder, thisOrgOf(system), key));
    } catch (const shell::OrgFolderError& error) {
        throw ArchiveRefusal(error.what());
    }
}

// Refuses a key the tree no longer holds (another user's update gave the organisation a new key, or
// removed it); asked again once the folder is held, so that nothing of a stale key is held or moved.
void refuseStaleKey(const ReceiveSetup& setup, std::string_view key) {
    db::Container system(setup.systemDb, db::OpenMode::ReadOnly);
    if (!treeHolds(system, key))
        throw ArchiveRefusal(
            "Организации нет в дереве: её данные изменил или удалил другой пользователь.\n"
            "Ничего не изменено. Закройте окно, откройте его снова и выберите организацию ещё раз.");
}

// The databases of the organisation's folder, held once its key and folder are asked again inside the
// hold, so that nothing another user moved meanwhile is held or changed.
std::unique_ptr<maintenance::HeldDatabases> heldChecked(const ReceiveSetup& setup, std::string_view key,
                                                        const stdfs::path& folder, std::string_view doing) {
    // The hold comes first and the questions after it: an answer obtained before the hold could be
    // outdated by the time it is granted. If either check throws, the unique_ptr releases the
    // databases.
    auto databases = held(folder, doing);
    refuseStaleKey(setup, key);
    if (folderNow(setup, key) != folder)
        throw ArchiveRefusal("Каталог организации изменил другой пользователь.\nНичего не изменено.");
    return databases;
}

// Why the folder of `key` is not its own; nullopt when it is.
std::optional<std::string> sharedFolderReason(const ReceiveSetup& setup, std::string_view key) {
    // Called for its refusal alone, the path is dropped: an unsafe folder name stops here before
    // the owners of the folders are worked out.
    folderNow(setup, key);
    db::Container system(setup.systemDb, db::OpenMode::ReadOnly);
    return shell::sharedFolderText(system, shell::FolderOwners(system, setup.mainFolder, thisOrgOf(system)),
                                   key);
}

// An archive without a branch database leaves the receiver's own in the folder built.
void keepBranchDatabase(const stdfs::path& folder, const stdfs::path& fresh) {
    const auto own = shell::branchDatabaseOf(folder);
    // A branch database in the archive wins over the receiver's own. With none on either side
    // there is nothing to do.
    if (stdfs::exists(shell::branchDatabaseOf(fresh)) || !stdfs::exists(own)) return;
    // The whole folder around the branch database is copied, not just the database file.
    checkedCopy(own.parent_path(), shell::branchDatabaseOf(fresh).parent_path(), "отраслевой базы");
}

// Refuses an update whose archive lacks organisations of the subtree it replaces, naming them. An
// organisation is in the archive by its key or, sent from an installation of its own, by its code among
// the archive's organisations below its root: the root is the one updated, and a department without a
// code of its own carries the root's.
void refuseLostOrganisations(const ReceiveSetup& setup, const Subordinate& chosen, const Trial& trial) {
    // Holds keys as they are and codes with the prefix "code:", so that a code can't be mistaken
    // for a key of the same text.
    std::set<std::string> received;
    {
        db::Container from(shell::systemDatabaseOf(trial.folder), db::OpenMode::ReadOnly);
        if (!from.hasTable("hierarchy") || !from.hasTable("org")) return;
        std::string root;
        for (const auto& row : shell::readHierarchy(from)) {
            received.insert(trimmedText(row.p_child));
            // The root is the row with a blank parent; its key is needed below to leave its code
            // out.
            if (text::trimBlanks(row.p_parent).empty()) root = trimmedText(row.p_child);
        }
        // With the root's code in the set, a missing department that carries the same code would
        // pass as present. Example: root and department D both have code 100 and the archive lacks
        // D; 100 is not inserted for the root, so D is reported as lost. Blank codes are skipped,
        // so an organisation without a code can match by key only.
        for (const auto& row : db::Table::stored(from, "org").fetch())
            if (!trimmed(row["codtown"]).empty() && trimmed(row["pkey"]) != root)
                received.insert("code:" + trimmed(row["codtown"]));
    }
    db::Container system(setup.systemDb, db::OpenMode::ReadOnly);
    const auto org = db::Table::stored(system, "org");
    std::vector<std::string> lost;
    // Walks the subtree as the installation has it now. Each organisation must be found by key, or
    // else by the code of its org row; what remains would vanish when removeSubtree runs.
    for (const auto& row : shell::get_sel_org_cursor(shell::readHierarchy(system), chosen.key)) {
        const std::string key = trimmedText(row.p_child);
        if (received.contains(key)) continue;
        const auto rows = org.fetch({.where = "trim(pkey) = :k", .params = {{"k", key}}});
        if (!rows.empty() && received.contains("code:" + trimmed(rows.front()["codtown"]))) continue;
        // An organisation with a hierarchy row but no org row has no name to show, so its key
        // stands in the message.
        lost.push_back(fmt::format("«{}»", rows.empty() ? key : trimmed(rows.front()["napos"])));
    }
    if (lost.empty()) return;
    throw ArchiveRefusal(fmt::format(
        "Невозможно обновить данные: в архиве нет подчинённых организаций, которые сейчас входят в "
        "обновляемую: {}.\nПри обновлении они были бы удалены. Получите архив всей структуры организации.",
        fmt::join(lost, ", ")));
}

}  // namespace

// Fields are padded with zeros to a fixed width: 5 March 2026, 7:08:09 gives 05_03_2026_07_08_09.
// There are no colons or spaces, so the text can serve as a folder name.
std::string stampOf(const shell::LocalTime& time) {
    return fmt::format("{:02}_{:02}_{:04}_{:02}_{:02}_{:02}", time.date.day, time.date.month, time.date.year,
                       time.hour, time.minute, time.second);
}

std::vector<Subordinate> subordinatesOf(const ReceiveSetup& setup, bool ordered) {
    db::Container system(setup.systemDb, db::OpenMode::ReadOnly);
    const std::string thisOrg = thisOrgOf(system);
    auto org = db::Table::stored(system, "org");
    std::vector<std::pair<std::int64_t, Subordinate>> rows;
    for (const auto& link : shell::readHierarchy(system)) {
        if (text::trimBlanks(link.p_parent) != text::trimBlanks(setup.currentOrg)) continue;
        // The key is stored trimmed, and the lookups by it therefore compare with trim(pkey).
        Subordinate sub{std::string(text::trimBlanks(link.p_child)), {}, {}, {}};
        std::int64_t order = 0;
        // A link without an org row still gives a list entry, with an empty name and code and
        // order 0.
        for (const auto& row : org.fetch({.where = "trim(pkey) = :k", .params = {{"k", sub.key}}})) {
            sub.name = trimmed(row["napos"]);
            sub.okpo = trimmed(row["codtown"]);
            if (row.layout().find("iord")) order = row["iord"].decimal().mantissa();
        }
        // In the ordered list the name carries its number in front, e.g. "3 Name", so it is a
        // display text there and not the plain napos.
        if (ordered) sub.name = fmt::format("{} {}", order, sub.name);
        try {
            sub.folder = shell::get_db_path(system, setup.mainFolder, thisOrg, sub.key);
        } catch (const shell::OrgFolderError&) {
            // Listed without a folder: each action on it names the unsafe folder name.
        }
        rows.emplace_back(order, std::move(sub));
    }
    // The sort is stable, so subordinates with equal order, including those left at 0, keep the
    // sequence of the hierarchy rows.
    if (ordered)
        std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Subordinate> out;
    for (auto& [order, sub] : rows) out.push_back(std::move(sub));
    return out;
}

std::vector<stdfs::path> protocolsWithErrors(const stdfs::path& archiveFolder) {
    auto files = protocolsIn(archiveFolder / kErrorsFolder);
    std::erase_if(files, [](const stdfs::path& file) { return !reportsErrors(file); });
    return files;
}

Trial unpackForTrial(const ReceiveSetup& setup, const stdfs::path& archiveFolder) {
    return wordingFileErrors("Розпакування архіву", [&] {
        const auto archive = receivedArchive(archiveFolder);
        if (!archive) throw ArchiveRefusal("Операция прервана!\nПроверте путь, имя директории или файла!");
        // The Trial shares ownership of this object, so the unpacked folder lasts as long as some
        // copy of the Trial does. Whoever passes on the path alone must keep the Trial too.
        auto hold = std::make_shared<const TrialFolder>(setup.startFolder);
        Trial trial{hold->folder(), {}, {}, hold};
        extractInto(*archive, trial.folder, receiveBounds(setup.unpackMegabytes));
        const auto systemDb = shell::systemDatabaseOf(trial.folder);
        // The system database is required before anything is read from it; the code and the graft
        // both come from there.
        if (!stdfs::is_regular_file(systemDb)) {
            clearTrial(trial.folder);
            throw ArchiveRefusal("Невозможно принять архив! Возможно он поврежден!");
        }
        // An empty text means no problem was found. On a refusal the unpacked files are cleared
        // but the 1.txt reports stay.
        if (const auto problem = validateDatabases(trial.folder); !problem.empty()) {
            clearTrial(trial.folder);
            throw ArchiveRefusal(
                fmt::format("Отримання неможливе: {} в архіві {}.\nНічого не змінено. Попросіть організацію "
                            "надіслати архів ще раз.",
                            problem, archive->string()));
        }
        // Done in the trial folder, before updateOrganisation or takeNewOrganisation copies it, so
        // the installation receives the databases with these triggers and views already gone.
        if (const auto dropped = dropStoredCode(trial.folder); !dropped.empty() && setup.notice)
            setup.notice(
                fmt::format("З отриманих баз видалено тригери та подання, яких програма не оголошує:\n{}",
                            fmt::join(dropped, "\n")));
        trial.receivedCode = codeOfFirstOrg(systemDb);
        db::Container system(setup.systemDb, db::OpenMode::ReadOnly);
        // Collects the installation's organisations with the received code; none, one or several
        // are all possible, and the choice is left to the caller.
        for (const auto& row : db::Table::stored(system, "org").fetch())
            if (trimmed(row["codtown"]) == trial.receivedCode)
                trial.sameCode.push_back({trimmed(row["pkey"]), trimmed(row["napos"]), trial.receivedCode});
        return trial;
    });
}

std::string updateOrganisation(const ReceiveSetup& setup, const Subordinate& chosen, const Trial& trial) {
    return wordingFileErrors("Оновлення даних організації", [&] {
        // The cheapest check comes first: a wrong archive is refused before recovery, holds or
        // backup begin.
        if (trial.receivedCode != chosen.okpo)
            throw ArchiveRefusal("Невозможно обновить данные другой организации! Коды ОКПО не совпадают!");
        // Recovery can change tree rows and folders, so the key and the folder are looked up after
        // it.
        finishFirst(setup);
        refuseStaleKey(setup, chosen.key);
        if (const auto shared = sharedFolderReason(setup, chosen.key))
            throw ArchiveRefusal(*shared +
                                 "\nОбновить её данные из архива невозможно: обновите организацию, "
                                 "которой принадлежит каталог.");
        // Runs before the hold and the backup, so an incomplete archive costs neither.
        refuseLostOrganisations(setup, chosen, trial);
        const stdfs::path folder = folderNow(setup, chosen.key);
        if (!stdfs::is_directory(folder))
            throw ArchiveRefusal(
                "Не найден каталог обновляемой БД. Возможно данные были утеряны!\nПроверьте наличие "
                "данных и повторите попытку.");
        // Kept to the end of the lambda, so the hold on the old databases spans the backup, the
        // swap, the rows and the clean-up.
        const auto databases = heldChecked(setup, chosen.key, folder, "обновляемой");
        // The last step before changes begin; if it throws, the folder and the rows are as they
        // were.
        backUp(*databases, folder, setup.programFolder / "db_updated", setup);
        tell(setup, "backup");
        const stdfs::path fresh = maintenance::besideFolder(folder);
        maintenance::removeFolder(fresh);
        ReceiveMarker marker(setup.programFolder, {.step = ReceiveStep::Update,
                                                   .systemDb = setup.systemDb,
                                                   .folder = folder,
                                                   .beside = fresh,
                                                   .key = chosen.key});
        std::string key;
        // Tells the catch block which of the two folders lies under which name.
        bool swapped = false;
        try {
            checkedCopy(trial.folder, fresh, "полученной базы");
            // Follows checkedCopy because a file added earlier would make the two listings differ.
            // The same goes for the mark below.
            keepBranchDatabase(folder, fresh);
            // The mark travels with the received folder through the swap, so `folder` contains it
            // from the exchange until the rows have committed. The temporary stream is closed at
            // the end of the statement, before the databases are held.
            if (!std::ofstream(fresh / kReceivedMark).good()) refuseCopy("полученной базы");
            // No one writes into the received folder before its rows commit: it might go back out.
            const auto incoming = held(fresh, "обновляемой");
            // From here on `folder` is the received content and `fresh` is the old one.
            maintenance::exchangeFolders(folder, fresh);
            swapped = true;
            tell(setup, "swap");
            db::Container system(setup.systemDb);
            key = writingRows([&] {
                db::Transaction transaction(system);
                // Old rows go and new ones come in one transaction, so a failed graft doesn't
                // leave the organisation without rows.
                removeSubtree(system, chosen.key);
                // Reads from the trial folder and not from `fresh`, which after the swap contains
                // the old databases. The folder name in the tree stays as it was, while the key is
                // new.
                std::string grafted = graftFolder(system, setup, trial.folder, folder.filename().string());
                tell(setup, "rows");
                transaction.commit();
                return grafted;
            });
        } catch (...) {
            // Must come before the removal: after the swap `fresh` is the organisation's old
            // folder, and removing it first would destroy the data being restored.
            if (swapped) maintenance::exchangeFolders(folder, fresh);
            maintenance::removeFolder(fresh);
            marker.done();
            throw;
        }
        stdfs::remove(folder / kReceivedMark);
        // Removes the old folder, now under the beside name. Its backup in db_updated remains.
        maintenance::removeFolder(fresh);
        marker.done();
        return key;
    });
}

std::string takeNewOrganisation(const ReceiveSetup& setup, std::string_view folderName, const Trial& trial) {
    return wordingFileErrors("Приймання нової організації", [&] {
        finishFirst(setup);
        // The name is checked after finishFirst, because recovery may have changed which folders
        // exist. The received databases go in as they are, without the template's modification.
        return addFolder(setup, trial.folder, newFolderOf(setup, folderName), false);
    });
}

std::string newFromTemplate(const ReceiveSetup& setup, std::string_view folderName) {
    const stdfs::path templ = setup.programFolder / "db_template";
    // Both databases must be there, since a template with just one of them would satisfy
    // holdsDatabases.
    if (!holdsDatabases(templ) || !stdfs::exists(shell::reportDatabaseOf(templ)) ||
        !stdfs::exists(shell::systemDatabaseOf(templ)))
        throw ArchiveRefusal("Не найден шаблон БД!\nДля восстановления шаблона обратитесь к разработчикам.");
    finishFirst(setup);
    return addFolder(setup, templ, newFolderOf(setup, folderName), true);
}

// Lets a caller ask beforehand what the actions decide by: a reason makes updateOrganisation
// refuse and makes deleteOrganisation take away the rows alone.
std::optional<std::string> sharedFolderOf(const ReceiveSetup& setup, const Subordinate& chosen) {
    return sharedFolderReason(setup, chosen.key);
}

void deleteOrganisation(const ReceiveSetup& setup, const Subordinate& chosen) {
    return wordingFileErrors("Видалення організації", [&] {
        if (chosen.key.empty()) throw ArchiveRefusal("Не вибрано організацію для видалення.");
        finishFirst(setup);
        refuseStaleKey(setup, chosen.key);
        const stdfs::path folder = folderNow(setup, chosen.key);
        // Opens the system database for this one call and closes it on return, so it is closed
        // again before the folder is renamed and removed.
        const auto removeRows = [&] {
            db::Container system(setup.systemDb);
            writingRows([&] { removeSubtree(system, chosen.key); });
        };
        // Another organisation's folder, or none left: only the rows go.
        if (sharedFolderReason(setup, chosen.key) || !stdfs::exists(folder)) {
            // No backup, hold or marker is needed here, as no folder changes.
            removeRows();
            return;
        }
        const auto databases = heldChecked(setup, chosen.key, folder, "удаляемой");
        backUp(*databases, folder, setup.programFolder / "db_deleted", setup);
        tell(setup, "backup");
        // Lies beside the folder under a longer name, e.g. north becomes north.pelt-deleted, so
        // the later rename stays within one parent directory.
        const stdfs::path gone = folder.string() + ".pelt-deleted";
        // Set after the backup: a kill during the backup has changed neither rows nor folder and
        // leaves nothing to finish.
        ReceiveMarker marker(setup.programFolder, {.step = ReceiveStep::Delete,
                                                   .systemDb = setup.systemDb,
                                                   .folder = folder,
                                                   .beside = gone,
                                                   .key = chosen.key});
        try {
            removeRows();
        } catch (...) {
            // The folder hasn't been moved yet, so after a failed row removal there is nothing to
            // put back and closing the marker is enough.
            marker.done();
            throw;
        }
        tell(setup, "rows");
        // A folder left under this name by an earlier deletion would block the rename.
        maintenance::removeFolder(gone);
        // The rename takes the folder out of its place in one step before the slower removal, so a
        // removal cut short leaves its remains under the other name and not under the
        // organisation's.
        stdfs::rename(folder, gone);
        maintenance::removeFolder(gone);
        marker.done();
    });
}

}  // namespace pelt::exchange::archive
