/*
 * Turns clock and file times into local calendar values and short display text. Both time readers
 * go through one conversion, and each longer text is built on the shorter one, so a change to the
 * date format reaches the stamps too.
 */
#include "shell/core/local_time.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <ctime>

namespace pelt::shell {
namespace {

LocalTime localTimeOf(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    // tm counts years from 1900 and months from 0: 115 and 1 become February 2015.
    return {
        {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace

text::Date today() { return localTimeOf(std::time(nullptr)).date; }

std::optional<LocalTime> lastChangeTime(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return std::nullopt;
    return localTimeOf(st.st_mtime);
}

std::string shortDateText(text::Date date) {
    return fmt::format("{:02}/{:02}/{:02}", date.day, date.month, date.year % 100);
}

std::string stampText(const LocalTime& time) {
    return fmt::format("{} {:02}:{:02}", shortDateText(time.date), time.hour, time.minute);
}

std::string dateTimeText(const LocalTime& time) {
    return fmt::format("{}:{:02}", stampText(time), time.second);
}

}  // namespace pelt::shell
