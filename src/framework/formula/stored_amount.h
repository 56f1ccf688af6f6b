#pragma once
// A formula's result as an amount field stores it.
#include <string_view>

#include "framework/formula/exact.h"
#include "platform/db/field_decl.h"

namespace pelt::framework::formula {

// Rounded half away from zero to `decimals`; FormulaError "результат не вміщується в поле <field>"
// when it needs more than `width` characters (0: the width is not checked).
db::Decimal storedAmount(Exact value, int decimals, int width, std::string_view field);
// The same for the field as declared (a field without a scale stores whole numbers, unchecked).
db::Decimal storedAmount(Exact value, const db::FieldDecl& field);

}  // namespace pelt::framework::formula
