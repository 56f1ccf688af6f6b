#include "platform/dbf/value_decoding.h"

#include <fmt/format.h>
#include <algorithm>
#include <bit>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "platform/dbf/byte_order.h"
#include "platform/dbf/value_error.h"

namespace pelt::dbf {
namespace {

constexpr std::int64_t kMaxJulianDay = 5373484;  // 9999-12-31
constexpr std::int32_t kMillisecondsPerDay = 86'400'000;

bool isBlank(char c) { return c == ' ' || c == '\0'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool allDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int digitsValue(std::string_view s) {
    int v = 0;
    for (const char c : s) v = v * 10 + (c - '0');
    return v;
}

void decodeText(std::string_view bytes, const ByteDecoder& text, Value& out) {
    bytes = bytes.substr(0, bytes.find('\0'));
    const auto last = bytes.find_last_not_of(' ');
    bytes = last == std::string_view::npos ? std::string_view() : bytes.substr(0, last + 1);
    if (auto* s = std::get_if<std::string>(&out)) {
        text.decode(bytes, *s);
    } else {
        out = text.decode(bytes);
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Fast path for the form numbers are stored in, "-123.45" with at most `scale` decimals, read straight
// from the field's bytes. The digits gather in an unsigned mantissa, which cannot overflow into undefined
// behaviour; more digits than a mantissa holds leave the number to the general path.
std::optional<db::Decimal> storedNumber(std::string_view t, int scale) {
    constexpr std::size_t kMaxDigits = 18;
    const bool negative = t.front() == '-';
    std::uint64_t m = 0;
    std::size_t i = negative ? 1 : 0;
    const std::size_t integerStart = i;
    for (; i < t.size() && isDigit(t[i]); ++i) m = m * 10 + static_cast<std::uint64_t>(t[i] - '0');
    std::size_t digits = i - integerStart;
    std::size_t decimals = 0;
    if (i < t.size() && t[i] == '.') {
        const std::size_t fractionStart = ++i;
        for (; i < t.size() && isDigit(t[i]); ++i) m = m * 10 + static_cast<std::uint64_t>(t[i] - '0');
        decimals = i - fractionStart;
        digits += decimals;
    }
    const auto wanted = static_cast<std::size_t>(scale);
    if (i != t.size() || digits == 0 || digits > kMaxDigits || decimals > wanted ||
        digits + wanted - decimals > kMaxDigits)
        return std::nullopt;
    for (; decimals < wanted; ++decimals) m *= 10;
    const auto mantissa = static_cast<std::int64_t>(m);
    return db::Decimal::fromMantissa(negative ? -mantissa : mantissa, scale);
}

// Sets `out` to `value`, in place when it holds that kind already.
template <class T>
void put(Value& out, T value) {
    if (auto* held = std::get_if<T>(&out)) {
        *held = std::move(value);
    } else {
        out = std::move(value);
    }
}

void number(const Field& field, std::string_view bytes, const ByteDecoder& text, Value& out) {
    if (const auto d = decodeNumber(field, bytes, text)) return put(out, *d);
    put(out, std::monostate{});
}

Value date(std::string_view bytes, const ByteDecoder& text) {
    const std::string_view t = trimmed(bytes);
    if (t.empty() || t == "00000000") return std::monostate{};
    const std::chrono::year_month_day ymd =
        t.size() == 8 && allDigits(t) ? std::chrono::year(digitsValue(t.substr(0, 4))) /
                                            digitsValue(t.substr(4, 2)) / digitsValue(t.substr(6, 2))
                                      : std::chrono::year_month_day{};
    if (!ymd.ok()) throw ValueError(fmt::format("некоректна дата \"{}\"", text.decode(t)));
    return ymd;
}

Value logical(char c) {
    switch (c) {
        case 'T':
        case 't':
        case 'Y':
        case 'y':
            return true;
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            return false;
        case ' ':
        case '?':
        case '\0':
            return std::monostate{};
        default:
            throw ValueError(
                fmt::format("некоректне логічне значення (байт 0x{:02X})", static_cast<unsigned char>(c)));
    }
}

Value dateTime(const char* p) {
    const auto day = static_cast<std::int32_t>(loadLe<std::uint32_t>(p));
    const auto ms = static_cast<std::int32_t>(loadLe<std::uint32_t>(p + 4));
    if (day == 0 && ms == 0) return std::monostate{};
    if (day < 0 || day > kMaxJulianDay || ms < 0 || ms >= kMillisecondsPerDay)
        throw ValueError(fmt::format("некоректні дата й час (день {}, мілісекунди {})", day, ms));
    return DateTime{fromJulianDay(day), std::chrono::milliseconds(ms)};
}

}  // namespace

std::optional<db::Decimal> decodeNumber(const Field& field, std::string_view bytes, const ByteDecoder& text) {
    const std::string_view t = trimmed(bytes);
    if (t.empty()) return std::nullopt;
    const int scale = std::min(field.decimals, db::Decimal::kMaxScale);
    if (const auto d = storedNumber(t, scale)) return d;
    try {
        if (const auto d = db::Decimal::parse(t)) return d->rescaled(scale);
        double v = 0;
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (ec == std::errc() && end == t.data() + t.size()) return db::Decimal::fromDouble(v, scale);
    } catch (const db::DecimalError&) {
        throw ValueError(fmt::format("завелике число \"{}\"", text.decode(t)));
    }
    throw ValueError(fmt::format("некоректне число \"{}\"", text.decode(t)));
}

void decodeValue(const Field& field, std::string_view bytes, const ByteDecoder& text, Value& out) {
    switch (field.type) {
        case FieldType::Numeric:
        case FieldType::Float:
            number(field, bytes, text, out);
            return;
        case FieldType::Date:
            out = date(bytes, text);
            return;
        case FieldType::Logical:
            out = logical(bytes[0]);
            return;
        case FieldType::Integer:
            put(out, static_cast<std::int32_t>(loadLe<std::uint32_t>(bytes.data())));
            return;
        case FieldType::Double:
            put(out, std::bit_cast<double>(loadLe<std::uint64_t>(bytes.data())));
            return;
        case FieldType::Currency:
            put(out,
                db::Decimal::fromMantissa(static_cast<std::int64_t>(loadLe<std::uint64_t>(bytes.data())), 4));
            return;
        case FieldType::DateTime:
            out = dateTime(bytes.data());
            return;
        case FieldType::Memo:
            throw std::logic_error("memo values are read through the memo file");
        case FieldType::Character:
        default:
            decodeText(bytes, text, out);
            return;
    }
}

std::uint32_t decodeMemoBlock(std::string_view bytes) {
    if (bytes.size() == 4) return loadLe<std::uint32_t>(bytes.data());
    const std::string_view t = trimmed(bytes);
    std::uint32_t block = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), block);
    if (!t.empty() && (ec != std::errc() || end != t.data() + t.size()))
        throw ValueError("некоректний номер блоку мемо-поля");
    return block;
}

}  // namespace pelt::dbf
