/*
 * Builds the requisites of a print from a settings lookup, trimming each looked-up text.
 */
#include "framework/print/requisites.h"

#include "platform/text/trim.h"

namespace pelt::print {

PrintRequisites requisitesFromSettings(const SettingLookup& setting, std::string period) {
    const auto get = [&](std::string_view key) { return std::string(text::trimBlanks(setting(key))); };
    // The values are positional, so their order must follow the fields of PrintRequisites.
    return PrintRequisites{get("USTANOVA"), get("EDRPOU"),    std::move(period), get("BOSS"),
                           get("BUH"),      get("BOSS_NAME"), get("BUH_NAME")};
}

}  // namespace pelt::print
