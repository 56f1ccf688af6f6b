/*
 * Keeps a file on disk for each receive or delete in progress, so that an operation cut short can
 * be completed or undone at a later start. ReceiveMarker writes the file and holds its lock while
 * the operation runs; done() removes it. finishInterruptedReceives takes up markers whose lock is
 * free and lets finish() compare the organisation tree with the folders to see how far the
 * operation came. Folders that still hold data are moved aside through Kept, not deleted. Until a
 * marker is dealt with, unfinishedReceiveOf reports its folders as not to be opened.
 */
#include "exchange/archive/receive_marker.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "exchange/archive/graft.h"
#include "exchange/archive/tree_key.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/text/trim.h"
#include "schema/maintenance/folder_exchange.h"
#include "schema/maintenance/held_databases.h"
#include "shell/core/org_folders.h"
#include "shell/core/org_tree.h"

namespace pelt::exchange::archive {

namespace stdfs = std::filesystem;

namespace {

constexpr const char* kMarkerFolder = "db_receiving";
constexpr std::string_view kMarkerTail = ".txt";
// Indexed by the ReceiveStep value when written and cast back when read, so the order must match
// the enum. The words also stand in marker files on disk: renaming one makes existing markers
// unreadable.
constexpr const char* kSteps[] = {"update", "delete", "take"};

std::string trimmed(std::string_view text) { return std::string(text::trimBlanks(text)); }

// One value per line in the order parse() expects; an empty value still takes its own line, which
// keeps the count at seven.
std::string textOf(const PendingReceive& pending) {
    return fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n{}\n", kSteps[static_cast<int>(pending.step)],
                       pending.systemDb.string(), pending.folder.string(), pending.beside.string(),
                       pending.key, pending.parent, pending.name);
}

// Gives nothing for a file that cannot be read, has other than seven lines or starts with an
// unknown step.
std::optional<PendingReceive> parse(const stdfs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    // Reads up to eight lines, one more than a valid marker has, so that a longer file is noticed
    // instead of being cut to seven.
    for (std::string line; lines.size() <= 7 && std::getline(in, line);) lines.push_back(line);
    if (lines.size() != 7) return std::nullopt;
    PendingReceive pending{.systemDb = lines[1],
                           .folder = lines[2],
                           .beside = lines[3],
                           .key = lines[4],
                           .parent = lines[5],
                           .name = lines[6]};
    for (int i = 0; i < 3; ++i)
        if (lines[0] == kSteps[i]) {
            pending.step = static_cast<ReceiveStep>(i);
            return pending;
        }
    return std::nullopt;
}

// Resolves symbolic links as far as the path exists. When that fails, the path is tidied as text,
// so comparing two paths does not depend on both being reachable.
stdfs::path resolved(const stdfs::path& path) {
    std::error_code ec;
    const auto real = stdfs::weakly_canonical(path, ec);
    return ec ? path.lexically_normal() : real;
}

// `inner` lies below `outer` (or is it).
bool within(const stdfs::path& outer, const stdfs::path& inner) {
    // For outer /d/a, the path /d/a/x gives "x" and /d/a gives ".", both within; /d/ab gives
    // "../ab" and is not. Comparing whole path parts is what keeps /d/ab out.
    const auto relative = resolved(inner).lexically_relative(resolved(outer));
    return !relative.empty() && *relative.begin() != "..";
}

// Both folders of the marker lie in the data folder as an organisation's folder may, not at its top nor in
// a database folder, side by side as the receive makes them.
bool insideData(const PendingReceive& pending, const stdfs::path& dataFolder) {
    // With data folder /d, the pair /d/a/b and /d/a/b.pelt-1 passes; /d itself, or a second folder
    // under another parent, does not. finish() moves these folders, so the marker's text is not
    // enough on its own.
    const auto folder = resolved(pending.folder), beside = resolved(pending.beside);
    if (!folder.has_filename() || folder == resolved(dataFolder) || !within(dataFolder, folder)) return false;
    // An organisation's folder: no database folder on its way.
    for (const auto& part : folder.lexically_relative(resolved(dataFolder)))
        if (!shell::isSafeFolderName(part.string())) return false;
    return beside.parent_path() == folder.parent_path() &&
           beside.filename().string().starts_with(folder.filename().string() + ".pelt-");
}

// write() may take fewer bytes than asked, so the rest is offered again. A result of zero is
// treated as a failure too, which keeps the loop from running forever.
void writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const auto written = ::write(fd, text.data(), text.size());
        if (written <= 0) throw std::system_error(errno, std::generic_category());
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The parent has a child whose folder setting is `name`.
bool hasChildNamed(db::Container& system, const std::string& parent, const std::string& name) {
    // For each child the first folder setting found decides, and further ones are ignored. The
    // name must come trimmed, as only the stored value is trimmed here.
    const auto settings = db::Table::stored(system, "settings").fetch({.where = "c_name = 'U_ORG_DIR'"});
    for (const auto& row : shell::readHierarchy(system)) {
        if (trimmed(row.p_parent) != parent) continue;
        for (const auto& setting : settings)
            if (trimmed(setting["p_child"].text()) == trimmed(row.p_child)) {
                if (trimmed(setting["c_val"].text()) == name) return true;
                break;
            }
    }
    return false;
}

// Some organisation of the tree has `folder` as its own or works inside it.
bool someonesFolder(db::Container& system, const stdfs::path& dataFolder, const stdfs::path& folder) {
    const auto tree = shell::readHierarchy(system);
    std::string thisOrg;
    for (const auto& row : tree)
        if (text::trimBlanks(row.p_parent).empty()) thisOrg = trimmed(row.p_child);
    const shell::OrgFolders folders(system, dataFolder, thisOrg);
    // The try is inside the loop, so an organisation whose folder cannot be worked out is passed
    // over and the others are still compared.
    for (const auto& row : tree) try {
            if (within(folder, folders.folderOf(row.p_child))) return true;
        } catch (const shell::OrgFolderError&) {
        }
    return false;
}

// Where a finish puts what it would remove: db_updated of the program folder, under the marker's name.
class Kept {
public:
    Kept(const stdfs::path& programFolder, std::string marker)
        : folder_(programFolder / "db_updated"), marker_(std::move(marker)) {}

