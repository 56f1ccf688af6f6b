/*
 * Writes a sum of money in words by formatting it as a fixed-width decimal field and reading that
 * field in groups of three digits. amountInWords checks the amount, builds the field and passes
 * its five triads, highest first, to appendTriad, then adds the kopecks as digits. The language
 * lies wholly in the AmountWords table, so both public functions share this path.
 */
#include "lotrix/engine/format/amount_in_words.h"

#include <cmath>
#include <string_view>

#include "lotrix/engine/format/amount_words.h"
#include "lotrix/engine/format/decimal_digits.h"
#include "platform/text/codepage.h"

namespace lotrix {
namespace {

// The amount right-aligned in 20 characters with two decimals: the integer part ends at position 16,
// the kopecks are positions 18 and 19. Positions 0 and 1 are never read.
constexpr std::size_t kFieldWidth = 20;
// For 1234.56 the triads at 2, 5 and 8 are blank, the one at 11 is "  1" and the one at 14 is
// "234".
constexpr std::size_t kFirstTriad = 2;
constexpr std::size_t kTriadCount = 5;
constexpr std::size_t kCurrencyTriad = 14;

bool isDigit(char ch, char from, char to) { return ch >= from && ch <= to; }

// Form of the scale word by the triad's last digit: 1, 2 to 4, or the rest.
std::size_t formByLastDigit(char last) {
    // A last digit of 0 or 5 to 9 gives form 3; appendTriad replaces the result with form 2 for 5
    // to 19.
    if (last == '1') return 0;
    return isDigit(last, '2', '4') ? 1 : 3;
}

void appendTriad(std::string& out, std::string_view triad, const ScaleWords& scale, const AmountWords& w) {
    // An empty triad gets no scale word either. For the currency triad the caller makes up for
    // that.
    if (triad == "   " || triad == "000" || triad == "  0") return;
    const auto digit = [](char ch) { return static_cast<std::size_t>(ch - '0'); };
    const auto numeral = [&](std::size_t n) {
        if (n == 1) return scale.one;
        return n == 2 ? scale.two : w.numbers[n];
    };
    if (isDigit(triad[0], '1', '9')) out += w.hundreds[digit(triad[0])];
    std::size_t form = formByLastDigit(triad[2]);
    if (isDigit(triad[1], '2', '9')) {
        out += w.tens[digit(triad[1])];
        if (triad[2] != '0') out += numeral(digit(triad[2]));
    } else {
        // A blank or "0" in the tens place adds nothing, so "  5" and "005" both give 5, while
        // "012" gives 12.
        const std::size_t n = (triad[1] == '1' ? 10 : 0) + digit(triad[2]);
        if (n != 0) out += numeral(n);
        // Corrects the teens: "011" ends in 1 and got form 0, but eleven takes the form used after
        // 5 to 19.
        if (n >= 5) form = 2;
    }
    out += scale.forms[form];
}

std::string_view kopeckEnding(std::string_view kopecks, const AmountWords& w) {
    // The teens are tested first, since 11 takes the ending of "others" although 21 takes that of
    // 1.
    if (kopecks[0] == '1') return w.kopeckEndings[2];
    if (kopecks[1] == '1') return w.kopeckEndings[0];
    return isDigit(kopecks[1], '2', '4') ? w.kopeckEndings[1] : w.kopeckEndings[2];
}

std::string amountInWords(double amount, const AmountWords& w) {
    if (!std::isfinite(amount)) return {};
    std::string out;
    if (amount < 0) {
        out += w.minus;
        amount = -amount;
    }
    const std::string digits = fixedDigits(amount, 2);
    // 18 characters hold 15 integer digits, the point and two decimals. The test follows the
    // rounding, so an amount that rounds up to 10^15 is caught as well.
    if (digits.size() > kFieldWidth - kFirstTriad) return {};
    const std::string field = std::string(kFieldWidth - digits.size(), ' ') + digits;
    const std::string_view f = field;
    for (std::size_t i = 0; i < kTriadCount; ++i)
        appendTriad(out, f.substr(kFirstTriad + 3 * i, 3), w.triads[i], w);
    // A blank before the 0 means that the whole integer part is 0; in 10.00 a "1" stands there.
    if (f.substr(kCurrencyTriad + 1, 2) == " 0") out += w.zeroPhrase;
    // In 5000.00 the currency triad "000" was skipped, so the currency word is still due after the
    // thousands.
    if (f.substr(kCurrencyTriad, 3) == "000") out += w.wholeThousandsCurrency;
    const std::string_view kopecks = f.substr(kFieldWidth - 2);
    out.append(kopecks).append(" коп").append(kopeckEnding(kopecks, w));
    // The word tables are UTF-8, so the text is converted once, when it is complete.
    return pelt::text::toCp1251(out);
}

}  // namespace

std::string AmountInWordsRu(double amount) { return amountInWords(amount, russianWords()); }
std::string AmountInWordsUa(double amount) { return amountInWords(amount, ukrainianWords()); }

}  // namespace lotrix
