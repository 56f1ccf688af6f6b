#pragma once
// The access test the callers run before they open, copy, archive or remove a file or a folder.
#include <string_view>

namespace pelt::fs {

inline constexpr int kAccessFile = 0;
inline constexpr int kAccessFolder = 1;

// 0 when the path exists and can be used now, 1 otherwise ("\" and "/" both accepted).
// kind kAccessFile:
//  - a container file (".db") is usable when it can take a write lock now;
//  - a table written as folder + table(.dbf) that is no file but a table of a container in that folder is
//    usable when no window of this program holds it exclusively and its container can take a write lock;
//  - any other file is usable when it is a regular file that opens for reading and no one holds an
//    exclusive lock on it: an fcntl write lock of another process or an flock exclusive lock.
// kind kAccessFolder: an existing folder that can be listed and written.
// Any other kind gives 1.
int CheckAccessToFile(std::string_view path, int kind);

}  // namespace pelt::fs
