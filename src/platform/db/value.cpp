/*
 * Reads a cell's variant as one wanted kind and formats it for messages. Each typed read gives a
 * blank for an empty value, then tries its own kind, and the amount and double reads also take an
 * integer. Whatever is left goes to wrongKind, which throws with the toString text.
 */
#include "platform/db/value.h"

#include <ostream>

#include <fmt/format.h>

#include "platform/db/db_error.h"

namespace pelt::db {
namespace {

[[noreturn]] void wrongKind(const Value& value, std::string_view wanted) {
    throw DbError(fmt::format("Значення «{}» не є {}", value.toString(), wanted));
}

template <class T>
const T* as(const Value::Variant& v) {
    return std::get_if<T>(&v);
}

}  // namespace

std::string_view Value::text() const {
    if (isEmpty()) return {};
    // The view points into this value's own bytes, in place or on the heap, so it must not outlive
    // the value or a change to it.
    if (const auto* s = as<Text>(v_)) return *s;
    wrongKind(*this, "текстом");
}

Decimal Value::decimal() const {
    if (isEmpty()) return {};
    if (const auto* d = as<Decimal>(v_)) return *d;
    if (const auto* i = as<std::int64_t>(v_)) return Decimal(*i);
    wrongKind(*this, "сумою");
}

std::int64_t Value::integer() const {
    if (isEmpty()) return 0;
    if (const auto* i = as<std::int64_t>(v_)) return *i;
    wrongKind(*this, "цілим числом");
}

double Value::real() const {
    if (isEmpty()) return 0;
    if (const auto* d = as<double>(v_)) return *d;
    // Integers beyond 2^53 may be rounded here, since a double has 53 bits of precision.
    if (const auto* i = as<std::int64_t>(v_)) return static_cast<double>(*i);
    wrongKind(*this, "числом");
}

bool Value::logical() const {
    if (isEmpty()) return false;
    if (const auto* b = as<bool>(v_)) return *b;
    wrongKind(*this, "логічним значенням");
}

std::string_view Value::date() const {
    if (isEmpty()) return {};
    // Plain text is refused even when it looks like a date; only DateText passes.
    if (const auto* d = as<DateText>(v_)) return d->text;
    wrongKind(*this, "датою");
}

std::string Value::toString() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const Text& s) const { return s.str(); }
        std::string operator()(const Decimal& d) const { return d.toString(); }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(bool b) const { return b ? "T" : "F"; }
        std::string operator()(const DateText& d) const { return d.text.str(); }
    };
    return std::visit(Visitor{}, v_);
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    // An empty value and an empty text both give "" from toString, so the marker tells them apart.
    return out << (value.isEmpty() ? std::string("<порожньо>") : value.toString());
}

}  // namespace pelt::db
