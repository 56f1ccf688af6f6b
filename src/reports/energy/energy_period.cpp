/*
 * Converts between the month dialog, the remembered period text, the launcher's date box, the
 * lines of the report list and the report ids. Input that cannot be read gives nullopt, a default
 * or 0 and does not throw. A list line made by listLine goes back through splitListLine and
 * kpkValue to the same date and programme.
 */
#include "reports/energy/energy_period.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <set>

#include "framework/report/report_form.h"
#include "platform/text/trim.h"

namespace pelt::reports::energy {
namespace {

// Accepts ASCII digits only: a sign, a blank or an empty text gives nullopt, so callers trim first
// where blanks are allowed.
std::optional<int> digitsOf(std::string_view text) {
    int value = 0;
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<Period> parsePeriod(std::string_view text) {
    if (text.size() != 6) return std::nullopt;
    const auto month = digitsOf(text.substr(0, 2));
    const auto year = digitsOf(text.substr(2));
    // A year below 1000 is refused even with four digits, such as 0999.
    if (!month || !year || *month < 1 || *month > 12 || *year < 1000) return std::nullopt;
    return Period{*month, *year};
}

std::string periodText(const Period& period) { return fmt::format("{:02}{:>4}", period.month, period.year); }

MonthChoice monthDialogStart(const std::optional<std::string>& remembered, const text::Date& today) {
    // Without a remembered period the month shown is today's, but the preset is January.
    MonthChoice c{today.month, today.year, periodText({1, today.year})};
    if (!remembered) return c;
    const auto month =
        digitsOf(text::trimBlanks(remembered->substr(0, std::min<std::size_t>(2, remembered->size()))));
    const auto year =
        remembered->size() > 2 ? digitsOf(text::trimBlanks(remembered->substr(2))) : std::nullopt;
    // Month and year are taken over separately: from "132011" the month stays today's and the year
    // becomes 2011, and the preset then follows what is shown.
    if (month && *month >= 1 && *month <= 12) c.month = *month;
    if (year) c.year = *year;
    c.preset = periodText({c.month, c.year});
    return c;
}

std::optional<std::string> chosenPeriod(int month, std::string_view yearBox) {
    // Only the two month digits of periodText are used; the year comes from the box, and
    // parsePeriod judges the whole. Month 3 with " 2011 " gives "032011".
    const std::string text = periodText({month, 0}).substr(0, 2) + std::string(text::trimBlanks(yearBox));
    if (!parsePeriod(text)) return std::nullopt;
    return text;
}

std::optional<text::Date> monthEnd(std::string_view typed) {
    if (typed.size() < 8) return std::nullopt;
    // Reads by position and does not look at the day or the separators: "15/02/2011" gives
    // 28/02/2011.
    const auto month = digitsOf(text::trimBlanks(typed.substr(3, 2)));
    const auto year = digitsOf(text::trimBlanks(typed.substr(6)));
    if (!month || !year || *month < 1 || *month > 12 || *year < 1 || *year > 9999) return std::nullopt;
    return text::lastDayOfMonth({*year, *month, 1});
}

std::string kpkCaption(std::int64_t kpk) { return framework::report::kpkLabel(kpk); }

std::string listLine(const ReportId& id) {
    return text::toDayMonthYear(id.date) + " | " + kpkCaption(id.kpk);
}

std::optional<std::pair<text::Date, std::string>> splitListLine(std::string_view line) {
    const auto bar = line.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    const auto date = text::parseDayMonthYear(text::trimBlanks(line.substr(0, bar)));
    if (!date || date->isEmpty()) return std::nullopt;
    return std::pair{*date, std::string(line.substr(bar + 1))};
}

std::int64_t kpkValue(std::string_view text) {
    const std::string_view t = text::trimBlanks(text);
    // The caption has to be compared before the number is read, because it has no digits and would
    // end up as 0.
    if (t == kpkCaption(-1)) return -1;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Characters after the leading digits are ignored, and a number too large for 64 bits gives 0.
    return ec == std::errc() ? value : 0;
}

std::vector<ReportId> reportsOfMonth(const db::Table& report, const Period& period) {
    const text::Date first{period.year, period.month, 1};
    const text::Date last = text::lastDayOfMonth(first);
    // A report has many rows; the set reduces them to one pair per date and programme.
    std::set<std::pair<std::string, std::int64_t>> pairs;
    for (const db::Record& r : report.fetch({.where = "datvz >= :first AND datvz <= :last",
                               .params = {{.name = "first", .value = dateValue(first), .field = "datvz"},
                                          {.name = "last", .value = dateValue(last), .field = "datvz"}},
                               .fields = {"datvz", "kpk_kod"}}))
        pairs.emplace(std::string(r["datvz"].date()), r["kpk_kod"].decimal().rescaled(0).mantissa());
    std::vector<ReportId> out;
    for (const auto& [date, kpk] : pairs) out.push_back({*text::parseStorageDate(date), kpk});
    std::stable_sort(out.begin(), out.end(), [](const ReportId& a, const ReportId& b) {
        // Descending programme order puts the all-programme report, -1, last within its date.
        return a.date != b.date ? a.date < b.date : a.kpk > b.kpk;
    });
    return out;
}

}  // namespace pelt::reports::energy
