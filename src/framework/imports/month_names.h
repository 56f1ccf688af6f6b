#pragma once
// Month names of report titles: Russian and Ukrainian, nominative and genitive, lower case. Some hold
// Latin letters of the same look where the stored and printed texts have them (the Russian "p", the
// "i" of January and April in Ukrainian, the "c" of the Ukrainian genitive of November): they are
// kept here byte for byte and never retyped.
#include <array>
#include <string>

#include "platform/text/date.h"

namespace pelt::framework::imports {

using MonthNames = std::array<const char*, 12>;

inline constexpr MonthNames kRussianMonths = {"янваpь",   "февpаль", "маpт",   "апpель",
                                              "май",      "июнь",    "июль",   "август",
                                              "сентябpь", "октябpь", "ноябpь", "декабpь"};
inline constexpr MonthNames kRussianMonthsGenitive = {"янваpя",   "февpаля", "маpта",  "апpеля",
                                                      "мая",      "июня",    "июля",   "августа",
                                                      "сентябpя", "октябpя", "ноябpя", "декабpя"};
inline constexpr MonthNames kUkrainianMonths = {"сiчень",   "лютий",   "березень", "квiтень",
                                                "травень",  "червень", "липень",   "серпень",
                                                "вересень", "жовтень", "листопад", "грудень"};
inline constexpr MonthNames kUkrainianMonthsGenitive = {"сiчня",   "лютого", "березня",   "квiтня",
                                                        "травня",  "червня", "липня",     "серпня",
                                                        "вересня", "жовтня", "лиcтопада", "грудня"};
// The Russian names written wholly in Cyrillic letters.
inline constexpr MonthNames kCyrillicRussianMonths = {"январь",   "февраль", "март",   "апрель",
                                                      "май",      "июнь",    "июль",   "август",
                                                      "сентябрь", "октябрь", "ноябрь", "декабрь"};
// The name of the date's month; a date without a month of 1 to 12 gives blanks: 7 from rmonth, 8 from
// the others.
std::string rmonth(text::Date date);
std::string rmonthe(text::Date date);
std::string urmonth(text::Date date);
std::string urmonthe(text::Date date);
// The nominative name of the text-mode statements: Ukrainian (urmonth) when `jazz` is 2, else the
// Cyrillic Russian one; empty for a date without a month.
std::string ImMonth(text::Date date, int jazz);

}  // namespace pelt::framework::imports
