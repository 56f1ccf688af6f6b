#include "framework/params/pre_args.h"

#include <cstddef>
#include <variant>

#include "platform/text/trim.h"

namespace pelt::framework::params {
namespace {

template <typename T>
std::optional<T> argAt(const shell::menu::FormValues& values, std::size_t index) {
    if (index >= values.size()) return std::nullopt;
    if (const auto* v = std::get_if<T>(&values[index])) return *v;
    return std::nullopt;
}

}  // namespace

PreArgs PreArgs::from(const shell::menu::FormValues& values) {
    PreArgs args;
    args.frmName = pelt::text::trimBlanks(argAt<std::string>(values, 0).value_or(""));
    args.caption = pelt::text::trimBlanks(argAt<std::string>(values, 1).value_or(""));
    args.callKind = argAt<int>(values, 2).value_or(0);
    args.sumForAllKpk = argAt<bool>(values, 3).value_or(false);
    args.tp = argAt<std::string>(values, 4);
    args.budgetKind = argAt<int>(values, 5);
    args.isNow = argAt<bool>(values, 6).value_or(false);
    if (const auto period = argAt<int>(values, 7); period && *period > 0) args.fixedPeriod = period;
    return args;
}

}  // namespace pelt::framework::params
