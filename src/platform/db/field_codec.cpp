/*
 * Converts values between their in-memory Value form and the NULL, integer, real or text that a
 * table cell holds. On the way in, encode() picks a converter by the field's type, and its result
 * goes to bindStored() for a statement or to literalOf() for SQL text. On the way out,
 * decodeField() and its narrower siblings look at the cell's actual SQLite type first, since a
 * column can hold another kind than its declaration suggests. Both directions must agree on what
 * each field type stores, and storedValueOf() and storedAsIs() depend on that match. Encoded text
 * is only a view into the Value or the caller's scratch string, so both must outlive its use.
 */
#include "platform/db/field_codec.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace pelt::db {
namespace {

using Kind = Stored::Kind;

// These three fill Stored by position, so they depend on its member order: kind, integer, real,
// text.
Stored integerStored(std::int64_t v) { return Stored{Kind::Integer, v, 0, {}}; }
Stored realStored(double v) { return Stored{Kind::Real, 0, v, {}}; }
Stored textStored(std::string_view v) { return Stored{Kind::Text, 0, 0, v}; }

// Strips only the space character; tabs and line breaks stay. The result is a view into `s`.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    // Without this exit an all-blank text would reach substr() with npos as its start, which
    // throws.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The first `width` characters of UTF-8 text without trailing blanks.
std::string_view cutToWidth(std::string_view s, int width) {
    // Counts characters, not bytes: "їжак" cut to 2 keeps the four bytes of "їж".
    int characters = 0;
    std::size_t pos = 0;
    for (; pos < s.size(); ++pos) {
        // Bytes of the form 10xxxxxx continue a character. Skipping them means the loop can stop
        // only at the first byte of a character, so a cut never splits one.
        if ((static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) continue;
        if (characters == width) break;
        ++characters;
    }
    // Blanks are dropped after the cut, since cutting can expose new ones: "ab  cd" at width 4
    // gives "ab  " and then "ab".
    const auto last = s.substr(0, pos).find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

// Text and dates are returned as views of the value itself; `scratch` is written only for the
// other types. The caller must keep both alive while it uses the result.
std::string_view textOf(const Value& value, std::string& scratch) {
    if (const auto* s = std::get_if<Text>(&value.variant())) return *s;
    if (const auto* d = std::get_if<DateText>(&value.variant())) return d->text;
    scratch = value.toString();
    return scratch;
}

// Being noreturn, it lets the converters end a failing branch without a return value.
[[noreturn]] void reject(const ErrorScope& scope, const FieldDecl& field, const Value& value,
                         std::string_view why) {
    scope.fail(fmt::format("поле «{}»: значення «{}» {}", field.name, value.toString(), why));
}

// Brings any numeric value to `scale` decimals. Two failures are kept apart: nullopt from the
// visitor means the value is no number, while a DecimalError means the number does not fit.
Decimal amountOf(const Value& value, const FieldDecl& field, int scale, const ErrorScope& scope) {
    struct Visitor {
        int scale;
        std::optional<Decimal> operator()(std::monostate) const { return Decimal(0).rescaled(scale); }
        std::optional<Decimal> operator()(const Text& s) const {
            // Blank text counts as zero, just like an absent value, and is not an error.
            if (trimmed(s).empty()) return Decimal(0).rescaled(scale);
            const auto parsed = Decimal::parse(s);
            // Text is parsed at its own scale and then rounded: "12.345" at scale 2 becomes 12.35.
            return parsed ? std::optional(parsed->rescaled(scale)) : std::nullopt;
        }
        std::optional<Decimal> operator()(const Decimal& d) const { return d.rescaled(scale); }
        std::optional<Decimal> operator()(std::int64_t i) const { return Decimal(i).rescaled(scale); }
        std::optional<Decimal> operator()(double d) const { return Decimal::fromDouble(d, scale); }
        std::optional<Decimal> operator()(bool b) const { return Decimal(b ? 1 : 0).rescaled(scale); }
        std::optional<Decimal> operator()(const DateText&) const { return std::nullopt; }
    };
    std::optional<Decimal> amount;
    try {
        amount = std::visit(Visitor{scale}, value.variant());
    } catch (const DecimalError&) {
        reject(scope, field, value, "не вміщується в поле");
    }
    if (!amount) reject(scope, field, value, "не є числом");
    return *amount;
}

// Takes doubles, Decimals and text directly, so that their fraction survives.
double realOf(const Value& value, const FieldDecl& field, const ErrorScope& scope) {
    if (const auto* d = std::get_if<double>(&value.variant())) return *d;
    if (const auto* d = std::get_if<Decimal>(&value.variant())) return d->toDouble();
    if (const auto* s = std::get_if<Text>(&value.variant())) {
        if (trimmed(*s).empty()) return 0;
        if (const auto parsed = Decimal::parse(*s)) return parsed->toDouble();
        reject(scope, field, value, "не є числом");
    }
    // What is left is a whole number, a bool, no value or a date, so scale 0 loses nothing;
    // amountOf() rejects the date.
    return amountOf(value, field, 0, scope).toDouble();
}

bool logicalOf(const Value& value, const FieldDecl& field, const ErrorScope& scope) {
    if (const auto* b = std::get_if<bool>(&value.variant())) return *b;
    if (const auto* s = std::get_if<Text>(&value.variant())) {
        static constexpr std::array<std::string_view, 5> kTrue{"T", ".T.", "Y", "1", "TRUE"};
        static constexpr std::array<std::string_view, 6> kFalse{"", "F", ".F.", "N", "0", "FALSE"};
        // Blanks and ASCII case are ignored, so " .t. " matches ".T.". Blank text matches the
        // empty entry of kFalse and reads as false.
        std::string upper(trimmed(*s));
        for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c;
        if (std::find(kTrue.begin(), kTrue.end(), upper) != kTrue.end()) return true;
        if (std::find(kFalse.begin(), kFalse.end(), upper) != kFalse.end()) return false;
        reject(scope, field, value, "не є логічним значенням");
    }
    // Other types go by whether their amount at scale 0 is zero; a date is rejected inside
    // amountOf().
    return !amountOf(value, field, 0, scope).isZero();
}

// Reads exactly `count` digits, or returns -1 at the first other character. It does no bounds
// check, so callers verify the length of `s` beforehand.
int digitsAt(std::string_view s, std::size_t from, std::size_t count) {
    int n = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        n = n * 10 + (s[i] - '0');
    }
    return n;
}

bool isDate(std::string_view s) {
    // The length is tested first, which makes the fixed positions used below valid.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    const int y = digitsAt(s, 0, 4);
    const int m = digitsAt(s, 5, 2);
    const int d = digitsAt(s, 8, 2);
    // Year 0 is refused here along with non-digits. A month or day of 0 passes on to ok(), which
    // also knows month lengths and leap years: 2024-02-29 is accepted, 2023-02-29 is not.
    if (y < 1 || m < 0 || d < 0) return false;
    return std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                       std::chrono::day{static_cast<unsigned>(d)}}
        .ok();
}

// Expects exactly one space between date and time. 23:59:59 is the last time taken; 24:00:00 and a
// leap second of 60 are refused.
bool isDateTime(std::string_view s) {
    if (s.size() != 19 || !isDate(s.substr(0, 10)) || s[10] != ' ' || s[13] != ':' || s[16] != ':')
        return false;
    const int h = digitsAt(s, 11, 2);
    const int m = digitsAt(s, 14, 2);
    const int sec = digitsAt(s, 17, 2);
    return h >= 0 && h < 24 && m >= 0 && m < 60 && sec >= 0 && sec < 60;
}

// Accepts only text and dates; a number is rejected even if its digits could be read as a date.
Stored dateStored(const Value& value, const FieldDecl& field, std::string& scratch, const ErrorScope& scope) {
    if (!std::holds_alternative<Text>(value.variant()) &&
        !std::holds_alternative<DateText>(value.variant()))
        reject(scope, field, value, "не є датою");
    const std::string_view s = trimmed(textOf(value, scratch));
    // A blank date becomes a default Stored, which is NULL, whatever the field's NOT NULL flag
    // says.
    if (s.empty()) return {};
    if (field.type == FieldType::Date) {
        if (isDate(s)) return textStored(s);
        // A date field drops the time part of a valid date and time: "2024-05-01 13:45:00" is
        // stored as "2024-05-01".
        if (isDateTime(s)) return textStored(s.substr(0, 10));
        reject(scope, field, value, "не є датою РРРР-ММ-ДД");
    }
    if (isDateTime(s)) return textStored(s);
    if (isDate(s)) {
        // `s` views the value and not `scratch`, because the other types were rejected above. The
        // completed text has to live in `scratch`, since the returned Stored only points at it.
        scratch = std::string(s) + " 00:00:00";
        return textStored(scratch);
    }
    reject(scope, field, value, "не є датою і часом РРРР-ММ-ДД ГГ:ХХ:СС");
}

// The type is shown as its declaration letter, such as N or D.
[[noreturn]] void badStored(const Statement& statement, int column, const FieldDecl& field) {
    statement.fail(fmt::format("поле «{}»: збережене значення «{}» не відповідає типу {}", field.name,
                               statement.columnText(column), static_cast<char>(field.type)));
}

// `stored` is column `column` of the statement's row, of type `kind`.
std::int64_t storedInteger(const Statement& statement, int column, sqlite3_value* stored, int kind,
                           const FieldDecl& field) {
    if (kind == SQLITE_INTEGER) return sqlite3_value_int64(stored);
    if (kind == SQLITE_FLOAT) {
        const double x = sqlite3_value_double(stored);
        // The bound lies just under the int64 maximum of about 9.223e18, so llround() cannot
        // overflow. NaN and infinities fail the test and are reported, as are text and blobs.
        if (std::isfinite(x) && std::fabs(x) < 9.2e18) return std::llround(x);
    }
    badStored(statement, column, field);
}

std::string_view storedText(sqlite3_value* stored) {
    // The text is fetched before its byte count, because sqlite3_value_text() may convert the
    // value and change its length. It returns null for NULL or when memory runs out.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(stored));
    return text == nullptr ? std::string_view() : std::string_view(text, sqlite3_value_bytes(stored));
}

}  // namespace

