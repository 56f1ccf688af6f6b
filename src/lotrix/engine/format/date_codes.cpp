/*
 * Turns a date given as digits or as a packed integer into the text of one of four date codes.
 * Both entry points build the figure forms directly, while the word forms go through wordsForm for
 * the language and inWords for the layout. Texts in words are assembled in UTF-8 and converted to
 * Windows-1251 last. Neither path rejects a date: odd input still gives some text.
 */
#include "lotrix/engine/format/date_codes.h"

#include <fmt/format.h>

#include <array>

#include "lotrix/engine/format/named_values.h"
#include "platform/text/codepage.h"

namespace lotrix {
namespace {

constexpr std::array<Named<DateCode>, 4> kCodes{{
    {"%dt", DateCode::Figures},
    {"%dt2", DateCode::ShortYear},
    {"%dts", DateCode::WordsRu},
    {"%dtu", DateCode::WordsUa},
}};

// Genitive month names, UTF-8.
constexpr std::array<std::string_view, 12> kMonthsRu{
    "января", "февраля", "марта",    "апреля",  "мая",    "июня",
    "июля",   "августа", "сентября", "октября", "ноября", "декабря",
};
constexpr std::array<std::string_view, 12> kMonthsUa{
    "січня", "лютого", "березня", "квітня", "травня",    "червня",
    "липня", "серпня", "вересня", "жовтня", "листопада", "грудня",
};

// The year letter after a date in words, and the blank form of a packed 0.
struct WordsForm {
    const std::array<std::string_view, 12>& months;
    std::string_view yearLetter;
    std::string_view blank;
};

// Any code other than WordsRu gets the Ukrainian form, so the figure codes must be handled before
// this is called. The statics keep the returned reference valid for the rest of the program.
const WordsForm& wordsForm(DateCode code) {
    static const WordsForm ru{kMonthsRu, "г", "'___'________     г"};
    static const WordsForm ua{kMonthsUa, "р", "'___'________     р"};
    return code == DateCode::WordsRu ? ru : ua;
}

// A month outside 1-12 has an empty name, which leaves two blanks between day and year.
std::string_view monthName(const WordsForm& form, int month) {
    return month >= 1 && month <= 12 ? form.months[static_cast<std::size_t>(month - 1)] : std::string_view{};
}

std::string inWords(const WordsForm& form, int day, int month, int year) {
    return pelt::text::toCp1251(
        fmt::format("{:02} {} {:4} {}", day, monthName(form, month), year, form.yearLetter));
}

// Characters [pos, pos + count) of the text, as far as it reaches.
std::string_view piece(std::string_view text, std::size_t pos, std::size_t count) {
    // The check keeps substr from throwing on a short text: "200910" has an empty day, and Figures
    // then gives ".10.2009".
    return pos < text.size() ? text.substr(pos, count) : std::string_view{};
}

// The number at the start of the characters, after blanks and an optional sign; 0 when there is none.
int leadingNumber(std::string_view s) {
    // Reading stops at the first character that is no digit, so "1a" gives 1. Callers pass at most
    // four characters, so `n` cannot overflow.
    std::size_t pos = s.find_first_not_of(' ');
    if (pos == std::string_view::npos) return 0;
    const bool negative = s[pos] == '-';
    if (s[pos] == '-' || s[pos] == '+') ++pos;
    int n = 0;
    for (; pos < s.size() && s[pos] >= '0' && s[pos] <= '9'; ++pos) n = n * 10 + (s[pos] - '0');
    return negative ? -n : n;
}

// "%.Nu" of the value.
std::string unsignedDigits(int value, int digits) {
    // The width is a minimum, so a longer number is not cut.
    return fmt::format("{:0{}}", static_cast<std::uint32_t>(value), digits);
}

}  // namespace

std::optional<DateCode> dateCodeOf(std::string_view format) { return findNamed<DateCode>(kCodes, format); }

std::string dateTextFromDigits(std::string_view yyyymmdd, DateCode code) {
    const std::string_view year = piece(yyyymmdd, 0, 4);
    const std::string_view month = piece(yyyymmdd, 4, 2);
    const std::string_view day = piece(yyyymmdd, 6, 2);
    switch (code) {
        case DateCode::Figures:
            return fmt::format("{}.{}.{}", day, month, year);
        case DateCode::ShortYear:
            return fmt::format("{}.{}.{}", day, month, piece(yyyymmdd, 2, 2));
        default:
            return inWords(wordsForm(code), leadingNumber(day), leadingNumber(month), leadingNumber(year));
    }
}

std::string dateTextFromPacked(std::int32_t packed, DateCode code) {
    // Example: 51032 = 24 + 32 * 10 + 512 * 99 gives day 24, month 10 and yy = 109 % 100 = 9,
    // hence 2009.
    const int day = packed % 32;
    const int month = (packed >> 5) % 16;
    const int yy = ((packed >> 9) + 10) % 100;
    const int year = yy <= 10 ? 2000 + yy : 1900 + yy;
    switch (code) {
        case DateCode::Figures:
        case DateCode::ShortYear:
            // Without this case 0 would come out as "00/00/2010", since n = 0 stands for 2010.
            if (packed == 0) return "--/--/--";
            return fmt::format("{}/{}/{}", unsignedDigits(day, 2), unsignedDigits(month, 2),
                               code == DateCode::Figures ? unsignedDigits(year, 4) : unsignedDigits(yy, 2));
        default: {
            const WordsForm& form = wordsForm(code);
            return packed == 0 ? pelt::text::toCp1251(form.blank) : inWords(form, day, month, year);
        }
    }
}

}  // namespace lotrix
