#pragma once
// The stamp of the running program kept in dataexe.ini of the root data folder, which tells a start
// after a program update from an ordinary one.
#include <filesystem>
#include <string>
#include <string_view>

namespace pelt::shell {

inline constexpr const char* kStampFile = "dataexe.ini";

// A stored stamp matches the running one when it begins with it; an empty stored stamp never matches.
bool stampsEqual(std::string_view stored, std::string_view running);

// Creates the stamp file empty when it is missing and decides whether the structure repair is due:
// is_update of section CONF of vuz.ini is "1", or the stored stamp does not match `running`. When it is
// due, announces the repair.
bool structureRepairDue(const std::filesystem::path& vuzIni, const std::filesystem::path& stampFile,
                        const std::string& running);

// Writes `running` as dataexe of section CONF, first to vuz.ini, then to the stamp file.
void writeProgramStamp(const std::filesystem::path& vuzIni, const std::filesystem::path& stampFile,
                       const std::string& running);

}  // namespace pelt::shell
