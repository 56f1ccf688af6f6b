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

// `out` becomes the C-style format applied to the value, from its stored digits when it has them; false
// when it cannot be.
bool floatingApplied(const ItemFormat& codes, std::string_view code, double x, const FixedPoint* fixed,
                     std::string& out) {
    const auto& parsed = codes.parsed(code);
    if (!parsed) return false;
    return fixed ? applyCFormat(*parsed, *fixed, out) : applyCFormat(*parsed, x, out);
}

void appliedFloating(const ItemFormat& codes, std::string_view code, double x, const FixedPoint* fixed,
                     std::string& out) {
    if (!floatingApplied(codes, code, x, fixed, out)) out.assign(kUnformatted);
}

// A code with "$" as its second character: the number grouped in threes by blanks.
void groupedText(std::string code, double x, const FixedPoint* fixed, const ItemFormat& codes,
                 std::string& out) {
    const char mark = takeZeroMark(code, 2);
    if (x == 0) {
        out = zeroText(mark);
        return;
    }
    code[1] = ' ';
    if (floatingApplied(codes, code, x, fixed, out))
        out = groupDigits(out);
    else
        out.assign(kUnformatted);
}

void floatingText(std::string code, double x, const FixedPoint* fixed, const ItemFormat& codes,
                  std::string& out) {
    const char mark = takeZeroMark(code, 1);
    if (code == "%FS") {
        appliedFloating(codes, "%f", x, fixed, out);
    } else if (secondIs(code, ' ') && x == 0) {
        out = zeroText(mark);
    } else if (code == "%SP" || code == "%SPU") {
        out = amountInWords(code == "%SPU", x);
    } else if (secondIs(code, '$')) {
        groupedText(std::move(code), x, fixed, codes, out);
    } else if (code.ends_with('d') || code.ends_with('D')) {
        code.back() = 'd';
        applied(codes, code, truncatedToInt32(x), out);
    } else {
        appliedFloating(codes, code, x, fixed, out);
    }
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

void floatingNumber(double x, const FixedPoint* fixed, std::string_view format, const ItemFormat& codes,
                    std::string& out) {
    if (const Conversion* bare = bareConversion(format, codes)) {
        if (fixed)
            renderFixedPoint(*bare, *fixed, out);
        else
            renderFloating(*bare, x, out);
        return;
    }
    if (format.empty()) {
        if (x == 0)
            out.clear();
        else
            appliedFloating(codes, "%.2f", x, fixed, out);
        return;
    }
    const bool decimalComma = format.ends_with(',');
    if (decimalComma) format.remove_suffix(1);
    floatingText(std::string(format), x, fixed, codes, out);
    if (decimalComma) std::replace(out.begin(), out.end(), '.', ',');
}

}  // namespace

const Conversion* BareFloatingConversion(const ItemFormat& format) {
    return format.namesMacro() ? nullptr : bareConversion(format.code(), format);
}

void formatBinary(const RawValue& value, std::string_view format, const ItemFormat& codes, std::string& out) {
    const auto* x = std::get_if<double>(&value);
    if (x == nullptr)
        out.assign(kUnformatted);
    else
        applied(codes, format.empty() || format == "%FS" ? "%f" : format, *x, out);
}

void formatFloating(const RawValue& value, std::string_view format, const ItemFormat& codes,
                    std::string& out) {
    const auto* x = std::get_if<double>(&value);
    if (x == nullptr)
        out.assign(kUnformatted);
    else
        floatingNumber(*x, nullptr, format, codes, out);
}

void formatFixedPoint(const FixedPoint& value, std::string_view format, const ItemFormat& codes,
                      std::string& out) {
    floatingNumber(value.value, &value, format, codes, out);
}

}  // namespace lotrix
