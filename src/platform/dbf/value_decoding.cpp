/*
 * Turns the stored bytes of a record into Values, field by field. A FieldPlan fixes kind, scale,
 * offset and width ahead of time, so decodeRecord walks the plans and decodeValue switches on the
 * kind. Numbers and dates first try a quick reader for the usual written form, then fall back to
 * slower functions that tell blank from damaged input. Results go into the caller's Value, in
 * place where it already holds the right kind, so a reused row can keep its string buffers. Bytes
 * that make no value surface as ValueError, with neither file nor record named.
 */
#include "platform/dbf/value_decoding.h"

#include <fmt/format.h>
#include <algorithm>
#include <bit>
#include <charconv>
#include <optional>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/dbf/byte_order.h"
#include "platform/dbf/memo_reader.h"
#include "platform/dbf/value_error.h"
#include "platform/dbf/written_date.h"

namespace pelt::dbf {
namespace {

constexpr std::int64_t kMaxJulianDay = 5373484;  // 9999-12-31
constexpr std::int32_t kMillisecondsPerDay = 86'400'000;

// Zero bytes count as blank too, so padding of either sort is trimmed from dates and memo block
// numbers; otherNumber refuses zero bytes before it trims.
bool isBlank(char c) { return c == ' ' || c == '\0'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// True for an empty view as well, which is why otherDate tests the length first.
bool allDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Checks nothing: the caller has made sure of digits and passes four at most, so the int cannot
// overflow.
int digitsValue(std::string_view s) {
    int v = 0;
    for (const char c : s) v = v * 10 + (c - '0');
    return v;
}

#if defined(__SSE2__)

// Bit i of the result is set when p[i] equals `c`. The load is unaligned, but all 16 bytes from
// `p` must be readable.
unsigned lanesOf(const char* p, char c) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))));
}

// Lanes from `low` (at least 0) to below `high` (at most 16 counts).
unsigned lanesBetween(std::ptrdiff_t low, std::ptrdiff_t high) {
    // For low 11 and high 16 this gives 0xFFFF without its lowest 11 bits, 0xF800. A `low` of zero
    // or less masks nothing off, as happens for blocks that start inside the field.
    const unsigned below = high >= 16 ? 0xFFFFU : (1U << high) - 1;
    return low <= 0 ? below : below & ~((1U << low) - 1);
}

#endif

}  // namespace

#if defined(__SSE2__)

// The field is read in blocks of 16 that end where it ends; the first may begin up to 15 bytes before it.
std::size_t textLength(const char* p, std::size_t width) {
    const char* const end = p + width;
    // Blocks are numbered from the end of the field: with width 20 there are two, block 1 at
    // position -12 and block 0 at position 4. Width 0 gives no blocks and a length of 0.
    const std::size_t blocks = (width + 15) / 16;
    auto cut = static_cast<std::ptrdiff_t>(width);
    // Runs from the leftmost block to the right, so the first hit is the first zero byte of the
    // field. The mask drops lanes before the field, where a zero would belong to other data.
    for (std::size_t k = blocks; k-- > 0;) {
        const char* const block = end - 16 * (k + 1);
        const std::ptrdiff_t at = block - p;
        if (const unsigned zeros = lanesOf(block, '\0') & lanesBetween(-at, 16)) {
            cut = at + __builtin_ctz(zeros);
            break;
        }
    }
    // Runs the other way, from the right, so the first block with a kept byte holds the last
    // character that is not a space.
    for (std::size_t k = 0; k < blocks; ++k) {
        const char* const block = end - 16 * (k + 1);
        const std::ptrdiff_t at = block - p;
        // A block that starts at or after the cut has nothing to keep, and a negative `cut - at`
        // must not reach the shift in lanesBetween.
        if (at >= cut) continue;
        // The highest kept lane is 31 - clz, and the length is one past it. "AB   " of width 5
        // sits in lanes 11 to 15 with at = -11; lanes 11 and 12 are kept, clz is 19, and -11 + 32
        // - 19 = 2.
        if (const unsigned kept = ~lanesOf(block, ' ') & lanesBetween(-at, cut - at))
            return static_cast<std::size_t>(at + 32 - __builtin_clz(kept));
    }
    return 0;
}

