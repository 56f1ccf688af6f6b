/*
 * Builds a file name from a caption by turning runs of blanks, banned characters and number signs
 * into single underscores and appending the date.
 */
#include "framework/print/pdf_name.h"

#include <fmt/format.h>

namespace pelt::print {

std::string pdfFileName(std::string_view caption, std::optional<text::Date> date) {
    constexpr std::string_view kNumberSign = "№";
    constexpr std::string_view kBanned = "\\/:*?\"<>|";
    std::string name;
    bool gap = false;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption.substr(i, kNumberSign.size()) == kNumberSign) {
            // The sign takes several bytes in UTF-8: this skips all but the last, which the loop's
            // own step passes.
            i += kNumberSign.size() - 1;
            gap = true;
            continue;
        }
        const char c = caption[i];
        if (c == ' ' || c == '\t' || kBanned.find(c) != std::string_view::npos) {
            gap = true;
            continue;
        }
        // The underscore waits for the next kept character, so characters dropped at either end
        // leave none.
        if (gap && !name.empty()) name += '_';
        gap = false;
        name += c;
    }
    // A dash standing alone between words joins them as a blank does.
    for (auto at = name.find("_-_"); at != std::string::npos; at = name.find("_-_", at)) name.erase(at, 2);
    if (name.empty()) name = "print";
    if (date) name += fmt::format("_{:04}-{:02}-{:02}", date->year, date->month, date->day);
    return name + ".pdf";
}

}  // namespace pelt::print
