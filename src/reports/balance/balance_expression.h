#pragma once
// The value of a balance expression ("+DEB-KRE", "+(DEB-KRE)"): after the "+", the tokens DEB, KRE, "+"
// and "-" in capitals, parentheses skipped; the first text that can no longer become a token ends the
// reading. DEB stands for the debit sum, KRE for the credit sum.
#include <string_view>

#include "platform/db/decimal.h"

namespace pelt::reports::balance {

struct ExpressionValue {
    db::Decimal value;
    // False when the tokens read do not make an expression (two sums in a row, a sign at the end): the
    // value is then 0.
    bool complete = true;
};

ExpressionValue get_formula_val(std::string_view formula, const db::Decimal& debit,
                                const db::Decimal& credit);

}  // namespace pelt::reports::balance
