/*
 * Finds the executable's folder through /proc/self/exe, or gives the current folder when that link
 * cannot be read.
 */
#include "platform/fs/program_folder.h"

namespace pelt::fs {

std::filesystem::path programFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path();
    return exe.parent_path();
}

}  // namespace pelt::fs
