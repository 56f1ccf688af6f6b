/*
 * Turns configured text into folder paths, and tests whether one path lies under another by
 * comparing the resolved forms of both.
 */
#include "platform/fs/path_text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>

#include "platform/text/config_path.h"

namespace pelt::fs {
namespace {

std::optional<std::filesystem::path> resolved(const std::filesystem::path& p) {
    std::error_code ec;
    auto abs = std::filesystem::absolute(p, ec);
    if (ec) return std::nullopt;
    // The weak form also accepts a path whose last parts do not exist yet.
    auto canonical = std::filesystem::weakly_canonical(abs, ec);
    if (ec) return std::nullopt;
    return canonical;
}

}  // namespace

std::filesystem::path folderPath(std::string_view configured) {
    std::string s = text::normalizePath(configured).string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool isInsideFolder(const std::filesystem::path& inner, const std::filesystem::path& folder) {
    const auto in = resolved(inner);
    const auto out = resolved(folder);
    if (!in || !out) return false;
    // Whole components are compared, so "/data/ab" is not inside "/data/a". The test holds when
    // `folder` runs out first or both end together.
    return std::mismatch(out->begin(), out->end(), in->begin(), in->end()).first == out->end();
}

}  // namespace pelt::fs
