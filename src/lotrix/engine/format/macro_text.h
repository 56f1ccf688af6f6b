#pragma once
// The three macro items of templates.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace lotrix {

// "_PAGE_" gives the RTF page break "\page", "_DATE_" the date of `now` as "dd.mm.yy" and "_TIME_" its
// time as "hh:mm"; any other name gives nullopt.
std::optional<std::string> macroText(std::string_view name, const std::tm& now);

// `name` is one of the three macro names.
bool isMacroName(std::string_view name);

// macroText at the current local time.
std::optional<std::string> macroTextNow(std::string_view name);

}  // namespace lotrix
