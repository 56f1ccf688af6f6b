/*
 * Parses the typed date and looks up the length of its month, so 15/02/2024 gives 29; an empty
 * date that parses is refused like an unreadable one.
 */
#include "framework/text/last_day.h"

#include "platform/text/date.h"
#include "shell/core/messages.h"

namespace pelt::framework::text {

std::optional<int> last_day(std::string_view dateText) {
    const auto date = pelt::text::parseDayMonthYear(dateText);
    if (!date || date->isEmpty()) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Увага!", "Ви ввели некоректну дату!");
        return std::nullopt;
    }
    return pelt::text::daysInMonth(date->year, date->month);
}

}  // namespace pelt::framework::text
