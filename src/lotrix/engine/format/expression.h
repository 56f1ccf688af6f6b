#pragma once
// Arithmetic expressions of template items over numbers and the numeric fields of the current record.
#include <functional>
#include <string_view>

namespace lotrix {

// Numeric value of a named field of the current record; exactly -1 means the variable is missing. An empty
// lookup reads every name as 0.
using NumberLookup = std::function<double(std::string_view name)>;

// Value of the longest expression at the start of `text` (characters after it are ignored); 0 when the
// expression has an error (division by zero, a missing variable, a malformed number or name, unbalanced
// parentheses, nesting deeper than kMaxExpressionDepth). Blanks are not skipped: a blank ends the
// expression.
// Grammar: expression = term {("+"|"-") term}; term = [sign] operand {op [sign] operand} with the
// operators of one precedence "*", "/", "{" or "|" (truncated quotient), "}" or "#" (quotient rounded up),
// "%" (unsigned remainder), "$" (rounding); operand = "(" expression ")" | conditional | number | name;
// conditional = "IF(" expression [rel expression] ";" expression ";" expression ")" with rel one of
// ">", ">=", "<", "<=", "==", "!=" (no rel: the condition is > 0).
double EvalExpression(std::string_view text, const NumberLookup& getNumber);

inline constexpr int kMaxExpressionDepth = 64;

}  // namespace lotrix
