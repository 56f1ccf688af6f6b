#pragma once
// The two editions of the program: the main one and the coal-branch one (gOtr and gOsn both on).
#include <array>
#include <string_view>

#include "platform/text/date.h"

namespace pelt::shell {

struct AppState;

struct Edition {
    std::string_view caption;  // the main window's caption and the start of the organisation caption
    std::array<std::string_view, 2> title;  // large bold lines of the screen; a blank line is not shown
    std::string_view productLine;           // before the version text; blank: none
    std::string_view helpFile;              // under the program folder
};

inline constexpr Edition kMainEdition{
    "Калмира", {"Калмира", ""}, "Програмний комплекс «Калмира»", "help/index.html"};
inline constexpr Edition kBranchEdition{
    "Торевіт", {"Торевіт", "Звітність підприємств вугільної галузі"}, "", "help/ugol.html"};

// The program's release date.
inline constexpr text::Date kReleaseDate{2015, 2, 9};

bool isBranchEdition(const AppState& state);
const Edition& editionOf(const AppState& state);

}  // namespace pelt::shell
