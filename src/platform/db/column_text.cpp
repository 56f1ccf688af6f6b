/*
 * Reduces a column type or default value taken from a schema to text assembled here. A type is
 * matched by substrings of its lower-case form and answered with one of five fixed words. A
 * default is stripped of blanks and outer parentheses, then tried as keyword, number, quoted text
 * and blob in turn; what fits none of them gives nullopt.
 */
#include "platform/db/column_text.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/db/names.h"
#include "platform/db/statement.h"

namespace pelt::db {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::size_t digitsAt(std::string_view text, std::size_t at) {
    std::size_t n = 0;
    while (at + n < text.size() && isDigit(text[at + n])) ++n;
    return n;
}

// An optionally signed decimal number with optional fraction and exponent, or a hexadecimal integer.
bool isNumber(std::string_view text) {
    std::size_t at = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const std::string_view body = text.substr(at);
    // Needs at least one digit after the prefix: "0x" alone falls through to the decimal rules and
    // fails at the "x".
    if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X'))
        return std::all_of(body.begin() + 2, body.end(), isHexDigit);
    const std::size_t whole = digitsAt(text, at);
    at += whole;
    std::size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        fraction = digitsAt(text, at + 1);
        at += 1 + fraction;
    }
    // Either side of the point may be empty, but not both: "5." and ".5" pass, "." does not.
    if (whole + fraction == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        const std::size_t exponent = digitsAt(text, at);
        if (exponent == 0) return false;
        at += exponent;
    }
    // Anything left over, as in "1+2", means the text is more than one number.
    return at == text.size();
}

// The text of a quoted literal with its doubled quotes undone; nullopt when `text` is not one literal.
std::optional<std::string> quotedText(std::string_view text) {
    if (text.size() < 2 || text.front() != '\'' || text.back() != '\'') return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '\'') {
            // A quote inside must be followed by another one that is not the closing quote. So
            // 'it''s' gives it's, while 'a'b' is refused.
            if (i + 2 >= text.size() || text[i + 1] != '\'') return std::nullopt;
            ++i;
        }
        out += text[i];
    }
    return out;
}

}  // namespace

std::string affinityType(std::string_view declared) {
    const std::string type = lowerName(declared);
    const auto has = [&](std::string_view part) { return type.find(part) != std::string::npos; };
    // The order of the tests decides for names that match several: "floating point" contains "int"
    // and so gives INTEGER, not REAL.
    if (has("int")) return "INTEGER";
    if (has("char") || has("clob") || has("text")) return "TEXT";
    if (type.empty() || has("blob")) return "BLOB";
    if (has("real") || has("floa") || has("doub")) return "REAL";
    return "NUMERIC";
}

std::optional<std::string> canonicalLiteral(std::string_view sql) {
    std::string_view text = trimmed(sql);
    // Only the two end characters are looked at, not whether they pair up: "((5))" becomes "5",
    // and "(1)+(2)" becomes "1)+(2", which no later test accepts.
    while (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        text = trimmed(text.substr(1, text.size() - 2));
    static constexpr std::array<std::string_view, 6> kKeywords = {
        "NULL", "TRUE", "FALSE", "CURRENT_DATE", "CURRENT_TIME", "CURRENT_TIMESTAMP"};
    for (const std::string_view keyword : kKeywords)
        if (sameName(text, keyword)) return std::string(keyword);
    if (isNumber(text)) return std::string(text);
    if (const auto quoted = quotedText(text)) return quoteText(*quoted);
    if (text.size() >= 3 && (text[0] == 'x' || text[0] == 'X')) {
        // The part after the x is read as a quoted literal; only an even number of hex digits
        // makes a blob, as two digits form one byte.
        const std::string_view hex = text.substr(1);
        if (const auto digits = quotedText(hex);
            digits && std::all_of(digits->begin(), digits->end(), isHexDigit) && digits->size() % 2 == 0)
            return "X'" + *digits + "'";
    }
    return std::nullopt;
}

}  // namespace pelt::db
