/*
 * Joins the organisation's name, the reason and the outcome into one message and throws it as
 * ConsolidationError.
 */
#include "framework/consolidation/consolidation_error.h"

#include <fmt/format.h>

namespace pelt::framework::consolidation {

void failFor(const OrgLink& org, std::string_view what, std::string_view outcome) {
    throw ConsolidationError(fmt::format("Організація «{}»: {}. {}", org.name, what, outcome));
}

}  // namespace pelt::framework::consolidation
