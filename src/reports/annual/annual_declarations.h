#pragma once
// The form declarations of the annual forms registered by name (Forms 5 and 6 by their two parts, 9, 14
// and 15), for a print of a stored table that heads its columns with the form's captions.
#include <string_view>

#include "framework/report/form_declaration.h"

namespace pelt::reports::annual {

// The declaration of the annual form on `table`; null when none of them is on it.
const framework::report::FormDeclaration* annualDeclarationOf(std::string_view table);

}  // namespace pelt::reports::annual
