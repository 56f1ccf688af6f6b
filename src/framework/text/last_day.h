#pragma once
// Days of the month of a date typed as day/month/year.
#include <optional>
#include <string_view>

namespace pelt::framework::text {

// Number of days (28 to 31) of the month of `dateText` ("15/02/2024", as a masked date box gives it).
// A text that is no valid date, a blank mask included, shows "Ви ввели некоректну дату!" and gives
// nullopt; the caller then stops without a message of its own.
std::optional<int> last_day(std::string_view dateText);

}  // namespace pelt::framework::text
