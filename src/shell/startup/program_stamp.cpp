/*
 * Decides whether the data structures need repair after a program change, and records the running
 * stamp. structureRepairDue compares the stored stamp without replacing it; writeProgramStamp
 * replaces it, so calling that before a repair has succeeded would lose the sign that one is due.
 */
#include "shell/startup/program_stamp.h"

#include <fstream>

#include "platform/text/ini_file.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"
#include "shell/startup/ini_switch.h"

namespace pelt::shell {

bool stampsEqual(std::string_view stored, std::string_view running) {
    // Stored "A12" matches running "A1", but stored "A1" does not match running "A12".
    return !stored.empty() && stored.starts_with(running);
}

bool structureRepairDue(const std::filesystem::path& vuzIni, const std::filesystem::path& stampFile,
                        const std::string& running) {
    std::error_code ec;
    // The temporary stream closes at once, so the new file is complete, and empty, before it is
    // read below.
    if (!std::filesystem::exists(stampFile, ec)) std::ofstream created(stampFile);
    const auto stored = text::ReadFileIni(stampFile, "CONF", "dataexe");
    const bool due = iniEntryIsOne(vuzIni, "CONF", "is_update") ||
                     !stampsEqual(stored ? text::trimBlanks(*stored) : std::string_view(), running);
    if (due)
        messages().show(MessageIcon::Information, "Зачекайте...",
                        "У звязку з оновленням програми необхідно зробити виправлення структур!");
    return due;
}

void writeProgramStamp(const std::filesystem::path& vuzIni, const std::filesystem::path& stampFile,
                       const std::string& running) {
    text::WriteFileIni(vuzIni, "CONF", "dataexe", running);
    text::WriteFileIni(stampFile, "CONF", "dataexe", running);
}

}  // namespace pelt::shell
