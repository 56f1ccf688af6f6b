/*
 * Rounds a result to its field's scale first and then checks the width, since rounding can add a
 * digit: 9.996 in width 4 with 2 decimals becomes 10.00 and is refused.
 */
#include "framework/formula/stored_amount.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "framework/formula/messages.h"

namespace pelt::framework::formula {

db::Decimal storedAmount(Exact value, int decimals, int width, std::string_view field) {
    const db::Decimal amount = value.toDecimal(decimals);
    if (width > 0) {
        // The digits left for the mantissa once point and sign have their places: width 10 with 2
        // decimals gives 10 - 3 + 2 = 9, up to 9999999.99, and one fewer for a negative.
        const int digits =
            width - (decimals > 0 ? decimals + 1 : 0) - (amount.mantissa() < 0 ? 1 : 0) + decimals;
        static constexpr auto kPowers = [] {
            std::array<std::uint64_t, 20> powers{};
            powers[0] = 1;
            for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
            return powers;
        }();
        const std::uint64_t limit = kPowers[static_cast<std::size_t>(std::clamp(digits, 0, 19))];
        // Negated as unsigned, because the lowest signed value has no positive counterpart.
        const std::uint64_t magnitude = amount.mantissa() < 0
                                            ? 0 - static_cast<std::uint64_t>(amount.mantissa())
                                            : static_cast<std::uint64_t>(amount.mantissa());
        if (digits < 19 && magnitude >= limit)
            throw FormulaError(fmt::format("{} {}", messages::kFieldTooNarrow, field));
    }
    return amount;
}

db::Decimal storedAmount(Exact value, const db::FieldDecl& field) {
    return field.isScaled() ? storedAmount(value, field.decimals, field.width, field.name)
                            : storedAmount(value, 0, 0, field.name);
}

}  // namespace pelt::framework::formula
