#include "exchange/archive/receive_marker.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "exchange/archive/graft.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/text/trim.h"
#include "schema/maintenance/folder_exchange.h"
#include "shell/core/org_tree.h"

namespace pelt::exchange::archive {

namespace stdfs = std::filesystem;

namespace {

constexpr const char* kMarkerFolder = "db_receiving";
constexpr std::string_view kMarkerTail = ".txt";
constexpr const char* kSteps[] = {"update", "delete", "take"};

std::string trimmed(std::string_view text) { return std::string(text::trimBlanks(text)); }

std::string textOf(const PendingReceive& pending) {
    return fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n", kSteps[static_cast<int>(pending.step)],
                       pending.folder.string(), pending.beside.string(), pending.key, pending.parent,
                       pending.name);
}

std::optional<PendingReceive> parse(const stdfs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.size() != 6) return std::nullopt;
    PendingReceive pending{
        .folder = lines[1], .beside = lines[2], .key = lines[3], .parent = lines[4], .name = lines[5]};
    for (int i = 0; i < 3; ++i)
        if (lines[0] == kSteps[i]) {
            pending.step = static_cast<ReceiveStep>(i);
            return pending;
        }
    return std::nullopt;
}

void writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const auto written = ::write(fd, text.data(), text.size());
        if (written <= 0) throw std::system_error(errno, std::generic_category());
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

bool inTree(db::Container& system, std::string_view key) {
    for (const auto& row : shell::readHierarchy(system))
        if (text::trimBlanks(row.p_child) == text::trimBlanks(key)) return true;
    return false;
}

// The parent has a child whose folder setting is `name`.
bool hasChildNamed(db::Container& system, const std::string& parent, const std::string& name) {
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

void finish(db::Container& system, const PendingReceive& pending) {
    using schema::maintenance::exchangeFolders;
    using schema::maintenance::removeFolder;
    switch (pending.step) {
        case ReceiveStep::Update: {
            const bool committed = !inTree(system, pending.key);
            if (!committed && stdfs::exists(pending.folder / kReceivedMark))
                exchangeFolders(pending.folder, pending.beside);
            if (committed) stdfs::remove(pending.folder / kReceivedMark);
            removeFolder(pending.beside);
            break;
        }
        case ReceiveStep::Delete:
            if (!inTree(system, pending.key)) {
                removeFolder(pending.beside);
                removeFolder(pending.folder);
            }
            break;
        case ReceiveStep::Take:
            if (stdfs::exists(pending.beside) && hasChildNamed(system, pending.parent, pending.name)) {
                std::error_code ignored;
                stdfs::remove(pending.folder, ignored);  // an empty folder of that name
                stdfs::rename(pending.beside, pending.folder);
            }
            removeFolder(pending.beside);
            break;
    }
}

}  // namespace

ReceiveMarker::ReceiveMarker(const stdfs::path& programFolder, const PendingReceive& pending) {
    static std::atomic<unsigned> counter{0};
    const stdfs::path folder = programFolder / kMarkerFolder;
    std::error_code ec;
    stdfs::create_directories(folder, ec);
    const std::string name = fmt::format("{}_{}", ::getpid(), counter++);
    const stdfs::path staged = folder / (name + ".tmp");
    file_ = folder / (name + std::string(kMarkerTail));
    fd_ = ::open(staged.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    try {
        if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0) throw std::system_error(errno, std::generic_category());
        writeAll(fd_, textOf(pending));
        if (::fsync(fd_) != 0) throw std::system_error(errno, std::generic_category());
        stdfs::rename(staged, file_);
    } catch (const std::exception& error) {
        if (fd_ >= 0) ::close(fd_);
        stdfs::remove(staged, ec);
        throw ArchiveRefusal(
            fmt::format("Невозможно записать отметку операции в {}: {}", folder.string(), error.what()));
    }
}

ReceiveMarker::~ReceiveMarker() {
    if (fd_ >= 0) ::close(fd_);
}

void ReceiveMarker::done() {
    std::error_code ignored;
    stdfs::remove(file_, ignored);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void finishInterruptedReceives(const stdfs::path& systemDb, const stdfs::path& programFolder) {
    const stdfs::path folder = programFolder / kMarkerFolder;
    std::error_code ec;
    if (!stdfs::is_directory(folder, ec)) return;
    std::vector<stdfs::path> files;
    for (const auto& entry : stdfs::directory_iterator(folder, ec)) files.push_back(entry.path());
    std::optional<db::Container> system;
    for (const auto& file : files) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        // A file another program holds is an operation that still runs.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        try {
            if (file.extension() == kMarkerTail) {
                if (const auto pending = parse(file)) {
                    // Writable: the first read rolls back what a killed writer left half done.
                    if (!system) system.emplace(systemDb);
                    finish(*system, *pending);
                }
            }
            stdfs::remove(file, ec);
        } catch (...) {
            ::close(fd);
            throw;
        }
        ::close(fd);
    }
}

}  // namespace pelt::exchange::archive
