#pragma once
// Decimal texts of floating values, rounded as the report texts round: the value is first taken to 17
// significant digits, and that decimal form is rounded half away from zero (0.125 -> "0.13", while 2.675,
// stored as 2.67499999999999982..., gives "2.67"). Digits beyond the 17th are zeros.
#include <string>

namespace lotrix {

// "1234.50" for (1234.5, 2); no sign, whatever the sign of the value; a finite value only.
std::string fixedDigits(double value, int decimals);

// "1.2345e+03" for (1234.5, 4): one digit, the point when decimals > 0, then at least two exponent digits.
// No sign; a finite value only.
std::string scientificDigits(double value, int decimals);

// Decimal exponent of the leading digit after rounding to `significant` digits (1 or more): 3 for 1234.5,
// and 4 for 9999.7 at 4 digits. 0 for zero.
int roundedExponent(double value, int significant);

}  // namespace lotrix
