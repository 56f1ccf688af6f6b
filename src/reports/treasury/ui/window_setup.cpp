/*
 * Turns the positional values of the parameter dialog into a report identity and builds the window
 * caption with its period code. Both functions depend on their arguments alone, so a rejected
 * value list shows up as nullopt before an identity exists.
 */
#include "reports/treasury/ui/window_setup.h"

#include <variant>

namespace pelt::reports::treasury {
namespace {

// Null stands for two cases, a position past the end and a value of another type. The pointer
// refers into `values` and lives no longer than it.
template <typename T>
const T* valueAt(const shell::menu::FormValues& values, std::size_t i) {
    return i < values.size() ? std::get_if<T>(&values[i]) : nullptr;
}

}  // namespace

std::optional<framework::report::ReportIdentity> openingIdentity(const shell::menu::FormValues& values) {
    const auto* date = valueAt<std::string>(values, 0);
    if (date == nullptr) return std::nullopt;
    const std::optional<text::Date> parsed = text::parseDayMonthYear(*date);
    const int* kpk = valueAt<int>(values, 1);
    const int* type = valueAt<int>(values, 2);
    const int* dm = valueAt<int>(values, 3);
    const int* mk = valueAt<int>(values, 4);
    const bool* oderg = valueAt<bool>(values, 5);
    const int* tp = valueAt<int>(values, 6);
    if (!parsed || kpk == nullptr || type == nullptr || dm == nullptr || mk == nullptr || oderg == nullptr)
        return std::nullopt;
    // With six values `tp` is null and becomes 1 below; a seventh value that is not an int is
    // refused.
    if (values.size() > 6 && tp == nullptr) return std::nullopt;
    return framework::report::ReportIdentity{.ddate = *parsed,
                                             .nkpk = *kpk,
                                             .naditp = *type,
                                             .dm = *dm,
                                             .mk = *mk,
                                             .tp = tp != nullptr ? *tp : 1,
                                             .oderg = *oderg};
}

WindowTitle windowTitle(const TreasuryLayout& form, std::int64_t dm, std::int64_t mk) {
    WindowTitle title{.caption = form.caption + (dm == 2 ? "M" : "Д")};
    if (mk == 2) {
        title.caption += " (місячна)";
        title.n_is_in_interval = 1;
    } else if (mk == 3 && form.yearlyTitle) {
        title.caption += " (річний)";
        title.n_is_in_interval = 3;
    } else {
        // The code stays 2 from the initializer, also for mk 3 when the form has no yearly title.
        title.caption += " (квартальна)";
    }
    return title;
}

}  // namespace pelt::reports::treasury
