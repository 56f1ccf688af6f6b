#pragma once
// Values of table fields and the calendar of datetime fields.
#include <chrono>
#include <cstdint>
#include <string>
#include <variant>

#include "platform/db/decimal.h"

namespace pelt::dbf {

struct DateTime {
    std::chrono::year_month_day date;
    std::chrono::milliseconds time{0};  // since midnight, below 24 hours

    bool operator==(const DateTime&) const = default;
};

// monostate: a blank numeric, date, logical or datetime field (written as blanks or zeros).
// string: C and M text in UTF-8 (a binary memo: its bytes). Decimal: N, F and Y. int32: I. double: B.
using Value = std::variant<std::monostate, std::string, db::Decimal, std::chrono::year_month_day, bool,
                           std::int32_t, double, DateTime>;

// Julian day number of a proleptic Gregorian date and back.
inline constexpr std::int64_t kJulianDayOfUnixEpoch = 2440588;

inline std::int64_t julianDay(std::chrono::year_month_day date) {
    return std::chrono::sys_days(date).time_since_epoch().count() + kJulianDayOfUnixEpoch;
}

inline std::chrono::year_month_day fromJulianDay(std::int64_t day) {
    return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(day - kJulianDayOfUnixEpoch)));
}

}  // namespace pelt::dbf
