#pragma once
// Reads a row formula: numbers, cell names (letters and a row number, any case, leading zeros
// ignored; a set's name and a point may stand before one, "lc1.a10" naming the prefix "lc1.a"), unary and
// binary + - * /, parentheses, one comparison (== = <> != # < <= > >=) giving 1 or 0 and iif(condition, then,
// else). Nothing else is accepted.
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/formula/formula.h"

namespace pelt::framework::formula {

// "позиція N: reason", N counting characters from 1.
class ParseError : public FormulaError {
public:
    using FormulaError::FormulaError;
};

// Throws ParseError.
Formula parseFormula(std::string_view text);

// A formula that only adds and subtracts cells and numbers, each negated at most once: its cells and
// numbers in the order written, and its operands, each indexing one of them, with the sign it takes.
struct PlainSum {
    struct Operand {
        std::int32_t index;
        bool number;
        bool negative;
    };
    // A cell's letters as the text writes them (any case; its prefix is their lower case), the same as
    // packedLetters gives, and its row.
    struct Cell {
        std::string_view letters;
        std::uint64_t code;
        std::int64_t row;
    };
    std::vector<Cell> cells;
    std::vector<Exact> numbers;
    std::vector<Operand> operands;
};

// Up to twelve letters packed five bits a letter, their case ignored, which tells prefixes apart without
// their texts; 0 for anything else.
std::uint64_t packedLetters(std::string_view letters);

// Reads `text` into `out` (its vectors reused; the letters point into `text`) where it is such a sum,
// without building a tree; false for any other text, parseFormula then giving its tree or its error.
bool readPlainSum(std::string_view text, PlainSum& out);

}  // namespace pelt::framework::formula
