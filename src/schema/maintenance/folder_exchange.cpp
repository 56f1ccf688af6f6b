#include "schema/maintenance/folder_exchange.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "schema/maintenance/maintenance_error.h"

namespace pelt::schema::maintenance {

namespace stdfs = std::filesystem;

stdfs::path plainFolder(const stdfs::path& folder) {
    stdfs::path plain = folder.lexically_normal();
    return plain.has_filename() ? plain : plain.parent_path();
}

stdfs::path besideFolder(const stdfs::path& folder) {
    const stdfs::path plain = plainFolder(folder);
    return plain.parent_path() / (plain.filename().string() + ".pelt-new");
}

stdfs::path freshFolder(const stdfs::path& named) {
    std::error_code ec;
    stdfs::create_directories(named.parent_path(), ec);
    stdfs::path folder = named;
    for (int n = 2; !stdfs::create_directory(folder, ec); ++n) {
        if (ec)
            throw MaintenanceError(
                fmt::format("Не вдалося створити папку {}: {}", folder.string(), ec.message()));
        folder = named.string() + "_" + std::to_string(n);
    }
    return folder;
}

void exchangeFolders(const stdfs::path& first, const stdfs::path& second) {
    if (renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0) return;
    throw MaintenanceError(fmt::format("Не вдалося поміняти місцями папки {} і {}: {}", first.string(),
                                       second.string(), std::strerror(errno)));
}

void removeFolder(const stdfs::path& folder) {
    std::error_code ec;
    stdfs::remove_all(folder, ec);
    if (ec || stdfs::exists(folder, ec))
        throw MaintenanceError(
            fmt::format("Не вдалося видалити папку {}: {}", folder.string(), ec.message()));
}

}  // namespace pelt::schema::maintenance
