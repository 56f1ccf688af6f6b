#pragma once
// The width of the telephone and fax boxes of the communal-tax calculation and the income-tax declaration.

namespace pelt::reports::tax {

// As the organisation card's telephone, which fills them.
inline constexpr int kTelephoneWidth = 40;

}  // namespace pelt::reports::tax
