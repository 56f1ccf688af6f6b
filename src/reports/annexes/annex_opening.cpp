#include "reports/annexes/annex_opening.h"

#include <string>

#include "platform/text/date.h"

namespace pelt::reports::annexes {
namespace {

std::optional<int> numberAt(const shell::menu::FormValues& values, std::size_t index) {
    if (index >= values.size()) return std::nullopt;
    if (const auto* number = std::get_if<int>(&values[index])) return *number;
    return std::nullopt;
}

// A trailing value the dialog leaves out or passes as false.
int optionalAt(const shell::menu::FormValues& values, std::size_t index) {
    return numberAt(values, index).value_or(0);
}

}  // namespace

std::optional<framework::report::ReportIdentity> annexOpening(const shell::menu::FormValues& values,
                                                              framework::annex::OpeningOrder order) {
    const auto* date = values.empty() ? nullptr : std::get_if<std::string>(&values[0]);
    if (date == nullptr) return std::nullopt;
    const std::optional<text::Date> parsed = text::parseDayMonthYear(*date);
    const std::optional<int> kpk = numberAt(values, 1);
    const std::optional<int> type = numberAt(values, 2);
    if (!parsed || parsed->isEmpty() || !kpk || !type) return std::nullopt;
    const bool periodFirst = order == framework::annex::OpeningOrder::PeriodThenBudget;
    return framework::report::ReportIdentity{.ddate = *parsed,
                                             .nkpk = *kpk,
                                             .naditp = *type,
                                             .dm = optionalAt(values, periodFirst ? 4 : 3),
                                             .mk = optionalAt(values, periodFirst ? 3 : 4)};
}

}  // namespace pelt::reports::annexes
