#pragma once
// The values a property bag holds and their text in its XML: a type letter and the value text.
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/db/decimal.h"
#include "platform/text/date.h"

namespace pelt::framework::text {

struct XmlDateTime {
    pelt::text::Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend auto operator<=>(const XmlDateTime&, const XmlDateTime&) = default;
};

// Text C, number N, date D, date and time T, logical L.
using PropertyValue = std::variant<std::string, db::Decimal, pelt::text::Date, XmlDateTime, bool>;

char typeLetter(const PropertyValue& value);
bool isTypeLetter(char letter);
// C: the text without surrounding blanks; N: two decimals in at most ten characters (all the digits when
// the integer part is wider); D: "21/12/2024"; T: "21/12/2024 14:05:00"; L: "1" or "0". Empty dates
// give empty text.
std::string valueText(const PropertyValue& value);
// The value of a type letter read from its text; nullopt for an unknown letter or a text that is no
// value of that type.
std::optional<PropertyValue> parseValue(char type, std::string_view text);

}  // namespace pelt::framework::text
