#include "lotrix/engine/format/format_value.h"

#include <algorithm>
#include <array>

#include "lotrix/engine/format/letter_rules.h"
#include "lotrix/engine/format/macro_text.h"

namespace lotrix {
namespace {

struct LetterRule {
    char letter;
    std::string (*rule)(const RawValue&, std::string_view, const ItemFormat&);
};

constexpr std::array<LetterRule, 6> kRules{{
    {'B', formatBinary},
    {'C', formatText},
    {'D', formatDate},
    {'F', formatFloating},
    {'L', formatLogical},
    {'N', formatInteger},
}};

std::string_view untilNul(std::string_view s) { return s.substr(0, s.find('\0')); }

// The macro's text when the code names one.
std::optional<std::string> macroOf(const ItemFormat& codes) {
    return codes.namesMacro() ? macroTextNow(codes.code()) : std::nullopt;
}

}  // namespace

std::string FormatValue(char letter, const RawValue& value, const ItemFormat& codes) {
    const std::string_view format = codes.code();
    if (auto macro = macroOf(codes)) return std::move(*macro);
    const auto* it = std::find_if(kRules.begin(), kRules.end(),
                                  [letter](const LetterRule& r) { return r.letter == letter; });
    if (it == kRules.end()) return std::string(kUnformatted);
    if (const auto* text = std::get_if<std::string_view>(&value))
        return it->rule(untilNul(*text), format, codes);
    return it->rule(value, format, codes);
}

std::string FormatFixedPoint(const FixedPoint& value, const ItemFormat& codes) {
    if (auto macro = macroOf(codes)) return std::move(*macro);
    return formatFixedPoint(value, codes.code(), codes);
}

}  // namespace lotrix
