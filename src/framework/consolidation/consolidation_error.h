#pragma once
// The failure of a consolidation: its message names the organisation it stopped at.
#include <stdexcept>
#include <string_view>

#include "framework/consolidation/org_links.h"

namespace pelt::framework::consolidation {

class ConsolidationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kNothingWritten = "Операцію перервано, жодних змін не внесено.";

// Throws "Організація «name»: what. outcome".
[[noreturn]] void failFor(const OrgLink& org, std::string_view what,
                          std::string_view outcome = kNothingWritten);

}  // namespace pelt::framework::consolidation
