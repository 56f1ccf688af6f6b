#include "lotrix/engine/format/format_value.h"

#include <algorithm>
#include <array>

#include "lotrix/engine/format/letter_rules.h"
#include "lotrix/engine/format/macro_text.h"

namespace lotrix {
namespace {

struct LetterRule {
    char letter;
    void (*rule)(const RawValue&, std::string_view, const ItemFormat&, std::string&);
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

// Puts the macro's text in `out` when the code names one.
bool macroOf(const ItemFormat& codes, std::string& out) {
    if (!codes.namesMacro()) return false;
    auto text = macroTextNow(codes.code());
    if (!text) return false;
    out = std::move(*text);
    return true;
}

}  // namespace

void FormatValue(char letter, const RawValue& value, const ItemFormat& codes, std::string& out) {
    if (macroOf(codes, out)) return;
    const auto* it = std::find_if(kRules.begin(), kRules.end(),
                                  [letter](const LetterRule& r) { return r.letter == letter; });
    if (it == kRules.end()) {
        out.assign(kUnformatted);
    } else if (const auto* text = std::get_if<std::string_view>(&value)) {
        it->rule(untilNul(*text), codes.code(), codes, out);
    } else {
        it->rule(value, codes.code(), codes, out);
    }
}

std::string FormatValue(char letter, const RawValue& value, const ItemFormat& codes) {
    std::string out;
    FormatValue(letter, value, codes, out);
    return out;
}

void FormatFixedPoint(const FixedPoint& value, const ItemFormat& codes, std::string& out) {
    if (!macroOf(codes, out)) formatFixedPoint(value, codes.code(), codes, out);
}

std::string FormatFixedPoint(const FixedPoint& value, const ItemFormat& codes) {
    std::string out;
    FormatFixedPoint(value, codes, out);
    return out;
}

}  // namespace lotrix
