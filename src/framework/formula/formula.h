#pragma once
// A parsed row formula: a tree of nodes kept in one array, children before their parents.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/formula/exact.h"

namespace pelt::framework::formula {

enum class Op : std::uint8_t { Number, Cell, Negate, Sum, Multiply, Divide, Eq, Ne, Lt, Le, Gt, Ge, Iif };

// A cell name: its letter prefix in lower case and its row number ("S010" is {"s", 10}).
struct CellName {
    std::string prefix;
    std::int64_t row = 0;
    friend bool operator==(const CellName&, const CellName&) = default;
};

// One operand of a sum, with the sign written before it.
struct SumTerm {
    std::int32_t node;
    bool negative;
};

struct Node {
    Op op = Op::Number;
    // Children by index into Formula::nodes; for Cell, `a` indexes Formula::cells; for Sum, `a` is the
    // first of `b` entries of Formula::terms.
    std::int32_t a = -1, b = -1, c = -1;
    Exact number;
};

struct Formula {
    std::vector<Node> nodes;
    std::vector<CellName> cells;
    std::vector<SumTerm> terms;
    std::int32_t root = -1;
};

}  // namespace pelt::framework::formula
