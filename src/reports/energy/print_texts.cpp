/*
 * Turns report amounts and dates into the Ukrainian texts of the printed forms, with separate
 * amount rules for the two layouts.
 */
#include "reports/energy/print_texts.h"

#include <algorithm>
#include <array>

#include "platform/text/trim.h"

namespace pelt::reports::energy {
namespace {

constexpr std::array<std::string_view, 12> kNominative = {"січень",   "лютий",   "березень", "квітень",
                                                          "травень",  "червень", "липень",   "серпень",
                                                          "вересень", "жовтень", "листопад", "грудень"};
constexpr std::array<std::string_view, 12> kGenitive = {"січня",   "лютого", "березня",   "квітня",
                                                        "травня",  "червня", "липня",     "серпня",
                                                        "вересня", "жовтня", "листопада", "грудня"};

// Drops the leading letter, so "n12" gives 12. The rest must be digits, as nothing checks them.
int numberOf(std::string_view field) {
    int n = 0;
    for (char c : field.substr(1)) n = n * 10 + (c - '0');
    return n;
}

// Columns 8, 14, 15, 30 and 31 are left out, so a zero there is printed as a number.
bool blanksZero(int n) {
    return (n >= 1 && n <= 7) || (n >= 9 && n <= 13) || (n >= 16 && n <= 29) || n == 32 || n == 33;
}

std::string withComma(std::string text, bool comma) {
    if (comma) std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

}  // namespace

std::string amountText(std::string_view field, const db::Decimal& value, std::string_view formula,
                       bool comma) {
    const int n = numberOf(field);
    // The blank is tested before the cross: a zero in n3 stays empty even under the formula "-1",
    // while a zero in n8 under it prints "X".
    if (value.isZero() && blanksZero(n)) return {};
    // The cross comes from the book formula here, not from the value as in amountText2010.
    if (text::trimBlanks(formula) == "-1") return "X";
    return withComma(value.toString(n == 1 ? 0 : 2), comma);
}

std::string amountText2010(std::string_view field, const db::Decimal& value) {
    if (value.isZero()) return {};
    if (value.isCross()) return "X";
    return value.toString(field == "kol" ? 0 : 2);
}

// A month outside 1 to 12 makes at() throw std::out_of_range.
std::string_view monthName(int month) { return kNominative.at(static_cast<std::size_t>(month - 1)); }

std::string periodHeading(const text::Date& date, bool withYear) {
    std::string text(kNominative[0]);
    // January is already the start of the text, so a range is added from February on.
    if (date.month > 1) text += "-" + std::string(monthName(date.month));
    if (withYear) text += " " + std::to_string(date.year) + " року";
    return text;
}

std::string dateHeading(const text::Date& date) {
    return std::to_string(date.day) + " " +
           std::string(kGenitive.at(static_cast<std::size_t>(date.month - 1))) + " " +
           std::to_string(date.year) + " року";
}

}  // namespace pelt::reports::energy
