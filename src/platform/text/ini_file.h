#pragma once
// INI files read and written with the rules of the Windows private-profile functions: section and entry
// names compared without regard to letter case and surrounding blanks, the first section and entry of a
// name count, values trimmed and freed of one pair of enclosing quotes, writes that keep every other line.
// On disk the text is Windows-1251 with CRLF line ends (LF alone is read too).
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::text {

class IniError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IniFile {
public:
    // Reads a file; a file that does not exist gives an empty one. Throws IniError when it cannot be read.
    static IniFile load(const std::filesystem::path& file);
    // Writes all lines through a temporary file beside it. Throws IniError when that fails.
    void save(const std::filesystem::path& file) const;

    // The value of the entry, or nullopt when the section or the entry is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Replaces the value of an existing entry in place, or adds the entry at the end of its section,
    // adding the section at the end of the file when missing. A name that cannot stand in the file
    // throws IniError, a character outside Windows-1251 throws CodePageError; nothing changes then.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

private:
    struct Section {
        std::size_t header;  // index of the "[name]" line
        std::size_t end;     // index of the next header, or the line count
    };
    std::optional<Section> findSection(std::string_view name) const;
    std::optional<std::size_t> findEntry(const Section& section, std::string_view key) const;

    std::vector<std::string> lines_;  // UTF-8, without line ends
};

// Longest value that ReadFileIni hands back, in characters.
inline constexpr std::size_t kReadFileIniMaxChars = 254;

// The entry's value cut to kReadFileIniMaxChars characters; nullopt when the file, the section or the
// entry is missing or unreadable, or when the value is the marker "*NULL*".
std::optional<std::string> ReadFileIni(const std::filesystem::path& file, std::string_view section,
                                       std::string_view key);

// Writes the entry (creating the file and the section when missing); false when it could not be written,
// in which case the file is unchanged.
bool WriteFileIni(const std::filesystem::path& file, std::string_view section, std::string_view key,
                  std::string_view value);

}  // namespace pelt::text
