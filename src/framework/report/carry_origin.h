#pragma once
// The origin field a list carry-up must name: Append and Copy take out, and carry again, only the rows it
// names, so that a report's own rows stay over adding, subtracting and the carry-up.
#include <optional>
#include <string_view>

#include "framework/report/report_form_decl.h"

namespace pelt::framework::report {

// Throws std::invalid_argument naming the form when `carry` appends or copies rows without naming the
// field that records the organisation each carried row came from.
void requireCarryOrigin(std::string_view formName, const std::optional<CarryUp>& carry);

}  // namespace pelt::framework::report
