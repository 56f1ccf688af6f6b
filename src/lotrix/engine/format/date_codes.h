#pragma once
// The date codes of template items, for dates given as "YYYYMMDD" texts and as packed integers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lotrix {

enum class DateCode {
    Figures,    // "%dt"
    ShortYear,  // "%dt2"
    WordsRu,    // "%dts": "24 октября 2009 г"
    WordsUa,    // "%dtu": "24 жовтня 2009 р"
};

std::optional<DateCode> dateCodeOf(std::string_view format);

// A "YYYYMMDD" text: Figures gives "DD.MM.YYYY" and ShortYear "DD.MM.YY" with the characters copied as
// they are; the word forms read day, month and year as numbers. Windows-1251.
std::string dateTextFromDigits(std::string_view yyyymmdd, DateCode code);

// A date packed as day + 32 * month + 512 * n, with the two-digit year yy = (n + 10) mod 100 in 2000-2010
// when it is 10 or less, else in 1911-1999. Figures gives "DD/MM/YYYY", ShortYear "DD/MM/YY"; 0 gives the
// code's blank form. Windows-1251.
std::string dateTextFromPacked(std::int32_t packed, DateCode code);

}  // namespace lotrix
