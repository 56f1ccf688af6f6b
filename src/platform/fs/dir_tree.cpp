/*
 * Copies and removes folder trees, reporting 0 or 1. Both functions turn the text into a path with
 * folderPath() and check it before touching the disk.
 */
#include "platform/fs/dir_tree.h"

#include <filesystem>
#include <system_error>

#include "platform/fs/path_text.h"

namespace pelt::fs {

namespace stdfs = std::filesystem;

int DoCopyDirTree(std::string_view source, std::string_view target) {
    const stdfs::path from = folderPath(source);
    const stdfs::path to = folderPath(target);
    std::error_code ec;
    if (!stdfs::is_directory(from, ec) || !stdfs::is_directory(to, ec) || isInsideFolder(to, from)) return 1;
    stdfs::copy(from, to,
                stdfs::copy_options::recursive | stdfs::copy_options::overwrite_existing |
                    stdfs::copy_options::copy_symlinks,
                ec);
    return ec ? 1 : 0;
}

int DoDelDirTree(std::string_view folder) {
    const stdfs::path p = folderPath(folder);
    std::error_code ec;
    // Does not follow links, so a link to a folder is refused and its target keeps its content.
    const auto status = stdfs::symlink_status(p, ec);
    if (status.type() == stdfs::file_type::not_found) return p.empty() ? 1 : 0;
    if (status.type() != stdfs::file_type::directory) return 1;
    const auto real = stdfs::canonical(p, ec);
    // Resolving first catches roots in disguise: "/tmp/.." becomes "/", whose relative part is
    // empty, and is refused.
    if (ec || real.relative_path().empty()) return 1;
    stdfs::remove_all(p, ec);
    return ec ? 1 : 0;
}

}  // namespace pelt::fs
