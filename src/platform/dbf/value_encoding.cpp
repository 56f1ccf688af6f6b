/*
 * Writes Values into the fixed-width bytes of a record, the reverse of decoding. encodeValue picks
 * a helper by field type, and the helper fills the field at `dest` without a terminator, so the
 * caller must supply room for the full width. Memo fields take another route: encodedText yields
 * the content, the memo file stores it, and encodeMemoBlock writes the resulting block number.
 * Decimal and code page errors are rethrown as ValueError, so callers have one type to catch for a
 * value that does not fit.
 */
#include "platform/dbf/value_encoding.h"

#include <fmt/format.h>
#include <algorithm>
#include <bit>
#include <optional>
#include <stdexcept>

#include "platform/dbf/byte_order.h"
#include "platform/dbf/value_error.h"

namespace pelt::dbf {
namespace {

constexpr std::chrono::milliseconds kDay = std::chrono::hours(24);

[[noreturn]] void wrongType(const Field& field) {
    throw ValueError(fmt::format("значення не відповідає типу поля {}", letter(field.type)));
}

bool isBlank(const Value& value) { return std::holds_alternative<std::monostate>(value); }

// N, F and Y take a Decimal or an int32; nullopt for a blank value.
std::optional<db::Decimal> decimalOf(const Field& field, const Value& value) {
    // Other kinds, a double or a bool included, are refused, not converted.
    if (const auto* d = std::get_if<db::Decimal>(&value)) return *d;
    if (const auto* i = std::get_if<std::int32_t>(&value)) return db::Decimal(*i);
    if (!isBlank(value)) wrongType(field);
    return std::nullopt;
}

// The reference points into `value` and lives no longer than it. A blank value throws here too, so
// callers that allow blanks test for them first.
template <class T>
const T& valueAs(const Field& field, const Value& value) {
    const T* v = std::get_if<T>(&value);
    if (!v) wrongType(field);
    return *v;
}

void putNumber(const Field& field, const Value& value, char* dest) {
    const auto width = static_cast<std::size_t>(field.width);
    // Filling first makes a blank value complete at once and leaves the padding left of the number
    // in place. After an error the field is already blanked.
    std::fill_n(dest, width, ' ');
    const auto d = decimalOf(field, value);
    if (!d) return;
    // A Decimal cannot show more than kMaxScale decimals, so the rest are added as zeros: with a
    // limit of 6, 1.5 in a field of 8 decimals becomes "1.500000" plus "00".
    const int scale = std::min(field.decimals, db::Decimal::kMaxScale);
    std::string t;
    try {
        t = d->toString(scale) + std::string(static_cast<std::size_t>(field.decimals - scale), '0');
    } catch (const db::DecimalError& e) {
        throw ValueError(e.what());
    }
    // Must come before the copy, where width - t.size() would wrap round. "-12.50" in width 8
    // lands at dest + 2.
    if (t.size() > width)
        throw ValueError(fmt::format("число {} не вміщується в поле {}({},{})", t, letter(field.type),
                                     field.width, field.decimals));
    std::copy(t.begin(), t.end(), dest + (width - t.size()));
}

void putText(const Field& field, const Value& value, text::CodePage page, char* dest) {
    // The width is compared with the encoded bytes, not the UTF-8 ones: a Cyrillic letter takes
    // two bytes in UTF-8 but one in a single-byte page.
    const std::string t = encodedText(field, value, page);
    if (t.size() > static_cast<std::size_t>(field.width))
        throw ValueError(
            fmt::format("текст з {} символів не вміщується в поле C({})", t.size(), field.width));
    std::fill(std::copy(t.begin(), t.end(), dest), dest + field.width, ' ');
}

void putDate(const Field& field, const Value& value, char* dest) {
    if (isBlank(value)) {
        std::fill_n(dest, 8, ' ');
        return;
    }
    const auto& ymd = valueAs<std::chrono::year_month_day>(field, value);
    const int year = static_cast<int>(ymd.year());
    // {:04} is a minimum width, so a five-digit year would write nine bytes into an eight-byte
    // field.
    if (!ymd.ok() || year < 0 || year > 9999) throw ValueError("некоректна дата");
    const std::string t = fmt::format("{:04}{:02}{:02}", year, static_cast<unsigned>(ymd.month()),
                                      static_cast<unsigned>(ymd.day()));
    std::copy(t.begin(), t.end(), dest);
}

void putDateTime(const Field& field, const Value& value, char* dest) {
    // A blank value leaves both at zero, the pair that decoding reads back as blank.
    std::uint32_t day = 0;
    std::uint32_t ms = 0;
    if (!isBlank(value)) {
        const auto& dt = valueAs<DateTime>(field, value);
        // An impossible date becomes -1, so the range check below handles it as well.
        const std::int64_t jd = dt.date.ok() ? julianDay(dt.date) : -1;
        if (jd < 0 || jd > INT32_MAX || dt.time < std::chrono::milliseconds(0) || dt.time >= kDay)
            throw ValueError("некоректні дата й час");
        day = static_cast<std::uint32_t>(jd);
        ms = static_cast<std::uint32_t>(dt.time.count());
    }
    storeLe(dest, day);
    storeLe(dest + 4, ms);
}

}  // namespace

std::string encodedText(const Field& field, const Value& value, text::CodePage page) {
    if (isBlank(value)) return {};
    const auto& s = valueAs<std::string>(field, value);
    // Binary content must not be converted, since its bytes are not text in any page.
    if (field.binary) return s;
    try {
        return text::encode(s, page);
    } catch (const text::CodePageError& e) {
        throw ValueError(e.what());
    }
}

void encodeValue(const Field& field, const Value& value, text::CodePage page, char* dest) {
    switch (field.type) {
        case FieldType::Character:
            putText(field, value, page, dest);
            return;
        case FieldType::Numeric:
        case FieldType::Float:
            putNumber(field, value, dest);
            return;
        case FieldType::Date:
            putDate(field, value, dest);
            return;
        case FieldType::Logical:
            *dest = isBlank(value) ? ' ' : valueAs<bool>(field, value) ? 'T' : 'F';
            return;
        // There is no blank form for I, B and Y: a blank value is stored as zero and reads back as
        // the number 0.
        case FieldType::Integer:
            storeLe(dest,
                    static_cast<std::uint32_t>(isBlank(value) ? 0 : valueAs<std::int32_t>(field, value)));
            return;
        case FieldType::Double:
            storeLe(dest, std::bit_cast<std::uint64_t>(isBlank(value) ? 0.0 : valueAs<double>(field, value)));
            return;
        case FieldType::Currency: {
            const auto d = decimalOf(field, value);
            try {
                // The mantissa at four decimals is the stored integer: 12.34 becomes 123400.
                storeLe(dest, static_cast<std::uint64_t>(d ? d->rescaled(4).mantissa() : 0));
            } catch (const db::DecimalError& e) {
                throw ValueError(e.what());
            }
            return;
        }
        case FieldType::DateTime:
            putDateTime(field, value, dest);
            return;
        case FieldType::Memo:
            // A logic_error, not a ValueError, because the call is wrong whatever the value is.
            throw std::logic_error("memo values are written through the memo file");
    }
    throw std::logic_error("field of unknown type");
}

// The width must hold all digits of the block number; ten are enough for any 32-bit value. Block
// 12 in width 10 is written "0000000012", and block 0 as spaces, which decodeMemoBlock reads as 0.
void encodeMemoBlock(std::uint32_t block, int width, char* dest) {
    if (width == 4) {
        storeLe(dest, block);
    } else if (block == 0) {
        std::fill_n(dest, width, ' ');
    } else {
        const std::string t = fmt::format("{:0{}}", block, width);
        std::copy(t.begin(), t.end(), dest);
    }
}

}  // namespace pelt::dbf