// Must agree with the types declared INTEGER in the storage type table and with the cases of
// encode() that return an integer.
bool storesInteger(FieldType type) {
    switch (type) {
        case FieldType::Numeric:
        case FieldType::Float:
        case FieldType::Currency:
        case FieldType::Integer:
        case FieldType::Logical:
            return true;
        default:
            return false;
    }
}

Stored encode(const Value& value, const FieldDecl& field, std::string& scratch, const ErrorScope& scope) {
    // An amount of the field's own scale is stored as its mantissa.
    if (const auto* d = std::get_if<Decimal>(&value.variant());
        d && d->scale() == field.decimals && field.isScaled())
        return integerStored(d->mantissa());
    if (value.isEmpty()) {
        // Empty dates are NULL regardless of the flag, and other types only when the field is
        // nullable. A NOT NULL field gets its blank instead: empty text, 0.0 or 0.
        if (field.isDateLike() || !field.notNull) return {};
        if (field.isText()) return textStored({});
        return field.type == FieldType::Double ? realStored(0) : integerStored(0);
    }
    switch (field.type) {
        case FieldType::Character:
            // For a number, textOf() writes into `scratch`, so the cut view then points there and
            // not into the value.
            return textStored(cutToWidth(textOf(value, scratch), field.width));
        case FieldType::Memo:
            return textStored(textOf(value, scratch));
        case FieldType::Numeric:
        case FieldType::Float:
        case FieldType::Currency:
            return integerStored(amountOf(value, field, field.decimals, scope).mantissa());
        case FieldType::Integer:
            return integerStored(amountOf(value, field, 0, scope).mantissa());
        case FieldType::Logical:
            return integerStored(logicalOf(value, field, scope) ? 1 : 0);
        case FieldType::Double:
            return realStored(realOf(value, field, scope));
        case FieldType::Date:
        case FieldType::DateTime:
            return dateStored(value, field, scratch, scope);
    }
    // Reached only when the type is none of the enumerators; the switch has no default.
    reject(scope, field, value, "має невідомий тип поля");
}

