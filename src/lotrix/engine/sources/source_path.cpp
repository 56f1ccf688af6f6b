/*
 * Resolves a path name by name, from the root down, looking through a folder's entries only where
 * the exact name is missing.
 */
#include "lotrix/engine/sources/source_path.h"

#include "platform/text/case_fold.h"

namespace lotrix {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path> matchInFolder(const fs::path& folder, const fs::path& name) {
    std::error_code ec;
    fs::path candidate = folder / name;
    if (fs::exists(candidate, ec)) return candidate;
    const std::string wanted = name.string();
    // An empty folder is the start of a relative path and is listed as "."; the result is still
    // built from the empty one, so it stays relative. A folder that cannot be listed gives no
    // entries.
    for (const auto& entry : fs::directory_iterator(folder.empty() ? fs::path(".") : folder, ec)) {
        if (pelt::text::equalsIgnoreCase(entry.path().filename().string(), wanted))
            return folder / entry.path().filename();
    }
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> findSourceFile(const fs::path& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) return path;
    fs::path found = path.root_path();
    for (const fs::path& name : path.relative_path()) {
        if (name == "." || name == "..") {
            found /= name;
            continue;
        }
        const auto next = matchInFolder(found, name);
        if (!next) return std::nullopt;
        found = *next;
    }
    // Dot names were added without a check, so the whole path is tested.
    return fs::exists(found, ec) ? std::optional(found) : std::nullopt;
}

}  // namespace lotrix
