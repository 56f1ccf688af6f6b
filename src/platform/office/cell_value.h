#pragma once
// What a cell holds.
#include <chrono>
#include <string>
#include <variant>

#include "platform/db/decimal.h"

namespace pelt::office {

// A formula in A1 notation, as the file stores it ("=SUM(E5:F5)").
struct Formula {
    std::string a1;
    friend bool operator==(const Formula&, const Formula&) = default;
};

// Empty, text (UTF-8), number, amount, date or formula.
using CellValue =
    std::variant<std::monostate, std::string, double, db::Decimal, std::chrono::year_month_day, Formula>;

}  // namespace pelt::office
