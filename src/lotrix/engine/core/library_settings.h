#pragma once
// The user's settings of the library: what the output dialog remembers between calls (the template
// chosen last and the folder it was in, keys FileName and PathName) and the document viewer (WordViewer).
#include <filesystem>
#include <string>
#include <string_view>

namespace lotrix {

// $XDG_CONFIG_HOME/Lotrix/settings.ini, or ~/.config/Lotrix/settings.ini.
std::filesystem::path librarySettingsFile();

// Values this long or longer are not taken.
inline constexpr std::size_t kMaxSavedPathChars = 200;
inline constexpr std::size_t kMaxSavedFolderChars = 255;

// The template chosen last; empty when none was saved or the saved one is too long.
std::string savedTemplatePath(const std::filesystem::path& settings = librarySettingsFile());
// The folder the file choice starts in: the saved one, else the home folder.
std::string savedTemplateFolder(const std::filesystem::path& settings = librarySettingsFile());
// Saves a chosen template and its folder; false when the settings file cannot be written.
bool rememberTemplateChoice(std::string_view path,
                            const std::filesystem::path& settings = librarySettingsFile());
// The program LoadWordHLM tries first; empty when none is set.
std::string configuredViewer(const std::filesystem::path& settings = librarySettingsFile());

}  // namespace lotrix
