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
