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

constexpr std::uint64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// Fast path for the form numbers are stored in, "  -123.45" with at most `scale` decimals, read in one pass
// over the field's bytes (blanks around it skipped). The digits gather in an unsigned mantissa, which
// cannot overflow into undefined behaviour; more digits than a mantissa holds, or any other form, leave
// the number to the general path.
bool storedNumber(const char* p, const char* end, int scale, std::int64_t& mantissa) {
    constexpr int kMaxDigits = 18;
    const bool negative = *p == '-';
    p += negative ? 1 : 0;
    std::uint64_t m = 0;
    const char* const integerStart = p;
    while (p < end && isDigit(*p)) m = m * 10 + static_cast<std::uint64_t>(*p++ - '0');
    const auto integers = static_cast<int>(p - integerStart);
    int decimals = 0;
    if (p < end && *p == '.') {
        const char* const fractionStart = ++p;
        while (p < end && isDigit(*p)) m = m * 10 + static_cast<std::uint64_t>(*p++ - '0');
        decimals = static_cast<int>(p - fractionStart);
    }
    while (p < end && isBlank(*p)) ++p;
    if (p != end || integers + decimals == 0 || integers + decimals > kMaxDigits || decimals > scale ||
        integers + scale > kMaxDigits)
        return false;
    const auto scaled = static_cast<std::int64_t>(m * kPow10[scale - decimals]);
    mantissa = negative ? -scaled : scaled;
    return true;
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

// A number in a form other than the stored one (its text trimmed, not empty); ValueError when it is none.
db::Decimal otherNumber(std::string_view t, int scale, const ByteDecoder& text) {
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

const char* skipBlanks(const char* p, const char* end) {
    while (p < end && isBlank(*p)) ++p;
    return p;
}

int scaleOf(const Field& field) { return std::clamp(field.decimals, 0, db::Decimal::kMaxScale); }

// The number goes into `out` as the scalars it is made of: a decimal handed over through memory (an
// optional) is read back before its parts are stored, which stalls the read.
void number(const Field& field, std::string_view bytes, const ByteDecoder& text, Value& out) {
    const char* const end = bytes.data() + bytes.size();
    const char* const p = skipBlanks(bytes.data(), end);
    if (p == end) return put(out, std::monostate{});
    const int scale = scaleOf(field);
    std::int64_t m = 0;
    put(out, storedNumber(p, end, scale, m) ? db::Decimal::fromMantissa(m, scale)
                                            : otherNumber(trimmed(bytes), scale, text));
}

void date(std::string_view bytes, const ByteDecoder& text, Value& out) {
    const std::string_view t = trimmed(bytes);
    if (t.empty() || t == "00000000") return put(out, std::monostate{});
    const std::chrono::year_month_day ymd =
        t.size() == 8 && allDigits(t) ? std::chrono::year(digitsValue(t.substr(0, 4))) /
                                            digitsValue(t.substr(4, 2)) / digitsValue(t.substr(6, 2))
                                      : std::chrono::year_month_day{};
    if (!ymd.ok()) throw ValueError(fmt::format("некоректна дата \"{}\"", text.decode(t)));
    put(out, ymd);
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
    const char* const end = bytes.data() + bytes.size();
    const char* const p = skipBlanks(bytes.data(), end);
    if (p == end) return std::nullopt;
    const int scale = scaleOf(field);
    if (std::int64_t m = 0; storedNumber(p, end, scale, m)) return db::Decimal::fromMantissa(m, scale);
    return otherNumber(trimmed(bytes), scale, text);
}

void decodeValue(const Field& field, std::string_view bytes, const ByteDecoder& text, Value& out) {
    switch (field.type) {
        case FieldType::Numeric:
        case FieldType::Float:
            number(field, bytes, text, out);
            return;
        case FieldType::Date:
            date(bytes, text, out);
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