    // Gives where it went; empty when there was nothing to keep.
    stdfs::path keep(const stdfs::path& gone) const {
        using namespace schema::maintenance;
        std::error_code ec;
        // A missing folder is normal here: finish() calls this for folders that an earlier step
        // may already have moved.
        if (!stdfs::exists(gone, ec)) return {};
        const stdfs::path to = freshFolder(folder_ / (marker_ + "_" + gone.filename().string()));
        stdfs::rename(gone, to, ec);
        if (!ec) return to;
        // Another disk: a copy, then the folder goes.
        stdfs::copy(gone, to, stdfs::copy_options::recursive | stdfs::copy_options::copy_symlinks);
        // Reached only if the copy did not throw, so a failed copy leaves the original in place.
        removeFolder(gone);
        return to;
    }

private:
    stdfs::path folder_;
    std::string marker_;
};

// The databases of the marker's folders held until the object goes; ArchiveRefusal while another user
// has one open.
std::vector<std::unique_ptr<schema::maintenance::HeldDatabases>> holdFolders(const PendingReceive& pending) {
    // The caller must keep the result for as long as it moves the folders. A folder that does not
    // exist is skipped, because the operation may have stopped before making it or after moving
    // it. If the second folder is in use, the exception also releases the first.
    std::vector<std::unique_ptr<schema::maintenance::HeldDatabases>> held;
    for (const auto* folder : {&pending.folder, &pending.beside}) try {
            std::error_code ec;
            if (stdfs::is_directory(*folder, ec))
                held.push_back(std::make_unique<schema::maintenance::HeldDatabases>(*folder));
        } catch (const schema::maintenance::DatabaseInUse& error) {
            throw ArchiveRefusal(fmt::format(
                "Перервану операцію з каталогом {} не завершено: база даних відкрита іншим користувачем "
                "({}).\nЗакрийте її в усіх програмах і повторіть дію.",
                folder->string(), error.what()));
        }
    return held;
}

// Some file of `folder` changed after `mark` was written: a user saved into the received folder while its
// update was unfinished.
bool savedAfter(const stdfs::path& folder, const stdfs::path& mark) {
    // The mark's own time is the limit, and only a strictly later file counts. If the mark's time
    // cannot be read the answer is no; an error during the walk ends it with no as well.
    std::error_code ec;
    const auto marked = stdfs::last_write_time(mark, ec);
    if (ec) return false;
    for (auto it = stdfs::recursive_directory_iterator(folder, ec);
         !ec && it != stdfs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code own;
        if (it->is_regular_file(own) && it->path() != mark && it->last_write_time(own) > marked && !own)
            return true;
    }
    return false;
}

// Gives what the user is to be told; empty when nothing.
std::string finish(db::Container& system, const PendingReceive& pending, const stdfs::path& dataFolder,
                   const Kept& kept) {
    using schema::maintenance::exchangeFolders;
    // Held until finish() returns, so that no other user opens the databases while their folders
    // change places.
    const auto held = holdFolders(pending);
    switch (pending.step) {
        case ReceiveStep::Update: {
            // The tree decides: once the old key is gone from it, the update went through and the
            // received folder stays. If the key is still there, the previous folder has to come
            // back, unless data was saved in the meantime.
            const bool committed = !treeHolds(system, pending.key);
            const stdfs::path mark = pending.folder / kReceivedMark;
            if (!committed && stdfs::exists(mark) && savedAfter(pending.folder, mark)) {
                // What was saved stays where it was saved; the folder it replaced is kept aside.
                stdfs::remove(mark);
                // The mark is removed before this, so if the move fails, the next attempt does not
                // exchange the folders and the saved data stays in place.
                const stdfs::path aside = kept.keep(pending.beside);
                return fmt::format(
                    "Оновлення організації в каталозі {} було перервано, а після того в її базах збережено "
                    "дані: каталог лишено з отриманими та збереженими даними, попередній збережено в {}.\n"
                    "Дерево організацій не оновлено: отримайте архів організації ще раз і оновіть її.",
                    pending.folder.string(), aside.string());
            }
            // The mark lies in the received folder, so finding it here means the folders were
            // already exchanged; a second exchange restores the previous one. The mark moves along
            // with it, so a repeated run does not swap them again. Without the mark the previous
            // folder is still in place.
            if (!committed && stdfs::exists(mark)) exchangeFolders(pending.folder, pending.beside);
            if (committed) stdfs::remove(pending.folder / kReceivedMark);
            kept.keep(pending.beside);
            break;
        }
        case ReceiveStep::Delete:
            // If the key is still in the tree, the deletion did not happen and both folders are
            // left alone. Otherwise they are put aside, except a folder that another organisation
            // uses or has its own folder inside.
            if (!treeHolds(system, pending.key)) {
                kept.keep(pending.beside);
                if (!someonesFolder(system, dataFolder, pending.folder)) kept.keep(pending.folder);
            }
            break;
        case ReceiveStep::Take:
            // The tree already has the new child but its folder still waits under the temporary
            // name, so the last rename is made up for. Without the child, the received folder is
            // put aside below.
            if (stdfs::exists(pending.beside) && hasChildNamed(system, pending.parent, pending.name)) {
                std::error_code ignored;
                // remove() does not delete a folder with contents. In that case the rename throws,
                // and the marker stays for another attempt.
                stdfs::remove(pending.folder, ignored);  // an empty folder of that name
                stdfs::rename(pending.beside, pending.folder);
            }
            kept.keep(pending.beside);
            break;
    }
    return {};
}

}  // namespace

