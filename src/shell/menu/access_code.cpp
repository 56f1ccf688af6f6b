#include "shell/menu/access_code.h"

#include "platform/text/trim.h"

namespace pelt::shell::menu {

bool accessCodeMatches(std::string_view typed, std::string_view code) {
    const auto trimmed = pelt::text::trimBlanks(typed);
    return !trimmed.empty() && trimmed == code;
}

}  // namespace pelt::shell::menu
