#include "shell/menu/energy_report.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace pelt::shell::menu {

namespace {

int digitsValue(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

OpenForm energoReportCommand(std::string_view period) {
    const bool wellFormed = period.size() == 6 && std::all_of(period.begin(), period.end(),
                                                              [](char c) { return c >= '0' && c <= '9'; });
    if (!wellFormed) {
        throw std::invalid_argument("Період звіту має бути шістьма цифрами (місяць і рік): \"" +
                                    std::string(period) + "\"");
    }
    const int month = digitsValue(period.substr(0, 2));
    const int year = digitsValue(period.substr(2));
    const std::string report = year <= 2010 && month <= 10 ? "energo_zvit" : "energo_zvit_new";
    return OpenForm{"energo_pre_form",
                    {text(report), text("Дані за спожиті енергоносії..."), text(report), logical(true),
                     text(std::string(period))}};
}

}  // namespace pelt::shell::menu
