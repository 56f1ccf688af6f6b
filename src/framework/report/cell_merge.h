#pragma once
// The merge of one cell of a subordinate's row into the report's row; a cell crossed (-1) on either
// side takes no sum, the own value stays.
#include <cstdint>
#include <optional>

#include "platform/db/decimal.h"
#include "platform/db/value.h"

namespace pelt::framework::report {

// The value the target cell takes when the source cell merges into it (op 0 adds, any other value
// subtracts); nullopt when it keeps its own. Amounts of one scale are combined by their mantissas, the
// exact sum taking the rest.
std::optional<db::Decimal> mergedCell(const db::Value& target, const db::Value& source, int op);

// The merge of two amounts of one scale by their mantissas, as mergedCell merges them.
struct MantissaMerge {
    bool keep = false;  // a cell is crossed: the target keeps its own value
    std::int64_t mantissa = 0;
};
// Nullopt when they must be merged as values: a scale without a cross mark, or a sum the mantissas
// cannot hold.
std::optional<MantissaMerge> mergedMantissa(std::int64_t target, std::int64_t source, int scale, int op);

}  // namespace pelt::framework::report
