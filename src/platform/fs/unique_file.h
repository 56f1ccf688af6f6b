#pragma once
// Files made under a name that nobody can have prepared: created exclusively (never an existing file
// or a link planted under the name), the name made of random letters and digits.
#include <filesystem>
#include <string_view>

namespace pelt::fs {

// The user's temporary folder: TMPDIR when it is set, else the system's.
std::filesystem::path userTempFolder();

// A new empty file `stem` + six random characters + `extension` in the user's temporary folder, which
// only its owner may read and write. Throws std::system_error naming the folder when it cannot be made.
std::filesystem::path createTempFile(std::string_view stem, std::string_view extension);

// A new empty file beside `target`, for writing the target's new content in full before it is renamed
// over it; it gets the permissions a new file of the folder gets. Throws as createTempFile does.
std::filesystem::path createFileBeside(const std::filesystem::path& target);

}  // namespace pelt::fs