#else

std::size_t textLength(const char* p, std::size_t width) {
    // Without a zero byte find gives npos, and substr then keeps the whole field.
    const std::string_view bytes =
        std::string_view(p, width).substr(0, std::string_view(p, width).find('\0'));
    const auto last = bytes.find_last_not_of(' ');
    return last == std::string_view::npos ? 0 : last + 1;
}

#endif

namespace {

void decodeText(std::string_view bytes, const ByteDecoder& text, Value& out) {
    bytes = bytes.substr(0, textLength(bytes.data(), bytes.size()));
    // Decoding into the string already held reuses its buffer; any other kind is replaced by a new
    // string.
    if (auto* s = std::get_if<std::string>(&out)) {
        text.decode(bytes, *s);
    } else {
        out = text.decode(bytes);
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Indexed by the decimals still missing, 0 to `scale`, so the table has to reach the largest scale
// a FieldPlan allows.
constexpr std::uint64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// Fast path for the form numbers are stored in, "  -123.45" with at most `scale` decimals, read in one pass
// over the field's bytes (blanks around it skipped). The digits gather in an unsigned mantissa, which
// cannot overflow into undefined behaviour; more digits than a mantissa holds, or any other form, leave
// the number to the general path.
bool storedNumber(const char* p, const char* end, int scale, std::int64_t& mantissa) {
    // Any 18-digit number is below 10^18 and fits a signed 64-bit mantissa.
    constexpr int kMaxDigits = 18;
    // Reads *p unchecked, so the caller must have skipped the blanks and found at least one byte.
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
    // Everything must be consumed and at least one digit seen, so "." and "1 2" fail while "12."
    // passes. The last test bounds the number after scaling: integers + scale digits at most,
    // hence no overflow below. `mantissa` is untouched on failure.
    if (p != end || integers + decimals == 0 || integers + decimals > kMaxDigits || decimals > scale ||
        integers + scale > kMaxDigits)
        return false;
    // "-12.5" at scale 2 gathers 125 with one decimal, is multiplied by 10 to 1250 and negated to
    // -1250.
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
db::Decimal parsedNumber(std::string_view t, int scale, const ByteDecoder& text) {
    // Text that Decimal::parse does not take gets a second chance as a double, which must use up
    // the whole text: "12abc" stops at "a" and is refused. A DecimalError from either conversion
    // is reported as a number too large.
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

// A number in another form than the written one; nullopt for a blank field.
std::optional<db::Decimal> otherNumber(int scale, std::string_view bytes, const ByteDecoder& text) {
    // Zero bytes are no blanks a writer leaves in a number: the field is damaged.
    if (bytes.find('\0') != std::string_view::npos) throw ValueError("числове поле містить нульові байти");
    const char* const end = bytes.data() + bytes.size();
    const char* const p = skipBlanks(bytes.data(), end);
    if (p == end) return std::nullopt;
    // Also catches plain numbers that the plan's written form did not match, before the costlier
    // parsing.
    if (std::int64_t m = 0; storedNumber(p, end, scale, m)) return db::Decimal::fromMantissa(m, scale);
    return parsedNumber(trimmed(bytes), scale, text);
}

// Apart from the written form's reading, so that its calls stay small.
[[gnu::noinline]] void putOtherNumber(int scale, std::string_view bytes, const ByteDecoder& text,
                                      Value& out) {
    if (const auto d = otherNumber(scale, bytes, text)) return put(out, *d);
    put(out, std::monostate{});
}

// The number goes into `out` as the scalars it is made of: a decimal handed over through memory (an
// optional) is read back before its parts are stored, which stalls the read.
void number(const FieldPlan& plan, std::string_view bytes, const ByteDecoder& text, Value& out) {
    if (std::int64_t m = 0; plan.written.read(bytes.data(), m))
        return put(out, db::Decimal::fromMantissa(m, plan.scale));
    putOtherNumber(plan.scale, bytes, text, out);
}

// Dates of other forms than eight digits: blank, zeros or damaged.
[[gnu::noinline]] void otherDate(std::string_view bytes, const ByteDecoder& text, Value& out) {
    const std::string_view t = trimmed(bytes);
    // Both blanks and eight zeros stand for no date.
    if (t.empty() || t == "00000000") return put(out, std::monostate{});
    // Text of another shape becomes an all-zero date, whose month 0 is not ok(), so it ends in the
    // same error as an impossible date such as 20240230.
    const std::chrono::year_month_day ymd =
        t.size() == 8 && allDigits(t) ? std::chrono::year(digitsValue(t.substr(0, 4))) /
                                            digitsValue(t.substr(4, 2)) / digitsValue(t.substr(6, 2))
                                      : std::chrono::year_month_day{};
    if (!ymd.ok()) throw ValueError(fmt::format("некоректна дата \"{}\"", text.decode(t)));
    put(out, ymd);
}

void date(std::string_view bytes, const ByteDecoder& text, Value& out) {
    if (std::chrono::year_month_day ymd; writtenDate(bytes, ymd)) return put(out, ymd);
    otherDate(bytes, text, out);
}

[[noreturn, gnu::noinline]] void badLogical(char c) {
    throw ValueError(
        fmt::format("некоректне логічне значення (байт 0x{:02X})", static_cast<unsigned char>(c)));
}

void logical(char c, Value& out) {
    switch (c) {
        case 'T':
        case 't':
        case 'Y':
        case 'y':
            return put(out, true);
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            return put(out, false);
        case ' ':
        case '?':
        case '\0':
            return put(out, std::monostate{});
        default:
            badLogical(c);
    }
}

[[gnu::noinline]] Value dateTime(const char* p) {
    // Day number first, then milliseconds, both little-endian. The signed casts turn values with
    // the top bit set negative, so the range check refuses them.
    const auto day = static_cast<std::int32_t>(loadLe<std::uint32_t>(p));
    const auto ms = static_cast<std::int32_t>(loadLe<std::uint32_t>(p + 4));
    // Blank means zeros here, not spaces: eight spaces would load as day 538976288 and be refused
    // as out of range.
    if (day == 0 && ms == 0) return std::monostate{};
    if (day < 0 || day > kMaxJulianDay || ms < 0 || ms >= kMillisecondsPerDay)
        throw ValueError(fmt::format("некоректні дата й час (день {}, мілісекунди {})", day, ms));
    return DateTime{fromJulianDay(day), std::chrono::milliseconds(ms)};
}

// A memo's text or bytes, read from the memo file; apart, so that the decoding of a field stays small.
[[gnu::noinline]] void memo(const FieldPlan& plan, std::string_view bytes, const RecordDecoding& with,
                            Value& out) {
    // Without a memo reader the block number is not even decoded, so a malformed one goes
    // unreported and the value is an empty string.
    std::string data = with.memo ? with.memo->read(decodeMemoBlock(bytes)) : std::string();
    if (plan.binary) {
        out = std::move(data);
    } else if (auto* s = std::get_if<std::string>(&out)) {
        with.memoText->decode(data, *s);
    } else {
        out = with.memoText->decode(data);
    }
}

constexpr FieldPlan::Kind kindOf(FieldType type) {
    using Kind = FieldPlan::Kind;
    switch (type) {
        case FieldType::Numeric:
        case FieldType::Float:
            return Kind::Number;
        case FieldType::Date:
            return Kind::Date;
        case FieldType::Logical:
            return Kind::Logical;
        case FieldType::Integer:
            return Kind::Integer;
        case FieldType::Double:
            return Kind::Double;
        case FieldType::Currency:
            return Kind::Currency;
        case FieldType::DateTime:
            return Kind::DateTime;
        case FieldType::Memo:
            return Kind::Memo;
        case FieldType::Character:
        default:
            return Kind::Text;
    }
}

}  // namespace

// The scale is clamped to what a Decimal can hold. `width` is already set when the body uses it,
// and kinds other than Number keep a default `written`.
FieldPlan::FieldPlan(const Field& field, std::size_t offset)
    : kind(kindOf(field.type)),
      binary(field.binary),
      scale(std::clamp(field.decimals, 0, db::Decimal::kMaxScale)),
      offset(offset),
      width(static_cast<std::size_t>(field.width)) {
    if (kind == Kind::Number) written = WrittenNumber(width, field.decimals);
}

// Takes the same two steps as number() without building a Value. The plan must be of kind Number,
// since no other gets a written form.
std::optional<db::Decimal> decodeNumber(const FieldPlan& plan, const char* record, const ByteDecoder& text) {
    const std::string_view bytes = plan.bytes(record);
    if (std::int64_t m = 0; plan.written.read(bytes.data(), m))
        return db::Decimal::fromMantissa(m, plan.scale);
    return otherNumber(plan.scale, bytes, text);
}

void decodeValue(const FieldPlan& plan, const char* record, const RecordDecoding& with, Value& out) {
    const std::string_view bytes = plan.bytes(record);
    switch (plan.kind) {
        case FieldPlan::Kind::Number:
            return number(plan, bytes, *with.text, out);
        case FieldPlan::Kind::Date:
            return date(bytes, *with.text, out);
        case FieldPlan::Kind::Logical:
            return logical(bytes[0], out);
        // This and the other binary kinds load 4 or 8 bytes whatever the plan's width says, so the
        // field must be at least that wide.
        case FieldPlan::Kind::Integer:
            return put(out, static_cast<std::int32_t>(loadLe<std::uint32_t>(bytes.data())));
        case FieldPlan::Kind::Double:
            return put(out, std::bit_cast<double>(loadLe<std::uint64_t>(bytes.data())));
        // A 64-bit count of ten-thousandths: 123400 is 12.3400.
        case FieldPlan::Kind::Currency:
            return put(out, db::Decimal::fromMantissa(
                                static_cast<std::int64_t>(loadLe<std::uint64_t>(bytes.data())), 4));
        case FieldPlan::Kind::DateTime:
            out = dateTime(bytes.data());
            return;
        case FieldPlan::Kind::Memo:
            return memo(plan, bytes, with, out);
        case FieldPlan::Kind::Text:
            return decodeText(bytes, *with.text, out);
    }
}

void decodeRecord(std::span<const FieldPlan> plans, const char* record, const RecordDecoding& with,
                  std::vector<Value>& values, std::size_t& at) {
    // The caller's `at` is the loop counter itself, so after a throw it still names the failing
    // field. `values` is not resized and must already hold an element for each plan.
    for (at = 0; at < plans.size(); ++at) decodeValue(plans[at], record, with, values[at]);
}

std::uint32_t decodeMemoBlock(std::string_view bytes) {
    // Width alone tells the forms apart: four bytes are binary, anything else is digits.
    if (bytes.size() == 4) return loadLe<std::uint32_t>(bytes.data());
    const std::string_view t = trimmed(bytes);
    std::uint32_t block = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), block);
    // Blank text is let through and leaves block at 0, meaning no memo. Otherwise all of it must
    // be a number that fits 32 bits: "0000000012" gives 12, "9999999999" is refused.
    if (!t.empty() && (ec != std::errc() || end != t.data() + t.size()))
        throw ValueError("некоректний номер блоку мемо-поля");
    return block;
}

}  // namespace pelt::dbf
