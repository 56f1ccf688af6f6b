#pragma once
// Settings boxes bound to the entries of one vuz.ini section: each box reads its entry (its default when
// the entry is missing) and all of them are written back together, in the order declared.
#include <filesystem>
#include <string>
#include <vector>

namespace pelt::framework::params {

struct IniBox {
    std::string key;            // entry of the section
    std::string caption;        // label beside the box; empty for none
    std::string fallback = {};  // value of a missing entry
    bool enabled = true;        // a disabled box shows its entry and is not typed into
    bool shown = true;          // false: neither box nor label is shown; the entry is kept as read
    bool stored = true;         // false: the box starts at its default and is never written
};

struct IniSectionDecl {
    std::string section;
    std::vector<IniBox> boxes;
};

// The stored value of every box, in the order of the declaration.
std::vector<std::string> loadIniSection(const IniSectionDecl& decl, const std::filesystem::path& vuzIni);

// Writes every stored box's value under its entry in one write of the file; false, the file unchanged, when
// it cannot be written.
bool storeIniSection(const IniSectionDecl& decl, const std::vector<std::string>& values,
                     const std::filesystem::path& vuzIni);

// The one message shown when storeIniSection fails.
inline constexpr const char* kIniWriteFailed = "Не вдалося записати налаштування у файл vuz.ini.";

}  // namespace pelt::framework::params
