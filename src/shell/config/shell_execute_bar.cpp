#include "shell/config/shell_execute_bar.h"

#include <optional>

#include "shell/config/calculator.h"
#include "shell/config/help_pages.h"
#include "shell/config/vuz_ini_file.h"

namespace pelt::shell::config {
namespace {

constexpr std::string_view kHelpPrefix = "./help/";

// The page below "./help/" (either separator), or nullopt for another target.
std::optional<std::string_view> helpPageOf(std::string_view target) {
    if (target.size() <= kHelpPrefix.size()) return std::nullopt;
    for (std::size_t i = 0; i < kHelpPrefix.size(); ++i)
        if ((target[i] == '\\' ? '/' : target[i]) != kHelpPrefix[i]) return std::nullopt;
    return target.substr(kHelpPrefix.size());
}

}  // namespace

ShellTargets installationShellTargets() {
    return {vuzIniFile(), helpFolders(), desktopOpener(), programStarter()};
}

bool runShellExecuteBar(std::string_view target, const ShellTargets& targets) {
    if (target == "calc") return startCalculator(targets.vuzIni, targets.starter);
    if (const auto page = helpPageOf(target)) return openHelpPage(*page, targets.helpFolders, targets.opener);
    return targets.opener(target);
}

bool runShellExecuteBar(std::string_view target) {
    return runShellExecuteBar(target, installationShellTargets());
}

}  // namespace pelt::shell::config
