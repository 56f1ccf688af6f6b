/*
 * Formats a legend entry, capitalising only its code.
 */
#include "reports/branch/plan_legend.h"

#include <cctype>

namespace pelt::reports::branch {

std::string legendLine(const LegendLine& line) {
    std::string shown;
    // Passing a negative char to toupper is undefined, hence the unsigned cast.
    for (const char c : line.code) shown += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return shown + " - " + std::string(line.text);
}

}  // namespace pelt::reports::branch
