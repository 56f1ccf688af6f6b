#pragma once
// Line lookup in the configuration file: the first line that contains a key, whatever its section.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace pelt::text {

// Lines longer than this many bytes are read as several lines.
inline constexpr std::size_t kAppConfLineBytes = 254;

// The first line of `file` (Windows-1251) that contains `key` anywhere, compared with letter case: the
// text after its first "=", or the whole line when it has none, trimmed. Empty text when no line holds
// the key, when the key is empty or when the file cannot be read.
std::string GetAppConf(const std::filesystem::path& file, std::string_view key);
// The same over "vuz.ini" of the current folder.
std::string GetAppConf(std::string_view key);

// True when the upper-cased text contains the letter "T".
bool CTOL(std::string_view text);

}  // namespace pelt::text
