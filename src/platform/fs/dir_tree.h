#pragma once
// Copying and removing whole folder trees ("\" and "/" both accepted in the paths).
#include <string_view>

namespace pelt::fs {

// Copies everything inside `source`, subfolders included, into the existing folder `target`, replacing
// files of the same name; symbolic links are copied as links. 0 on success, 1 when the source or the
// target is not a folder, the target lies inside the source, or any copy failed (what was copied stays).
int DoCopyDirTree(std::string_view source, std::string_view target);

// Removes the folder with all its content. 0 when it is gone (also when it never existed), 1 when the
// path names something other than a folder, a file-system root, or the removal failed.
int DoDelDirTree(std::string_view folder);

}  // namespace pelt::fs
