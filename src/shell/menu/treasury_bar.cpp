/*
 * Makes a report bar from the five values that vary between treasury forms and fixes the rest.
 */
#include "shell/menu/bar_builders.h"
#include "shell/menu/shared_bars.h"

namespace pelt::shell::menu {

Bar treasuryBar(std::string prompt, std::string form, std::string caption, std::optional<std::string> adiTp,
                int budget) {
    // Designated initializers must follow the declaration order of the parameter struct, so a new
    // field goes in at its declared place.
    return report(std::move(prompt), {.form = std::move(form),
                                      .caption = std::move(caption),
                                      .m = 0,
                                      .allKpk = true,
                                      .adiTp = std::move(adiTp),
                                      .adiTpOnlyWithChk = true,
                                      .budget = budget});
}

}  // namespace pelt::shell::menu