// The process id and a counter form the name, such as 4711_0 and then 4711_1, so two operations of
// one process get separate markers.
ReceiveMarker::ReceiveMarker(const stdfs::path& programFolder, const PendingReceive& pending) {
    static std::atomic<unsigned> counter{0};
    const stdfs::path folder = programFolder / kMarkerFolder;
    // A failure to make the folder is not tested here: creating the staged file then fails and is
    // reported as the refusal.
    std::error_code ec;
    stdfs::create_directories(folder, ec);
    const std::string name = fmt::format("{}_{}", ::getpid(), counter++);
    const stdfs::path staged = folder / (name + ".tmp");
    file_ = folder / (name + std::string(kMarkerTail));
    try {
        // Locked under the temporary name and renamed with the lock still held, so the .txt file
        // is at no moment both visible and unheld while the operation runs.
        lock_ = fs::FileLock::take(staged, fs::FileLock::Open::CreateNew);
        if (!lock_) throw std::system_error(errno, std::generic_category());
        writeAll(lock_->descriptor(), textOf(pending));
        // Flushed before the rename, so that after a power failure the final name does not stand
        // for a file whose text never reached the disk.
        if (::fsync(lock_->descriptor()) != 0) throw std::system_error(errno, std::generic_category());
        stdfs::rename(staged, file_);
    } catch (const std::exception& error) {
        // The refusal tells the caller that no marker exists, so the operation must not begin.
        lock_.reset();
        stdfs::remove(staged, ec);
        throw ArchiveRefusal(
            fmt::format("Невозможно записать отметку операции в {}: {}", folder.string(), error.what()));
    }
}

