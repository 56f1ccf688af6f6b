#pragma once
// A typed cell value: empty, text, exact amount, integer, double, logical or date text.
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

#include "platform/db/decimal.h"
#include "platform/db/text.h"

namespace pelt::db {

// A date "YYYY-MM-DD" or a date and time "YYYY-MM-DD HH:MM:SS".
struct DateText {
    Text text;
    friend bool operator==(const DateText&, const DateText&) = default;
};

class Value {
public:
    using Variant = std::variant<std::monostate, Text, Decimal, std::int64_t, double, bool, DateText>;

    Value() = default;
    Value(Text text) : v_(std::move(text)) {}                      // NOLINT(google-explicit-constructor)
    Value(const std::string& text) : v_(Text(text)) {}             // NOLINT(google-explicit-constructor)
    Value(std::string_view text) : v_(Text(text)) {}               // NOLINT(google-explicit-constructor)
    Value(const char* text) : v_(Text(text)) {}                    // NOLINT(google-explicit-constructor)
    Value(Decimal amount) : v_(amount) {}                    // NOLINT(google-explicit-constructor)
    template <std::integral I>
    requires(!std::same_as<I, bool>) Value(I integer)
        : v_(static_cast<std::int64_t>(integer)) {}  // NOLINT(google-explicit-constructor)
    Value(double real) : v_(real) {}                 // NOLINT(google-explicit-constructor)
    Value(bool logical) : v_(logical) {}             // NOLINT(google-explicit-constructor)
    Value(DateText date) : v_(std::move(date)) {}    // NOLINT(google-explicit-constructor)

    bool isEmpty() const { return std::holds_alternative<std::monostate>(v_); }
    const Variant& variant() const { return v_; }

    // Typed reads. An empty value reads as the blank of the kind ("", 0, false); a value of
    // another kind throws DbError, except that an integer reads as an amount and a double.
    std::string_view text() const;
    Decimal decimal() const;
    std::int64_t integer() const;
    double real() const;
    bool logical() const;
    // The date text, "" for an empty date.
    std::string_view date() const;

    // The value as a user would read it, for messages.
    std::string toString() const;

    friend bool operator==(const Value&, const Value&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Value& value);

private:
    Variant v_;
};
static_assert(sizeof(Value) <= 24, "a row of many cells is read and walked whole");

}  // namespace pelt::db
