#include "lotrix/engine/format/macro_text.h"

#include <fmt/format.h>

#include <array>

#include "lotrix/engine/format/named_values.h"

namespace lotrix {
namespace {

enum class Macro { Page, Date, Time };

constexpr std::array<Named<Macro>, 3> kMacros{{
    {"_PAGE_", Macro::Page},
    {"_DATE_", Macro::Date},
    {"_TIME_", Macro::Time},
}};

std::string textOf(Macro macro, const std::tm& now) {
    switch (macro) {
        case Macro::Page:
            return "\\page";
        case Macro::Date:
            return fmt::format("{:02}.{:02}.{:02}", now.tm_mday, now.tm_mon + 1, now.tm_year % 100);
        case Macro::Time:
            return fmt::format("{:02}:{:02}", now.tm_hour, now.tm_min);
    }
    return {};
}

}  // namespace

std::optional<std::string> macroText(std::string_view name, const std::tm& now) {
    const auto macro = findNamed<Macro>(kMacros, name);
    return macro ? std::optional(textOf(*macro, now)) : std::nullopt;
}

bool isMacroName(std::string_view name) { return findNamed<Macro>(kMacros, name).has_value(); }

std::optional<std::string> macroTextNow(std::string_view name) {
    const auto macro = findNamed<Macro>(kMacros, name);
    if (!macro) return std::nullopt;
    const std::time_t t = std::time(nullptr);
    std::tm now{};
#ifdef _WIN32
    localtime_s(&now, &t);
#else
    localtime_r(&t, &now);
#endif
    return textOf(*macro, now);
}

}  // namespace lotrix
