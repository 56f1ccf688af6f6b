/*
 * Shows what changed in a version and remembers in an ini file which version was seen last and
 * which before it. show_change_info runs the chain: versionString encodes the version data,
 * recordSeenVersion compares the result with the stored one and updates the file, and
 * changeInformationText joins both with the list of actions. The bit groups of ver_build yield the
 * version digits as well as the choice of actions.
 */
#include "shell/config/change_info.h"

#include <fmt/format.h>
#include <stdexcept>

#include "platform/text/ini_file.h"
#include "shell/config/hex_digit.h"
#include "shell/core/messages.h"

namespace pelt::shell::config {
namespace {

constexpr std::string_view kSection = "VER";

// Bit j of group i selects end_ch_build[4 * i + j], so a 1 at bit 2 of group 1 needs at least
// seven texts. ver_data needs four characters because changeInformationText cuts two pairs out of
// it.
constexpr bool isValid(const VersionData& data) {
    for (std::size_t i = 0; i < data.ver_build.size(); ++i) {
        const std::string_view group = data.ver_build[i];
        if (group.size() != 4) return false;
        for (std::size_t j = 0; j < 4; ++j) {
            if (group[j] != '0' && group[j] != '1') return false;
            if (group[j] == '1' && 4 * i + j >= data.end_ch_build.size()) return false;
        }
    }
    return data.ver_data.size() == 4;
}
// Broken built-in data stops the build; check makes the same test at run time for data a caller
// passes in.
static_assert(isValid(kVersionData));

void check(const VersionData& data) {
    if (!isValid(data))
        throw std::invalid_argument("version data: a group is no bit string of a change text");
}

// Changes only A to Z, so the bytes of other UTF-8 letters pass through untouched and the locale
// plays no part.
std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string trimmedLower(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? "" : lowerAscii(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

}  // namespace

std::string versionString(const VersionData& data) {
    check(data);
    std::string digits;
    // check has already shown each group to be four binary digits, so the result is dereferenced
    // directly. The group 0110 gives 6.
    for (const std::string_view group : data.ver_build) digits += *in_hex(group);
    return fmt::format("{}-{}{}", digits, data.ver_data, data.ver_tc);
}

// n counts the chosen texts, not their positions: groups 0100 and 0001 list end_ch_build[1] as 1
// and end_ch_build[7] as 2.
std::string actionList(const VersionData& data) {
    check(data);
    std::string list;
    int n = 0;
    for (std::size_t i = 0; i < data.ver_build.size(); ++i)
        for (std::size_t j = 0; j < 4; ++j)
            if (data.ver_build[i][j] == '1')
                list += fmt::format("{}){}\n", ++n, data.end_ch_build[4 * i + j]);
    return list;
}

SeenVersions recordSeenVersion(const std::filesystem::path& vuzIni, std::string_view current) {
    SeenVersions seen;
    if (const auto e_ver = text::ReadFileIni(vuzIni, kSection, "e_ver")) {
        seen.stored = trimmedLower(*e_ver);
    } else {
        // Without a stored version the current one is taken, so a first run does not count as a
        // change.
        seen.stored = current;
        text::WriteFileIni(vuzIni, kSection, "e_ver", current);
    }
    if (const auto s_ver = text::ReadFileIni(vuzIni, kSection, "s_ver")) {
        seen.previous = trimmedLower(*s_ver);
    } else {
        seen.previous = " ";
        text::WriteFileIni(vuzIni, kSection, "s_ver", " ");
    }
    // Both sides are lowered because stored may come from trimmedLower while current keeps its
    // case; otherwise a capital letter would look like a new version each time. The old stored
    // value has to move to previous before current replaces it.
    if (lowerAscii(seen.stored) != lowerAscii(current)) {
        seen.previous = seen.stored;
        text::WriteFileIni(vuzIni, kSection, "s_ver", seen.previous);
        seen.stored = current;
        text::WriteFileIni(vuzIni, kSection, "e_ver", seen.stored);
    }
    return seen;
}

std::string changeInformationText(const VersionData& data, const SeenVersions& seen) {
    const std::string_view build =
        data.ver_tc == "t" ? ".:: Даная версия преднозначина для проверок ::." : ".:: Рабочая версия ::.";
    return fmt::format(
        "{}\nДата создания изменений: {}/{}/2006\nИнф. для Программиста: {}=>{}\n\n"
        "Для нармальной работы программы вам надо сделать следующине дейсвия: \n{}\nПримечание:{}",
        build, data.ver_data.substr(0, 2), data.ver_data.substr(2, 2), seen.previous, seen.stored,
        actionList(data), data.ver_primich);
}

void show_change_info(const std::filesystem::path& vuzIni, const VersionData& data) {
    // versionString checks the data before recordSeenVersion is entered, so invalid data throws
    // with the ini file still unchanged.
    const SeenVersions seen = recordSeenVersion(vuzIni, versionString(data));
    messages().show(MessageIcon::None, "", changeInformationText(data, seen));
}

}  // namespace pelt::shell::config
