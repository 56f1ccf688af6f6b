/*
 * Assembles the texts of the About window; all are fixed but the telephone line, which is asked of
 * supportTelephone with the given ini file on each call.
 */
#include "shell/config/about_info.h"

#include <fmt/format.h>

#include "shell/startup/support_line.h"

namespace pelt::shell::config {

AboutInfo aboutInfo(const std::filesystem::path& vuzIni) {
    return AboutInfo{.caption = "О программе",
                     .title = "Калмира",
                     .subtitle = "Звітність бюджетних установ",
                     .contactLines = {"Служба підтримки користувачів",
                                      fmt::format("Телефон: {}", supportTelephone(vuzIni)),
                                      "Довідка: меню Help, «Допомога» (F1)"}};
}

}  // namespace pelt::shell::config