// The file goes before the lock; the other way round, another program could take the finished
// operation for an interrupted one.
void ReceiveMarker::done() {
    std::error_code ignored;
    stdfs::remove(file_, ignored);
    lock_.reset();
}

std::optional<std::string> unfinishedReceiveOf(const stdfs::path& systemDb, const stdfs::path& programFolder,
                                               const stdfs::path& folder) {
    std::error_code ec;
    // If the marker folder is missing, the iterator reports an error, the loop is not entered and
    // nothing is unfinished.
    for (auto it = stdfs::directory_iterator(programFolder / kMarkerFolder, ec);
         !ec && it != stdfs::directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != kMarkerTail) continue;
        const auto pending = parse(it->path());
        if (!pending || resolved(pending->systemDb) != resolved(systemDb)) continue;
        if (!within(pending->folder, folder) && !within(pending->beside, folder)) continue;
        // A marker that is still held belongs to a running operation and is not reported; one left
        // by a process that has ended is.
        if (fs::lockHolderOf(it->path()) != fs::LockHolder::Stale) continue;
        return fmt::format(
            "Отримання чи видалення даних організації в каталозі {} не завершено (базу тримав інший "
            "користувач): організацію не можна відкрити, доки його не завершено, щоб збережене не було "
            "втрачено.\nЗакрийте її бази в усіх програмах і запустіть програму знову.",
            pending->folder.string());
    }
    return std::nullopt;
}

std::vector<std::string> finishInterruptedReceives(const stdfs::path& systemDb, const stdfs::path& programFolder) {
    const stdfs::path folder = programFolder / kMarkerFolder;
    // The system database lies two levels down: /d/sys/s.db gives /d.
    const stdfs::path dataFolder = systemDb.parent_path().parent_path();
    std::vector<std::string> notices;
    std::error_code ec;
    if (!stdfs::is_directory(folder, ec)) return notices;
    // The names are collected first, because files are removed from this folder while the markers
    // are worked through.
    std::vector<stdfs::path> files;
    for (const auto& entry : stdfs::directory_iterator(folder, ec)) files.push_back(entry.path());
    std::optional<db::Container> system;
    for (const auto& file : files) {
        const auto pending = file.extension() == kMarkerTail ? parse(file) : std::nullopt;
        // Another installation's: it finishes its own.
        if (pending && resolved(pending->systemDb) != resolved(systemDb)) continue;
        // A file another program holds is an operation that still runs.
        const auto lock = fs::FileLock::take(file);
        // The lock is kept to the end of this round, so two programs starting together do not
        // finish the same marker.
        if (!lock) continue;
        // A marker naming folders outside the data folder is neither carried out nor removed.
        if (pending && !insideData(*pending, dataFolder)) continue;
        if (pending) {
            // Writable: the first read rolls back what a killed writer left half done.
            if (!system) system.emplace(systemDb);
            if (auto notice =
                    finish(*system, *pending, dataFolder, Kept(programFolder, file.stem().string()));
                !notice.empty())
                notices.push_back(std::move(notice));
        }
        // Reached for a finished marker and for a leftover that cannot be parsed, such as a .tmp
        // file without a holder. If finish() throws, this is not reached and the marker waits for
        // the next start.
        stdfs::remove(file, ec);
    }
    return notices;
}

}  // namespace pelt::exchange::archive