// `kind` decides which member counts; the others just hold their defaults.
void bindStored(Statement& statement, int index, const Stored& stored) {
    switch (stored.kind) {
        case Kind::Null:
            statement.bindNull(index);
            break;
        case Kind::Integer:
            statement.bindInt(index, stored.integer);
            break;
        case Kind::Real:
            statement.bindReal(index, stored.real);
            break;
        case Kind::Text:
            statement.bindText(index, stored.text);
            break;
    }
}

Value storedValueOf(const Value& value, const FieldDecl& field, const ErrorScope& scope) {
    const auto& v = value.variant();
    // These pairs come back from encoding unchanged, so the value is returned as is. Text is not
    // among them, since it may be cut to the width.
    const bool asStored = (field.isScaled() && std::holds_alternative<Decimal>(v) &&
                           std::get<Decimal>(v).scale() == field.decimals) ||
                          (field.type == FieldType::Logical && std::holds_alternative<bool>(v)) ||
                          (field.type == FieldType::Integer && std::holds_alternative<std::int64_t>(v));
    if (asStored) return value;
    std::string scratch;
    // Encoding and then rebuilding applies the same cuts, rounding and rejections as a real write,
    // without touching the database.
    const Stored stored = encode(value, field, scratch, scope);
    switch (stored.kind) {
        case Kind::Integer:
            // The integer is a mantissa here: 1234 with 2 decimals reads as 12.34.
            if (field.isScaled()) return Decimal::fromMantissa(stored.integer, field.decimals);
            if (field.type == FieldType::Logical) return stored.integer != 0;
            return stored.integer;
        case Kind::Real:
            return stored.real;
        case Kind::Text:
            if (field.isDateLike()) return DateText{Text(stored.text)};
            return Value(stored.text);
        case Kind::Null:
            break;
    }
    return {};
}

