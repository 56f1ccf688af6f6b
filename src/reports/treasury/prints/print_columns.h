#pragma once
// The table band of a treasury print: the form's grid columns with their headings and numbers.
#include "framework/report/form_print.h"

namespace pelt::reports::treasury::prints {

using framework::report::amountFormat;
using framework::report::AmountStyle;
using framework::report::formBand;
using framework::report::printCaption;

}  // namespace pelt::reports::treasury::prints
