#pragma once
// Local calendar time of today and of a file's last change, and the short texts made of it.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/text/date.h"

namespace pelt::shell {

struct LocalTime {
    text::Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

text::Date today();
// The file's last-change time; nullopt when the file cannot be read.
std::optional<LocalTime> lastChangeTime(const std::filesystem::path& file);

// "09/02/15": two-digit day, month and year.
std::string shortDateText(text::Date date);
// "09/02/15 14:05": the program stamp.
std::string stampText(const LocalTime& time);
// "09/02/15 14:05:33".
std::string dateTimeText(const LocalTime& time);

}  // namespace pelt::shell
