/*
 * Rejects a form declaration whose list carry-up names no origin field, and returns silently
 * otherwise.
 */
#include "framework/report/carry_origin.h"

#include <stdexcept>

#include <fmt/format.h>

namespace pelt::framework::report {

void requireCarryOrigin(std::string_view formName, const std::optional<CarryUp>& carry) {
    // Must stay first, since the next test dereferences `carry`.
    if (!carry || !carry->fromOrg.empty()) return;
    // Other policies pass even with fromOrg empty.
    if (carry->policy != CarryPolicy::Append && carry->policy != CarryPolicy::Copy) return;
    throw std::invalid_argument(fmt::format(
        "Форма «{}» переносить рядки підзвітних організацій списком, але не називає поля, що записує "
        "організацію кожного рядка: її власні рядки було б втрачено",
        formName));
}

}  // namespace pelt::framework::report
