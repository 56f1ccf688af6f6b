#pragma once
// The text "Вид діяльності" of annex 14: one for the installation, kept as vidD of section savedod of
// vuz.ini.
#include <filesystem>
#include <string>

namespace pelt::reports::annexes::kpk {

// Empty when the file or the entry is missing.
std::string readActivityText(const std::filesystem::path& vuzIni);
// Writes `now` when it differs from `before`, the text last read or written; false when the write
// failed, leaving the file as it was.
bool saveActivityText(const std::filesystem::path& vuzIni, const std::string& before, const std::string& now);

}  // namespace pelt::reports::annexes::kpk
