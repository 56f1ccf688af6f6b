/*
 * Composes the main screen's texts from the edition and the time of the executable.
 */
#include "shell/startup/build_screen.h"

namespace pelt::shell {

ScreenDecoration BuildScreen(const Edition& edition, const std::optional<LocalTime>& executableTime) {
    ScreenDecoration screen;
    screen.caption = std::string(edition.caption);
    for (auto line : edition.title)
        if (!line.empty()) screen.title.emplace_back(line);
    // With no time known, the text ends after "Дата exe-файлу ".
    std::string version = "Версія від " + shortDateText(kReleaseDate) + " - Дата exe-файлу " +
                          (executableTime ? dateTimeText(*executableTime) : std::string());
    // The main edition's label begins "Програмний комплекс «Калмира» - Версія від".
    screen.versionLabel =
        edition.productLine.empty() ? version : std::string(edition.productLine) + " - " + version;
    return screen;
}

}  // namespace pelt::shell
