/*
 * Reads and writes single values in one section of an ini file. The three getters share one
 * reader, which turns a missing key, an over-long value and an IniError alike into an empty
 * string. Each read loads the file anew, so nothing is cached between calls.
 */
#include "lotrix/engine/core/library_settings.h"

#include <cstdlib>

#include "platform/fs/user_config.h"
#include "platform/text/ini_file.h"

namespace lotrix {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSection = "General";
constexpr std::string_view kFileNameKey = "FileName";
constexpr std::string_view kPathNameKey = "PathName";
constexpr std::string_view kViewerKey = "WordViewer";

// Counts code points, not bytes: bytes of the form 10xxxxxx continue a character and are skipped,
// so the two bytes D0 A8 count as 1.
std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

std::string savedValue(const fs::path& settings, std::string_view key, std::size_t maxChars) {
    try {
        const auto value = pelt::text::IniFile::load(settings).value(kSection, key);
        if (value && characterCount(*value) < maxChars) return *value;
    } catch (const pelt::text::IniError&) {
    }
    return {};
}

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? home : "/";
}

}  // namespace

fs::path librarySettingsFile() { return pelt::fs::userConfigFolder() / "Lotrix" / "settings.ini"; }

std::string savedTemplatePath(const fs::path& settings) {
    return savedValue(settings, kFileNameKey, kMaxSavedPathChars);
}

std::string savedTemplateFolder(const fs::path& settings) {
    std::string folder = savedValue(settings, kPathNameKey, kMaxSavedFolderChars);
    return folder.empty() ? homeFolder() : folder;
}

bool rememberTemplateChoice(std::string_view path, const fs::path& settings) {
    // With the error code a failure here does not throw; the result depends on the writes below
    // alone.
    std::error_code ec;
    fs::create_directories(settings.parent_path(), ec);
    const std::string folder = fs::path(path).parent_path().string();
    // The folder goes first; if that write fails, the file name is not written.
    return pelt::text::WriteFileIni(settings, kSection, kPathNameKey, folder) &&
           pelt::text::WriteFileIni(settings, kSection, kFileNameKey, path);
}

std::string configuredViewer(const fs::path& settings) {
    // The npos limit lets a viewer value of any length through.
    return savedValue(settings, kViewerKey, std::string::npos);
}

}  // namespace lotrix
