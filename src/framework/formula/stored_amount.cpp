#include "framework/formula/stored_amount.h"

#include <fmt/format.h>

#include <cstdint>

#include "framework/formula/messages.h"

namespace pelt::framework::formula {

db::Decimal storedAmount(Exact value, int decimals, int width, std::string_view field) {
    const db::Decimal amount = value.toDecimal(decimals);
    if (width > 0) {
        const int digits =
            width - (decimals > 0 ? decimals + 1 : 0) - (amount.mantissa() < 0 ? 1 : 0) + decimals;
        std::uint64_t limit = 1;
        for (int i = 0; i < digits && i < 19; ++i) limit *= 10;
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
