#pragma once
// A side of a consistency rule: blocks "[table;field;row]" joined by signs. Signs stand wherever they
// are, inside brackets too; each bracket of either kind toggles a block; other text outside blocks
// is ignored and empty blocks are dropped.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pelt::framework::rules {

// One cell reference, its parts taken as they stand.
struct BlockRef {
    std::string table;
    std::string field;
    std::int64_t row = 0;
    friend bool operator==(const BlockRef&, const BlockRef&) = default;
};

struct Term {
    int sign = 1;  // +1 or -1
    BlockRef ref;
    friend bool operator==(const Term&, const Term&) = default;
};

struct ParsedSide {
    std::vector<Term> terms;
    // Why the side cannot be evaluated; empty when it can.
    std::string error;
};

// Signs ('+' or '-') and block texts in the order they stand.
using FormulaItem = std::variant<char, std::string>;
std::vector<FormulaItem> formulaItems(std::string_view side);

// The block text cut at ";" into table, field and row; the row reads as its leading digits after
// blanks, 0 when there are none or the part is missing. A block of more than three parts sets `error`.
BlockRef blockRef(std::string_view block, std::string* error);

ParsedSide parseSide(std::string_view side);

}  // namespace pelt::framework::rules
