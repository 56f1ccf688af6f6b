/*
 * Reads the key of a report row in three forms: one joined text, a whole number, or a direct
 * comparison of two records. RowKey holds the field names; bind turns them into positions for one
 * layout, and the resulting Bound then reads records of that layout without searching by name. The
 * forms share one idea of blank, in which an empty cell, 0 and blank text are equal.
 */
#include "framework/consolidation/row_key.h"

#include <charconv>
#include <optional>
#include <variant>

#include <fmt/format.h>

#include "platform/text/trim.h"

namespace pelt::framework::consolidation {

namespace {

// A number read as an exact amount; nullopt for a value of another kind.
std::optional<db::Decimal> numberOf(const db::Value& value) {
    if (const auto* d = std::get_if<db::Decimal>(&value.variant())) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&value.variant())) return db::Decimal(*i);
    return std::nullopt;
}

// An empty cell, a 0, blank text and a blank date read alike, as the blank of the field.
bool isBlank(const db::Value& value) {
    if (value.isEmpty()) return true;
    if (const auto* date = std::get_if<db::DateText>(&value.variant())) return date->text.empty();
    if (const auto number = numberOf(value)) return number->isZero();
    // A value of any kind not tested here leaves `text` null and counts as not blank.
    const auto* text = std::get_if<db::Text>(&value.variant());
    return text != nullptr && text::trimBlanks(*text).empty();
}

// Adds nothing for a blank, so a 0 and an empty cell give the same key text.
void appendText(std::string& out, const db::Value& value) {
    if (isBlank(value)) return;
    if (const auto number = numberOf(value)) {
        std::int64_t mantissa = number->mantissa();
        int scale = number->scale();
        // Drops trailing zeros of the fraction so that equal amounts read alike: 1.50 (150, scale
        // 2) and 1.5 (15, scale 1) both give "15e-1", and 12.00 gives "12". Stopping at scale 0
        // keeps 100 as "100".
        for (; scale > 0 && mantissa % 10 == 0; --scale) mantissa /= 10;
        out += std::to_string(mantissa);
        if (scale > 0) out += fmt::format("e-{}", scale);
    } else if (const auto* text = std::get_if<db::Text>(&value.variant())) {
        out += text::trimBlanks(*text);
    } else {
        out += value.toString();
    }
}

bool sameValue(const db::Value& a, const db::Value& b) {
    const auto* p = std::get_if<db::Decimal>(&a.variant());
    const auto* q = std::get_if<db::Decimal>(&b.variant());
    // A shortcut for the common case: at equal scales the mantissas decide, zeros included,
    // without the blank tests below.
    if (p && q && p->scale() == q->scale()) return p->mantissa() == q->mantissa();
    // Must come before the comparisons by kind, since blanks of different kinds, such as 0 and "",
    // are equal.
    if (isBlank(a) || isBlank(b)) return isBlank(a) && isBlank(b);
    const auto x = numberOf(a);
    const auto y = numberOf(b);
    if (x && y) return *x == *y;
    const auto* s = std::get_if<db::Text>(&a.variant());
    const auto* t = std::get_if<db::Text>(&b.variant());
    if (s && t) return text::trimBlanks(*s) == text::trimBlanks(*t);
    return a == b;
}

}  // namespace

RowKey::Bound RowKey::bind(const db::Layout& layout) const {
    Bound bound;
    // Positions follow the order of fields_, so two Bounds of one RowKey line up field by field
    // even when their layouts differ.
    for (const std::string& field : fields_) bound.at_.push_back(layout.at(field));
    return bound;
}

std::string RowKey::Bound::of(const db::Record& record) const {
    std::string key;
    for (std::size_t i = 0; i < at_.size(); ++i) {
        // The separator keeps "1", "23" apart from "12", "3". It is added after blank fields too,
        // so a value cannot slip into its neighbour's place.
        if (i > 0) key += '\x1f';
        appendText(key, record.at(at_[i]));
    }
    return key;
}

std::optional<std::int64_t> RowKey::Bound::whole(const db::Record& record) const {
    return at_.size() == 1 ? wholeOf(record.at(at_[0])) : std::nullopt;
}

std::optional<std::size_t> RowKey::Bound::onlyField() const {
    return at_.size() == 1 ? std::optional(at_[0]) : std::nullopt;
}

std::string RowKey::textOf(const db::Value& value) {
    std::string text;
    appendText(text, value);
    return text;
}

std::optional<std::int64_t> RowKey::wholeOf(const db::Value& value) {
    if (const auto number = numberOf(value)) {
        std::int64_t mantissa = number->mantissa();
        int scale = number->scale();
        // 12.00 becomes 12; 1.5 keeps scale 1 and gives nullopt.
        for (; scale > 0 && mantissa % 10 == 0; --scale) mantissa /= 10;
        return scale == 0 ? std::optional(mantissa) : std::nullopt;
    }
    const std::string text = textOf(value);
    if (text.empty()) return 0;
    // "0" is text only: the number 0 is blank.
    std::int64_t number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text counts only when printing the number gives it back exactly: "12" passes, while "007",
    // "5x" and a value too large for 64 bits do not.
    if (ec != std::errc() || end != text.data() + text.size() || number == 0 ||
        std::to_string(number) != text)
        return std::nullopt;
    return number;
}

bool RowKey::same(const db::Value& a, const db::Value& b) { return sameValue(a, b); }

bool RowKey::Bound::same(const db::Record& a, const Bound& other, const db::Record& b) const {
    // `other` must be bound from the same key fields, as its positions are read by this Bound's
    // indexes. A key without fields matches any two records.
    for (std::size_t i = 0; i < at_.size(); ++i)
        if (!sameValue(a.at(at_[i]), b.at(other.at_[i]))) return false;
    return true;
}

}  // namespace pelt::framework::consolidation
