/*
 * Translates property values into a type letter with a text, and back. The letter follows from the
 * position of the variant's alternative, the text from visiting it, and reading switches on the
 * letter to pick a parser. A new alternative therefore needs a letter at the same position, a
 * branch in the visitor and a case in the switch. A round trip can lose detail: texts lose their
 * surrounding blanks and numbers are written with two decimals.
 */
#include "framework/text/xml_value_text.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/text/number_text.h"
#include "platform/text/trim.h"

namespace pelt::framework::text {
namespace {

// Merges the lambdas of valueText into one callable, so that std::visit picks the branch by the
// type held.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;  // Clang 14 does not deduce aggregates

std::optional<int> twoDigits(std::string_view text, int max) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "1x" is refused because the end
    // was not reached.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || text.size() > 2) return {};
    if (value > max) return {};
    return value;
}

std::optional<PropertyValue> parseDateTime(std::string_view text) {
    text = pelt::text::trimBlanks(text);
    // Blank text reads as the empty value, matching valueText, which writes an empty date as empty
    // text.
    if (text.empty()) return XmlDateTime{};
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const auto date = pelt::text::parseDayMonthYear(text.substr(0, blank));
    const auto time = pelt::text::trimBlanks(text.substr(blank + 1));
    // In "21/12/2024 14:05:00" the blank is at 10, leaving the eight characters "14:05:00" with
    // colons at 2 and 5. A blank date with a time is refused.
    if (!date || date->isEmpty() || time.size() != 8 || time[2] != ':' || time[5] != ':') return std::nullopt;
    const auto hour = twoDigits(time.substr(0, 2), 23);
    const auto minute = twoDigits(time.substr(3, 2), 59);
    const auto second = twoDigits(time.substr(6, 2), 59);
    if (!hour || !minute || !second) return std::nullopt;
    return XmlDateTime{*date, *hour, *minute, *second};
}

std::string numberValueText(const db::Decimal& number) {
    // A number too wide for ten characters comes back starting with an asterisk and is then
    // written without the width limit: 1234567.89 just fits, 12345678.90 needs eleven.
    const auto text = pelt::text::numberText(number.mantissa(), number.scale(), 10, 2);
    if (text.starts_with('*')) return number.toString(2);
    return std::string(pelt::text::trimBlanks(text));
}

// In the order of the alternatives of PropertyValue.
constexpr std::string_view kLetters = "CNDTL";

}  // namespace

char typeLetter(const PropertyValue& value) { return kLetters[value.index()]; }

bool isTypeLetter(char letter) { return kLetters.find(letter) != std::string_view::npos; }

std::string valueText(const PropertyValue& value) {
    return std::visit(Overloaded{
                          [](const std::string& s) { return std::string(pelt::text::trimBlanks(s)); },
                          [](const db::Decimal& n) { return numberValueText(n); },
                          [](const pelt::text::Date& d) { return pelt::text::toDayMonthYear(d); },
                          [](const XmlDateTime& t) {
                              // The time is dropped together with an empty date.
                              if (t.date.isEmpty()) return std::string();
                              return fmt::format("{} {:02}:{:02}:{:02}", pelt::text::toDayMonthYear(t.date),
                                                 t.hour, t.minute, t.second);
                          },
                          [](bool b) { return std::string(b ? "1" : "0"); },
                      },
                      value);
}

std::optional<PropertyValue> parseValue(char type, std::string_view text) {
    switch (type) {
        case 'C':
            // Taken as it stands, blanks included; trimming happens only on writing.
            return std::string(text);
        case 'L':
            // Text other than "1" reads as false, so a logical value never makes a load fail.
            return text == "1";
        case 'N':
            if (auto number = db::Decimal::parse(pelt::text::trimBlanks(text))) return *number;
            return std::nullopt;
        case 'D':
            if (auto date = pelt::text::parseDayMonthYear(text)) return *date;
            return std::nullopt;
        case 'T':
            return parseDateTime(text);
        default:
            return std::nullopt;
    }
}

}  // namespace pelt::framework::text
