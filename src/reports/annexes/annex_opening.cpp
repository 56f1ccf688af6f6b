#include "reports/annexes/annex_opening.h"

#include <string>
#include <utility>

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

// Where the budget kind and the period kind stand among the values.
std::pair<std::size_t, std::size_t> kindPlaces(framework::annex::OpeningOrder order) {
    switch (order) {
        case framework::annex::OpeningOrder::PeriodThenBudget:
            return {4, 3};
        case framework::annex::OpeningOrder::RowModeBudgetThenPeriod:
            return {4, 5};
        case framework::annex::OpeningOrder::BudgetThenPeriod:
            break;
    }
    return {3, 4};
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
    const auto [budgetAt, periodAt] = kindPlaces(order);
    return framework::report::ReportIdentity{.ddate = *parsed,
                                             .nkpk = *kpk,
                                             .naditp = *type,
                                             .dm = optionalAt(values, budgetAt),
                                             .mk = optionalAt(values, periodAt)};
}

}  // namespace pelt::reports::annexes
