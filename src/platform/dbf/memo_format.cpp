/*
 * Derives a memo file's path from its table's path, then looks for it on disk. The exact path is
 * tried first, and only when that fails is the folder scanned for the name in another case.
 */
#include "platform/dbf/memo_format.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace pelt::dbf {
namespace {

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::filesystem::path memoPathFor(const std::filesystem::path& table, MemoFormat format) {
    const std::string ext = table.extension().string();
    // Only lower-case letters count against it: ".DBF" gives ".FPT", while ".Dbf" or no extension
    // gives ".fpt".
    const bool upper =
        !ext.empty() && std::all_of(ext.begin(), ext.end(), [](unsigned char c) { return !std::islower(c); });
    const char* memoExt = format == MemoFormat::Fpt ? (upper ? ".FPT" : ".fpt") : (upper ? ".DBT" : ".dbt");
    std::filesystem::path memo = table;
    return memo.replace_extension(memoExt);
}

std::optional<std::filesystem::path> findMemoFile(const std::filesystem::path& table, MemoFormat format) {
    const std::filesystem::path exact = memoPathFor(table, format);
    std::error_code ec;
    if (std::filesystem::is_regular_file(exact, ec)) return exact;
    const std::string wanted = exact.filename().string();
    // A bare file name has an empty parent path, which cannot be listed, so the current folder
    // stands in.
    const std::filesystem::path folder = table.has_parent_path() ? table.parent_path() : ".";
    // A folder that cannot be opened sets ec and yields no entries, so the result is nullopt.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (equalsIgnoringCase(entry.path().filename().string(), wanted) && entry.is_regular_file(ec))
            return entry.path();
    }
    return std::nullopt;
}

}  // namespace pelt::dbf
