/*
 * Turns a row sum such as "s1+s2+s10" into row numbers and builds such a sum from row numbers.
 * Parsing trims the whole text, cuts it at each plus and gives up at the first bad term, so a
 * caller never gets a partial list.
 */
#include "reports/payroll/plus_list.h"

#include <algorithm>
#include <cctype>

namespace pelt::reports::payroll {
namespace {

// Nine digits reach at most 999999999, so the sum in termRow can't overflow.
constexpr std::size_t kMaxDigits = 9;

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The length of the letter a term starts with: one ASCII letter or one two-byte UTF-8 letter.
std::size_t letterLength(std::string_view term) {
    if (term.empty()) return 0;
    const auto lead = static_cast<unsigned char>(term[0]);
    if (std::isalpha(lead) != 0) return 1;
    // 110xxxxx opens a two-byte UTF-8 sequence and 10xxxxxx continues it; the size is tested
    // before the second byte is read.
    if ((lead & 0xE0U) == 0xC0U && term.size() > 1 && (static_cast<unsigned char>(term[1]) & 0xC0U) == 0x80U)
        return 2;
    return 0;
}

std::optional<std::int64_t> termRow(std::string_view term) {
    const std::size_t letter = letterLength(term);
    const std::string_view digits = term.substr(letter);
    if (letter == 0 || digits.empty() || digits.size() > kMaxDigits ||
        !std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;
    std::int64_t row = 0;
    for (char c : digits) row = row * 10 + (c - '0');
    return row;
}

}  // namespace

std::optional<std::vector<std::int64_t>> plusListRows(std::string_view text) {
    std::vector<std::int64_t> rows;
    std::string_view rest = trimmed(text);
    if (rest.empty()) return std::nullopt;
    while (true) {
        const std::size_t plus = rest.find('+');
        // Without a plus, substr takes all that is left. After a trailing plus, as in "s1+", the
        // rest is empty and termRow refuses it.
        const auto row = termRow(rest.substr(0, plus));
        if (!row) return std::nullopt;
        if (std::find(rows.begin(), rows.end(), *row) == rows.end()) rows.push_back(*row);
        if (plus == std::string_view::npos) return rows;
        rest = rest.substr(plus + 1);
    }
}

std::string plusListFormula(const std::vector<std::int64_t>& rows, std::string_view prefix) {
    std::string text;
    for (std::int64_t row : rows) {
        // No rows give an empty text.
        if (!text.empty()) text += '+';
        text += prefix;
        text += std::to_string(row);
    }
    return text;
}

}  // namespace pelt::reports::payroll