std::string literalOf(const Stored& stored) {
    switch (stored.kind) {
        case Kind::Integer:
            return std::to_string(stored.integer);
        case Kind::Real:
            // The shortest form that reads back as the same double, so valueOfLiteral() recovers
            // it exactly.
            return fmt::format("{}", stored.real);
        case Kind::Text:
            return quoteText(stored.text);
        case Kind::Null:
            break;
    }
    return "NULL";
}

Value valueOfLiteral(std::string_view literal, const FieldDecl& field) {
    // The size test keeps a lone quote from serving as both the opening and the closing one.
    if (literal.size() >= 2 && literal.front() == '\'' && literal.back() == '\'') {
        std::string text;
        for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
            text += literal[i];
            // A quote inside the literal is doubled, so its second copy is skipped: 'it''s' yields
            // it's.
            if (literal[i] == '\'') ++i;
        }
        if (field.isDateLike()) return DateText{text};
        return text;
    }
    if (field.type == FieldType::Double) {
        double real = 0;
        const auto [end, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), real);
        // The whole literal must be consumed. "NULL" and trailing characters therefore give the
        // empty value.
        return ec == std::errc() && end == literal.data() + literal.size() ? Value(real) : Value();
    }
    std::int64_t integer = 0;
    const auto [end, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), integer);
    if (ec != std::errc() || end != literal.data() + literal.size()) return {};
    // Amount literals carry the mantissa: 1250 for a field with 2 decimals is 12.50.
    if (field.isScaled()) return Decimal::fromMantissa(integer, field.decimals);
    if (field.type == FieldType::Logical) return integer != 0;
    return integer;
}

