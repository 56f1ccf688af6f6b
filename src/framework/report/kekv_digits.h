#pragma once
// Digit arithmetic on KEKV codes and the text key that joins a KPK and a code.
#include <cstdint>
#include <string>

namespace pelt::framework::report {

// Decimal digits of the whole part of n; 1 for 0 to 9.
int GetPosCount(std::int64_t n);
// The first k digits of n; n itself when it has k digits or fewer.
std::int64_t GetLastPosis(std::int64_t n, int k);
// (n / 10^p) mod 10 without dropping fractions: 8.1 for 2281 at p = 1; zero exactly when n is a
// multiple of 10^(p+1).
double GetNPosVal(std::int64_t n, int p);
// n mod 10^k: the last k digits.
std::int64_t GetFirstNPart(std::int64_t n, int k);

// Width of the KPK_KEKV text key: an eight-digit KPK and a four-digit code need twelve characters.
inline constexpr int kKpkKekvWidth = 12;
// kpk * 10^e + code (e the code's digit count, or `digits` for code 0), right-aligned in
// kKpkKekvWidth characters.
std::string GetKpkAndKekv(std::int64_t kpk, std::int64_t code, int digits);

// Whether `group` is a code group above `code` by the code digits (2700 and 2000 above 2720); the total
// line 0 is none.
bool isGroupAbove(std::int64_t group, std::int64_t code);

// 10^p for p in 0..18.
std::int64_t powerOf10(int p);

}  // namespace pelt::framework::report
