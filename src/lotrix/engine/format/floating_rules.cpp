#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "lotrix/engine/format/amount_in_words.h"
#include "lotrix/engine/format/c_format_render.h"
#include "lotrix/engine/format/cp1251_upper.h"
#include "lotrix/engine/format/digit_grouping.h"
#include "lotrix/engine/format/letter_rules.h"

namespace lotrix {
namespace {

// The one-character text a code prints for zero; a blank prints nothing.
std::string zeroText(char mark) { return mark == ' ' ? std::string() : std::string(1, mark); }

bool secondIs(std::string_view code, char ch) { return code.size() > 1 && code[1] == ch; }

// Takes the zero mark out of the code: when the character after it is a blank, the character at `pos`
// is the text for zero and becomes a blank.
char takeZeroMark(std::string& code, std::size_t pos) {
    if (code.size() <= pos + 1 || code[pos + 1] != ' ') return ' ';
    return std::exchange(code[pos], ' ');
}

std::int32_t truncatedToInt32(double x) {
    if (std::isnan(x)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(x), lo, hi));
}

std::string amountInWords(bool ukrainian, double x) {
    std::string words = ukrainian ? AmountInWordsUa(x) : AmountInWordsRu(x);
    if (words.empty()) return std::string(kUnformatted);
    words[0] = cp1251Upper(words[0]);
    return words;
}

// The C-style format applied to the value, from its stored digits when it has them; nullopt when it
// cannot be.
std::optional<std::string> floatingApplied(const ItemFormat& codes, std::string_view code, double x,
                                           const FixedPoint* fixed) {
    const auto& parsed = codes.parsed(code);
    if (!parsed) return std::nullopt;
    return fixed ? applyCFormat(*parsed, *fixed) : applyCFormat(*parsed, x);
}

std::string appliedFloating(const ItemFormat& codes, std::string_view code, double x,
                            const FixedPoint* fixed) {
    auto text = floatingApplied(codes, code, x, fixed);
    return text ? std::move(*text) : std::string(kUnformatted);
}

// A code with "$" as its second character: the number grouped in threes by blanks.
std::string groupedText(std::string code, double x, const FixedPoint* fixed, const ItemFormat& codes) {
    const char mark = takeZeroMark(code, 2);
    if (x == 0) return zeroText(mark);
    code[1] = ' ';
    const auto text = floatingApplied(codes, code, x, fixed);
    return text ? groupDigits(*text) : std::string(kUnformatted);
}

std::string floatingText(std::string code, double x, const FixedPoint* fixed, const ItemFormat& codes) {
    const char mark = takeZeroMark(code, 1);
    if (code == "%FS") return appliedFloating(codes, "%f", x, fixed);
    if (secondIs(code, ' ') && x == 0) return zeroText(mark);
    if (code == "%SP" || code == "%SPU") return amountInWords(code == "%SPU", x);
    if (secondIs(code, '$')) return groupedText(std::move(code), x, fixed, codes);
    if (code.ends_with('d') || code.ends_with('D')) {
        code.back() = 'd';
        return applied(codes, code, truncatedToInt32(x));
    }
    return appliedFloating(codes, code, x, fixed);
}

// The conversion of a code that floatingText hands to the C-style format unchanged: no zero mark, no
// blank for zero, and a format of one floating conversion and nothing else (which leaves out the
// rule's own codes and the decimal comma).
const Conversion* bareConversion(std::string_view code, const ItemFormat& codes) {
    return codes.floatingConversion([&]() -> std::optional<Conversion> {
        if (secondIs(code, ' ') || (code.size() > 2 && code[2] == ' ')) return std::nullopt;
        const auto& parsed = codes.parsed(code);
        return parsed && isBareFloating(*parsed) ? parsed->conversion : std::nullopt;
    });
}

std::string floatingNumber(double x, const FixedPoint* fixed, std::string_view format,
                           const ItemFormat& codes) {
    if (const Conversion* bare = bareConversion(format, codes))
        return fixed ? renderFixedPoint(*bare, *fixed) : renderFloating(*bare, x);
    if (format.empty()) return x == 0 ? std::string() : appliedFloating(codes, "%.2f", x, fixed);
    const bool decimalComma = format.ends_with(',');
    if (decimalComma) format.remove_suffix(1);
    std::string out = floatingText(std::string(format), x, fixed, codes);
    if (decimalComma) std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

}  // namespace

std::string formatBinary(const RawValue& value, std::string_view format, const ItemFormat& codes) {
    const auto* x = std::get_if<double>(&value);
    if (x == nullptr) return std::string(kUnformatted);
    return applied(codes, format.empty() || format == "%FS" ? "%f" : format, *x);
}

std::string formatFloating(const RawValue& value, std::string_view format, const ItemFormat& codes) {
    const auto* x = std::get_if<double>(&value);
    if (x == nullptr) return std::string(kUnformatted);
    return floatingNumber(*x, nullptr, format, codes);
}

std::string formatFixedPoint(const FixedPoint& value, std::string_view format, const ItemFormat& codes) {
    return floatingNumber(value.value, &value, format, codes);
}

}  // namespace lotrix
