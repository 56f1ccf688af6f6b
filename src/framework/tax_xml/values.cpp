/*
 * Turns stored values into the text that declaration elements and file names carry. The functions
 * share no state and handle codes as text, so leading zeros survive except where officeParts drops
 * them.
 */
#include "framework/tax_xml/values.h"

#include <charconv>

#include <fmt/format.h>

#include "framework/text/xml_escape.h"
#include "platform/text/trim.h"

namespace pelt::framework::tax_xml {

std::string trimmed(std::string_view text) { return std::string(pelt::text::trimBlanks(text)); }

std::string escaped(std::string_view text) { return text::xmlEscaped(text, text::XmlQuotes::Kept); }

std::string twoDecimals(const db::Decimal& amount) { return amount.toString(2); }

std::string wholeUnits(const db::Decimal& amount) { return amount.toString(0); }

std::string ddmmyyyy(pelt::text::Date date) {
    if (date.isEmpty()) return {};
    // The digit path below has room for two digits of day and month and four of the year; numbers
    // outside that go through fmt, which widens the field instead of cutting it.
    if (date.day < 0 || date.day > 99 || date.month < 0 || date.month > 99 || date.year < 0 || date.year > 9999)
        return fmt::format("{:02}{:02}{:04}", date.day, date.month, date.year);
    const auto digit = [](int n) { return static_cast<char>('0' + n % 10); };
    return {digit(date.day / 10),  digit(date.day),         digit(date.month / 10), digit(date.month),
            digit(date.year / 1000), digit(date.year / 100), digit(date.year / 10),  digit(date.year)};
}

std::string number(long long value) {
    // A 64-bit number takes at most 20 characters with its sign, so the buffer suffices. to_chars
    // writes no terminating zero, hence the string ends at the returned pointer.
    char digits[24];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

long long leadingNumber(std::string_view text) {
    text = pelt::text::trimBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Reading stops once 18 significant digits are held and ignores the rest, which keeps the
        // multiplication below from overflowing.
        if (value > 99'999'999'999'999'999LL) break;
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

namespace {
std::string twoDigitPart(std::string_view code, std::size_t at) {
    if (code.size() <= at) return {};
    std::string part(code.substr(at, 2));
    // Only a two-character part loses its zero: "05" gives "5" and "00" gives "0".
    if (part.size() == 2 && part[0] == '0') part.erase(0, 1);
    return part;
}
}  // namespace

OfficeParts officeParts(std::string_view kodDpi) {
    const std::string_view code = pelt::text::trimBlanks(kodDpi);
    return {twoDigitPart(code, 0), twoDigitPart(code, 2)};
}

std::string fileTaxpayerCode(std::string_view edrpou) {
    std::string code = trimmed(edrpou);
    return code.size() == 8 ? "00" + code : code;
}

std::string fileName(const FileNameParts& parts) {
    const std::string office = trimmed(parts.kodDpi);
    // Office 0512, taxpayer 12345678, document J1201507, state 1 and March 2011 give
    // "05120012345678J1201507100000000110320110512.xml".
    return fmt::format("{}{}{}{}{}{:02}{:04}{}.xml", office, fileTaxpayerCode(parts.edrpou), parts.document,
                       parts.state, parts.typeNumberPeriod, parts.month, parts.year, office);
}

}  // namespace pelt::framework::tax_xml
