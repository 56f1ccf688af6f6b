#pragma once
// The change information of the Service menu: the build's version, the administrator actions it asks
// for, and the last two versions seen, kept in section VER of vuz.ini.
#include <filesystem>
#include <string>
#include <string_view>

#include "shell/config/version_data.h"

namespace pelt::shell::config {

// The groups' hexadecimal digits, "-", ver_data and ver_tc ("8000000-0505c").
// Throws std::invalid_argument for a group that is no bit string or a bit that names no change text.
std::string versionString(const VersionData& data);

// "1)text\n" for every bit set, numbered from 1 in bit order.
std::string actionList(const VersionData& data);

struct SeenVersions {
    std::string previous;  // s_ver
    std::string stored;    // e_ver
};

// Reads e_ver and s_ver (trimmed, lower case), creating them when missing (e_ver = current, s_ver = " "),
// and moves e_ver into s_ver when the build's version differs from it apart from letter case.
SeenVersions recordSeenVersion(const std::filesystem::path& vuzIni, std::string_view current);

// The text of the message box.
std::string changeInformationText(const VersionData& data, const SeenVersions& seen);

// Records the version seen and shows the message.
void show_change_info(const std::filesystem::path& vuzIni, const VersionData& data = kVersionData);

}  // namespace pelt::shell::config
