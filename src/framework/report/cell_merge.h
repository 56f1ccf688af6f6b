#pragma once
// The merge of one cell of a subordinate's row into the report's row; a cell crossed (-1) on either
// side takes no sum, the own value stays.
#include <cstdint>
#include <iterator>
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
// The mantissa of a cross mark at `scale`; nullopt for a scale without one.
inline std::optional<std::int64_t> crossMantissa(int scale) {
    static constexpr std::int64_t kCross[] = {-1, -10, -100, -1000, -10000, -100000, -1000000};
    if (scale < 0 || scale >= static_cast<int>(std::size(kCross))) return std::nullopt;
    return kCross[scale];
}

// The merge of two mantissas of a scale whose cross mark is `cross`; nullopt for a sum they cannot hold.
// In the header: it runs for every cell of every row merged.
inline std::optional<MantissaMerge> mergedMarked(std::int64_t target, std::int64_t source, std::int64_t cross,
                                                 int op) {
    if (target == cross || source == cross) return MantissaMerge{.keep = true};
    std::int64_t m = 0;
    const bool overflow =
        op == 0 ? __builtin_add_overflow(target, source, &m) : __builtin_sub_overflow(target, source, &m);
    if (overflow) return std::nullopt;
    return MantissaMerge{.mantissa = m};
}

// Nullopt when they must be merged as values: a scale without a cross mark, or a sum the mantissas
// cannot hold.
inline std::optional<MantissaMerge> mergedMantissa(std::int64_t target, std::int64_t source, int scale,
                                                   int op) {
    const std::optional<std::int64_t> cross = crossMantissa(scale);
    if (!cross) return std::nullopt;
    return mergedMarked(target, source, *cross, op);
}

}  // namespace pelt::framework::report
