/*
 * Keeps one text under vidD in the savedod section of an ini file; a missing entry reads as empty.
 */
#include "reports/annexes/kpk/activity_text.h"

#include "platform/text/ini_file.h"

namespace pelt::reports::annexes::kpk {

std::string readActivityText(const std::filesystem::path& vuzIni) {
    return text::ReadFileIni(vuzIni, "savedod", "vidD").value_or("");
}

bool saveActivityText(const std::filesystem::path& vuzIni, const std::string& before,
                      const std::string& now) {
    // An unchanged text counts as saved without a write.
    return now == before || text::WriteFileIni(vuzIni, "savedod", "vidD", now);
}

}  // namespace pelt::reports::annexes::kpk
