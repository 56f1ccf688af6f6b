#pragma once
// The outside tables an import reads in place (the accounting product's, the treasury client's), found
// through keys of vuz.ini: every path is tested for presence, then every file for access, and the first
// failure stops the import.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pelt::framework::imports {

struct SourceFile {
    std::string key;           // vuz.ini key
    std::string presenceName;  // file name in the "not found" message
    std::string accessName;    // file name in the "no access" message
    bool capitalHint = false;  // the "not found" message's second line begins "Проверьте"
};

// A warning that ends an import.
struct ImportStop {
    std::string title;
    std::string text;
};

// The file at `path`, or the one of its folder whose name differs only in letter case; `path` itself
// when neither exists.
std::filesystem::path withStoredCase(const std::filesystem::path& path);

// The path that vuz.ini names for the key (found as GetAppConf finds it), with "/" for "\" and the file
// name's letter case as the folder holds it; empty when no line holds the key.
std::filesystem::path configuredPath(const std::filesystem::path& vuzIni, std::string_view key);

// The configured paths in the order of `files`, or the first failure; on success the tables are read with
// the code page this vuz.ini names for unmarked ones (useUnmarkedPageOf).
std::variant<std::vector<std::filesystem::path>, ImportStop> checkSourceFiles(
    std::span<const SourceFile> files, const std::filesystem::path& vuzIni);

}  // namespace pelt::framework::imports
