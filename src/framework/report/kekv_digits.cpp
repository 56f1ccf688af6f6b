/*
 * Takes codes apart by decimal digits with integer division and remainder. powerOf10 supplies the
 * divisors and GetPosCount the code length that GetLastPosis and GetKpkAndKekv need.
 */
#include "framework/report/kekv_digits.h"

#include <fmt/format.h>

#include <stdexcept>

namespace pelt::framework::report {

std::int64_t powerOf10(int p) {
    // 10^18 is the largest power of ten that fits a signed 64-bit integer.
    if (p < 0 || p > 18) throw std::out_of_range("степінь 10 поза межами");
    std::int64_t result = 1;
    for (int i = 0; i < p; ++i) result *= 10;
    return result;
}

int GetPosCount(std::int64_t n) {
    n = n < 0 ? -n : n;
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

std::int64_t GetLastPosis(std::int64_t n, int k) {
    const int count = GetPosCount(n);
    if (k >= count) return n;
    // For 2281 and k = 2 this is 2281 / 10^2 = 22; a negative k counts as 0 and gives 0.
    return n / powerOf10(count - (k < 0 ? 0 : k));
}

double GetNPosVal(std::int64_t n, int p) {
    const std::int64_t unit = powerOf10(p);
    const std::int64_t rest = n % (unit * 10);
    return static_cast<double>(rest) / static_cast<double>(unit);
}

std::int64_t GetFirstNPart(std::int64_t n, int k) {
    if (k <= 0) return 0;
    return n % powerOf10(k);
}

std::string GetKpkAndKekv(std::int64_t kpk, std::int64_t code, int digits) {
    // Code 0 has no length of its own to go by, so the caller's `digits` sets how many zeros
    // follow the KPK: 1234567 with 4 gives " 12345670000".
    const int e = code == 0 ? digits : GetPosCount(code);
    return fmt::format("{:>{}}", kpk * powerOf10(e) + code, kKpkKekvWidth);
}

bool isGroupAbove(std::int64_t group, std::int64_t code) {
    if (group == 0 || group == code) return false;
    for (const std::int64_t unit : {10, 100, 1000})
        if (code - code % unit == group) return true;
    return false;
}

}  // namespace pelt::framework::report
