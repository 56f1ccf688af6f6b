#pragma once
// The two ways a switch of vuz.ini is read.
#include <filesystem>
#include <string_view>

namespace pelt::shell {

// True when the entry, blanks trimmed, is the text "1"; a missing entry is not.
bool iniEntryIsOne(const std::filesystem::path& file, std::string_view section, std::string_view key);

// True when the entry reads as the number 1 ("1", " 1.0"); a missing entry does not.
bool iniEntryReadsAsOne(const std::filesystem::path& file, std::string_view section, std::string_view key);

}  // namespace pelt::shell