std::optional<Stored> storedAsIs(const Statement& statement, int column, const FieldDecl& field) {
    sqlite3_value* const stored = statement.columnValue(column);
    const int kind = sqlite3_value_type(stored);
    // NULL is taken only where encode() itself would write NULL.
    if (kind == SQLITE_NULL)
        return field.isDateLike() || !field.notNull ? std::optional(Stored{}) : std::nullopt;
    if (kind == SQLITE_INTEGER) {
        const std::int64_t v = sqlite3_value_int64(stored);
        // Any bit other than the lowest means the value is neither 0 nor 1. A 2 reads as true but
        // would be written as 1, so it is not passed on.
        if (field.type == FieldType::Logical && (v & ~std::int64_t{1}) != 0) return std::nullopt;
        return storesInteger(field.type) ? std::optional(integerStored(v)) : std::nullopt;
    }
    if (kind == SQLITE_FLOAT)
        return field.type == FieldType::Double ? std::optional(realStored(sqlite3_value_double(stored)))
                                               : std::nullopt;
    if (kind != SQLITE_TEXT) return std::nullopt;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(stored));
    const std::string_view text =
        bytes == nullptr ? std::string_view() : std::string_view(bytes, sqlite3_value_bytes(stored));
    bool asIs = false;
    switch (field.type) {
        case FieldType::Character:
            // The sizes match only if the text is within the width and has no trailing blanks.
            asIs = cutToWidth(text, field.width).size() == text.size();
            break;
        case FieldType::Memo:
            asIs = true;
            break;
        case FieldType::Date:
            asIs = isDate(text);
            break;
        case FieldType::DateTime:
            asIs = isDateTime(text);
            break;
        default:
            break;
    }
    return asIs ? std::optional(textStored(text)) : std::nullopt;
}

std::optional<std::int64_t> decodeInteger(const Statement& statement, int column, const FieldDecl& field) {
    // The declared type is checked before the cell, so a wrong call fails even on a NULL.
    if (!storesInteger(field.type)) statement.fail(fmt::format("поле «{}» не є числовим", field.name));
    sqlite3_value* const stored = statement.columnValue(column);
    const int kind = sqlite3_value_type(stored);
    if (kind == SQLITE_NULL) return std::nullopt;
    return storedInteger(statement, column, stored, kind, field);
}

std::string_view decodeText(const Statement& statement, int column, const FieldDecl& field) {
    const bool date = field.type == FieldType::Date || field.type == FieldType::DateTime;
    if (!date && field.type != FieldType::Character && field.type != FieldType::Memo)
        statement.fail(fmt::format("поле «{}» не є текстовим", field.name));
    sqlite3_value* const stored = statement.columnValue(column);
    const int kind = sqlite3_value_type(stored);
    if (kind == SQLITE_NULL) return {};
    // Dates must be real text. Character and memo fields also take numbers, which SQLite renders
    // as text, but not blobs.
    if (date ? kind != SQLITE_TEXT : kind == SQLITE_BLOB) badStored(statement, column, field);
    return storedText(stored);
}

Value decodeField(const Statement& statement, int column, const FieldDecl& field) {
    sqlite3_value* const stored = statement.columnValue(column);
    const int kind = sqlite3_value_type(stored);
    // Tested before the type switch, so NULL reads as empty for all field types.
    if (kind == SQLITE_NULL) return {};
    switch (field.type) {
        case FieldType::Character:
        case FieldType::Memo:
            if (kind == SQLITE_BLOB) badStored(statement, column, field);
            return Value(storedText(stored));
        case FieldType::Numeric:
        case FieldType::Float:
        case FieldType::Currency:
            return Decimal::fromMantissa(storedInteger(statement, column, stored, kind, field),
                                         field.decimals);
        case FieldType::Integer:
            return storedInteger(statement, column, stored, kind, field);
        case FieldType::Logical:
            return storedInteger(statement, column, stored, kind, field) != 0;
        case FieldType::Double:
            // An integer cell is accepted too, and sqlite3_value_double() widens it.
            if (kind != SQLITE_INTEGER && kind != SQLITE_FLOAT) badStored(statement, column, field);
            return sqlite3_value_double(stored);
        case FieldType::Date:
        case FieldType::DateTime:
            if (kind != SQLITE_TEXT) badStored(statement, column, field);
            return DateText{std::string(storedText(stored))};
    }
    badStored(statement, column, field);
}

// No field is consulted, so an amount comes back as its bare mantissa and a date as plain text.
// Blobs take the default branch and are read as text.
Value decodeRaw(const Statement& statement, int column) {
    switch (statement.columnType(column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return statement.columnInt(column);
        case SQLITE_FLOAT:
            return statement.columnReal(column);
        default:
            return Value(statement.columnText(column));
    }
}

}  // namespace pelt::db
