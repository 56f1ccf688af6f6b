/*
 * Groups programme codes by clearing their last digits and averages tariffs over those groups, so
 * that a group with many programmes weighs no more than one with few.
 */
#include "reports/energy/kpk_tariff.h"

#include <algorithm>

#include "framework/formula/exact.h"

namespace pelt::reports::energy {

// 70101 gives 70100 for one digit and 70000 for four. Codes below the unit, negative ones
// included, give 0.
std::int64_t zeroedDigits(std::int64_t code, int digits) {
    std::int64_t unit = 1;
    for (int i = 0; i < digits; ++i) unit *= 10;
    return code < unit ? 0 : code - code % unit;
}

namespace {

// Sorts the caller's vector and leaves its tail unspecified, so the contents must not be read
// afterwards.
std::size_t distinct(std::vector<std::int64_t>& values) {
    std::sort(values.begin(), values.end());
    return static_cast<std::size_t>(std::unique(values.begin(), values.end()) - values.begin());
}

}  // namespace

db::Decimal tariffMean(const std::vector<ProgrammeTariff>& tariffs, int decimals) {
    using framework::formula::Exact;
    // The counted tariffs with the codes of their last-digit and four-digit groups.
    struct Counted {
        const db::Decimal* tariff;
        std::int64_t group1, group4;
    };
    std::vector<Counted> counted;
    counted.reserve(tariffs.size());
    std::vector<std::int64_t> groups;
    for (const ProgrammeTariff& t : tariffs)
        if (!t.tariff.isZero() && !t.tariff.isCross()) {
            counted.push_back({&t.tariff, zeroedDigits(t.kpk, 1), zeroedDigits(t.kpk, 4)});
            groups.push_back(counted.back().group4);
        }
    const auto fourDigitGroups = static_cast<long long>(distinct(groups));
    Exact sum;
    for (const Counted& t : counted) {
        long long inGroup1 = 0;
        groups.clear();
        for (const Counted& o : counted) {
            inGroup1 += o.group1 == t.group1;
            if (o.group4 == t.group4) groups.push_back(o.group1);
        }
        // Each tariff is divided by the sizes of all three levels at once. For 70101: 2, 70102: 4,
        // 70201: 6 and 80101: 10 the divisors are 8, 8, 4 and 2, giving 0.25 + 0.5 + 1.5 + 5 =
        // 7.25. A tariff counts itself, so no divisor is 0.
        const auto divisor = fourDigitGroups * inGroup1 * static_cast<long long>(distinct(groups));
        sum = sum + Exact::divide(Exact::fromDecimal(*t.tariff), Exact::fromInteger(divisor));
    }
    return sum.toDecimal(decimals);
}

}  // namespace pelt::reports::energy
