#pragma once
// What the main screen shows for an edition: its caption, its title and the version label.
#include <optional>
#include <string>
#include <vector>

#include "shell/startup/edition.h"
#include "shell/core/local_time.h"

namespace pelt::shell {

struct ScreenDecoration {
    std::string caption;
    std::vector<std::string> title;  // large bold lines near the centre
    std::string versionLabel;        // bold, at the bottom right
};

// "Версія від <release date> - Дата exe-файлу <date and time of the executable>", after the edition's
// product line and " - " when it has one.
ScreenDecoration BuildScreen(const Edition& edition, const std::optional<LocalTime>& executableTime);

}  // namespace pelt::shell
