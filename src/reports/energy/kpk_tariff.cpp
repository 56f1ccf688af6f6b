#include "reports/energy/kpk_tariff.h"

#include <algorithm>
#include <set>

#include "framework/formula/exact.h"

namespace pelt::reports::energy {

std::int64_t zeroedDigits(std::int64_t code, int digits) {
    std::int64_t unit = 1;
    for (int i = 0; i < digits; ++i) unit *= 10;
    return code < unit ? 0 : code - code % unit;
}

db::Decimal tariffMean(const std::vector<ProgrammeTariff>& tariffs, int decimals) {
    using framework::formula::Exact;
    std::vector<ProgrammeTariff> counted;
    for (const ProgrammeTariff& t : tariffs)
        if (!t.tariff.isZero() && !t.tariff.isCross()) counted.push_back(t);
    std::set<std::int64_t> fourDigitGroups;
    for (const ProgrammeTariff& t : counted) fourDigitGroups.insert(zeroedDigits(t.kpk, 4));
    Exact sum;
    for (const ProgrammeTariff& t : counted) {
        const std::int64_t g1 = zeroedDigits(t.kpk, 1), g4 = zeroedDigits(t.kpk, 4);
        const auto c1 = std::count_if(counted.begin(), counted.end(),
                                      [&](const ProgrammeTariff& o) { return zeroedDigits(o.kpk, 1) == g1; });
        std::set<std::int64_t> lastDigitGroups;
        for (const ProgrammeTariff& o : counted)
            if (zeroedDigits(o.kpk, 4) == g4) lastDigitGroups.insert(zeroedDigits(o.kpk, 1));
        const auto divisor = static_cast<long long>(fourDigitGroups.size()) * c1 *
                             static_cast<long long>(lastDigitGroups.size());
        sum = sum + Exact::divide(Exact::fromDecimal(t.tariff), Exact::fromInteger(divisor));
    }
    return sum.toDecimal(decimals);
}

}  // namespace pelt::reports::energy
