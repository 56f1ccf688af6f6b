#pragma once
// Reads a row formula: numbers, cell names (letters and a row number, any case, leading zeros
// ignored; a set's name and a point may stand before one, "lc1.a10" naming the prefix "lc1.a"), unary and
// binary + - * /, parentheses, one comparison (== = <> != # < <= > >=) giving 1 or 0 and iif(condition, then,
// else). Nothing else is accepted.
#include <cstdint>
#include <string_view>

#include "framework/formula/formula.h"

namespace pelt::framework::formula {

// "позиція N: reason", N counting characters from 1.
class ParseError : public FormulaError {
public:
    using FormulaError::FormulaError;
};

// Throws ParseError.
Formula parseFormula(std::string_view text);

// Up to twelve letters packed five bits a letter, their case ignored, which tells prefixes apart without
// their texts; 0 for anything else.
std::uint64_t packedLetters(std::string_view letters);

}  // namespace pelt::framework::formula
