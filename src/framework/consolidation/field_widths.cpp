/*
 * Turns each declared field width into the mantissas at which an amount stops fitting. The
 * constructor works the limits out once by layout position, so that a check at the field's own
 * scale is a plain comparison; another scale has them computed on the spot. A sum that does not
 * fit goes to refuse, which throws through failFor.
 */
#include "framework/consolidation/field_widths.h"

#include <variant>

#include <fmt/format.h>

#include "framework/consolidation/consolidation_error.h"

namespace pelt::framework::consolidation {

namespace {

// 10^digits, or INT64_MAX where no mantissa reaches it.
std::int64_t powerOfTen(int digits) {
    // 10^18 is the last power of ten an int64 holds.
    if (digits >= 19) return INT64_MAX;
    std::int64_t power = 1;
    for (int i = 0; i < digits; ++i) power *= 10;
    return power;
}

}  // namespace

FieldWidths::FieldWidths(const db::Table& table) {
    const db::Layout& layout = *table.layout();
    for (std::size_t at = 0; at < layout.size(); ++at) {
        Field& made = fields_.emplace_back(Field{.name = layout.name(at)});
        const db::FieldDecl* field = table.decl().find(layout.name(at));
        // The entry is made before this test, so positions keep matching the layout; a field
        // skipped here stays unchecked.
        if (field == nullptr || !field->isScaled() || field->width <= 0) continue;
        // Width 10 with 2 decimals leaves 7 whole digits beside the point: positive mantissas stay
        // below 10^9 (9999999.99), negative ones above -10^8 (-999999.99).
        made.wholeDigits = field->width - (field->decimals > 0 ? field->decimals + 1 : 0);
        made.decimals = field->decimals;
        made.positiveLimit = powerOfTen(made.wholeDigits + made.decimals);
        // A minus sign takes one of the characters.
        made.negativeLimit = powerOfTen(made.wholeDigits - 1 + made.decimals);
    }
}

FieldWidths::Limits FieldWidths::limitsAt(std::size_t at, int scale) const {
    if (at >= fields_.size() || fields_[at].wholeDigits < 0) return {};
    const Field& field = fields_[at];
    const bool own = scale == field.decimals;
    const std::int64_t positive = own ? field.positiveLimit : powerOfTen(field.wholeDigits + scale);
    const std::int64_t negative = own ? field.negativeLimit : powerOfTen(field.wholeDigits - 1 + scale);
    // The stored limits are the first mantissas that fail, hence the step of one inwards. A field
    // one character wide gets 9 and 0.
    return {.highest = positive - 1, .lowest = -(negative - 1)};
}

bool FieldWidths::fitsAtScale(const Field& field, std::int64_t mantissa, int scale) {
    // Only the digits before the point are held to the width: 7 whole digits at scale 4 allow a
    // positive mantissa below 10^11.
    const std::int64_t limit = powerOfTen(field.wholeDigits - (mantissa < 0 ? 1 : 0) + scale);
    return mantissa < 0 ? mantissa > -limit : mantissa < limit;
}

void FieldWidths::refuse(std::size_t at, const db::Decimal& sum, const OrgLink& org, std::int64_t nstr,
                         std::string_view outcome) const {
    failFor(org,
            fmt::format("з її звітом сума рядка {} в полі «{}» ({}) не вміщується в поле", nstr,
                        fields_[at].name, sum.toString()),
            outcome);
}

void FieldWidths::require(const db::Record& row, const OrgLink& org, std::int64_t nstr) const {
    for (std::size_t at = 0; at < row.size() && at < fields_.size(); ++at) {
        const auto* amount = std::get_if<db::Decimal>(&row.at(at).variant());
        if (amount != nullptr && !fits(at, amount->mantissa(), amount->scale()))
            refuse(at, *amount, org, nstr);
    }
}

}  // namespace pelt::framework::consolidation
