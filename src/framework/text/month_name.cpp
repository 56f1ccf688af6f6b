/*
 * Looks a month name up in a constant table of case pairs; the date overload hands its month to
 * the numeric one.
 */
#include "framework/text/month_name.h"

#include <array>
#include <string_view>

namespace pelt::framework::text {
namespace {

struct MonthName {
    std::string_view nominative;
    std::string_view genitive;
};

// January stands first, so month m is at index m - 1: month 5 reads index 4, "травень".
constexpr std::array<MonthName, 12> kMonths = {{
    {"січень", "січня"},
    {"лютий", "лютого"},
    {"березень", "березня"},
    {"квітень", "квітня"},
    {"травень", "травня"},
    {"червень", "червня"},
    {"липень", "липня"},
    {"серпень", "серпня"},
    {"вересень", "вересня"},
    {"жовтень", "жовтня"},
    {"листопад", "листопада"},
    {"грудень", "грудня"},
}};

}  // namespace

std::string ukrmonth(int month, int nCase) {
    if (month < 1 || month > 12) return {};
    const auto& name = kMonths[static_cast<std::size_t>(month - 1)];
    return std::string(nCase == 1 ? name.nominative : name.genitive);
}

// An empty date gets its empty text from the range check of the numeric overload.
std::string ukrmonth(pelt::text::Date date, int nCase) { return ukrmonth(date.month, nCase); }

}  // namespace pelt::framework::text
