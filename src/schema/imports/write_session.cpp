#include "schema/imports/write_session.h"

#include <algorithm>
#include <cctype>

namespace pelt::schema::imports {

namespace stdfs = std::filesystem;

namespace {

WriteSession* active = nullptr;

std::string fileKey(const stdfs::path& file) {
    std::error_code ec;
    const auto canonical = stdfs::weakly_canonical(file, ec);
    return (ec ? file.lexically_normal() : canonical).string();
}

// The table name and its folder of a path written folder + table + ".dbf".
std::pair<stdfs::path, std::string> splitTablePath(stdfs::path tablePath) {
    std::string extension = tablePath.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (extension == ".dbf") tablePath.replace_extension();
    return {tablePath.parent_path().empty() ? stdfs::path(".") : tablePath.parent_path(),
            tablePath.filename().string()};
}

}  // namespace

WriteSession::WriteSession() {
    if (active) {
        outer_ = active;
    } else {
        active = this;
    }
}

WriteSession::~WriteSession() {
    if (!outer_) active = nullptr;
}

WriteSession* WriteSession::current() { return active; }

void WriteSession::commit() {
    if (outer_) return;
    for (auto& file : files_) file.transaction->commit();
    files_.clear();
    readers_.clear();
}

WriteSession::File WriteSession::entry(const stdfs::path& file, db::OpenMode mode) {
    return {.key = fileKey(file),
            .folderKey = fileKey(file.parent_path()),
            .path = file,
            .container = std::make_unique<db::Container>(file, mode)};
}

WriteSession::File* WriteSession::find(std::vector<File>& files, const stdfs::path& file) {
    const auto key = fileKey(file);
    const auto found = std::find_if(files.begin(), files.end(), [&](const File& f) { return f.key == key; });
    return found == files.end() ? nullptr : &*found;
}

db::Container& WriteSession::connection(const stdfs::path& file, db::OpenMode mode) {
    if (outer_) return outer_->connection(file, mode);
    if (auto* container = taken(file)) return *container;
    File opened = entry(file, mode);
    opened.transaction = std::make_unique<db::Transaction>(*opened.container);
    files_.push_back(std::move(opened));
    return *files_.back().container;
}

db::Container* WriteSession::taken(const stdfs::path& file) {
    auto* found = find(owner().files_, file);
    return found ? found->container.get() : nullptr;
}

db::Container& WriteSession::reader(const stdfs::path& file) {
    auto& readers = owner().readers_;
    if (auto* found = find(readers, file)) return *found->container;
    readers.push_back(entry(file, db::OpenMode::ReadOnly));
    return *readers.back().container;
}

std::optional<db::TableLocation> WriteSession::locate(const stdfs::path& tablePath) {
    const auto [folder, table] = splitTablePath(tablePath);
    if (table.empty()) return std::nullopt;
    const auto folderKey = fileKey(folder);
    for (const auto* files : {&owner().files_, &owner().readers_}) {
        for (const auto& file : *files) {
            if (file.folderKey == folderKey && file.container->hasTable(table))
                return db::TableLocation{file.path, table};
        }
    }
    return std::nullopt;
}

SessionContainer::SessionContainer(const stdfs::path& file, db::OpenMode mode) {
    if (auto* session = WriteSession::current()) {
        if (mode != db::OpenMode::ReadOnly) {
            use_ = &session->connection(file, mode);
        } else if (!(use_ = session->taken(file))) {
            use_ = &session->reader(file);
        }
        return;
    }
    own_ = std::make_unique<db::Container>(file, mode);
    use_ = own_.get();
}

std::optional<db::TableLocation> locateTableFile(const stdfs::path& tablePath) {
    if (auto* session = WriteSession::current()) {
        if (auto location = session->locate(tablePath)) return location;
    }
    return db::locateTable(tablePath);
}

}  // namespace pelt::schema::imports
