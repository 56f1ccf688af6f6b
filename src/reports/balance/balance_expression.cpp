/*
 * Evaluates a balance expression for one pair of debit and credit sums. The text is first cut into
 * tokens, then the tokens are added up from left to right with a pending sign. With debit 100 and
 * credit 30, "+(DEB-KRE)" gives 70.
 */
#include "reports/balance/balance_expression.h"

#include <array>
#include <vector>

namespace pelt::reports::balance {

namespace {

enum class Token { Debit, Credit, Plus, Minus };

constexpr std::array<std::pair<std::string_view, Token>, 4> kTokens = {
    {{"DEB", Token::Debit}, {"KRE", Token::Credit}, {"+", Token::Plus}, {"-", Token::Minus}}};

std::vector<Token> tokensOf(std::string_view text) {
    std::vector<Token> tokens;
    std::string collected;
    // Characters gather until they spell a token or can no longer begin one: "DE" is kept as the
    // start of DEB, "DX" ends the reading. A blank inside ends it too, so "DEB -KRE" yields DEB
    // alone.
    for (const char c : text) {
        if (c == '(' || c == ')') continue;
        collected += c;
        bool prefix = false;
        for (const auto& [spelling, token] : kTokens) {
            if (collected == spelling) {
                tokens.push_back(token);
                collected.clear();
                prefix = true;
                break;
            }
            if (spelling.starts_with(collected)) prefix = true;
        }
        if (!prefix) break;
    }
    return tokens;
}

}  // namespace

ExpressionValue get_formula_val(std::string_view formula, const db::Decimal& debit,
                                const db::Decimal& credit) {
    const auto first = formula.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = formula.find_last_not_of(' ');
    // Skips the first non-blank character, whatever it is, and drops the outer blanks: "+DEB" has
    // first 0 and last 3, leaving the three characters "DEB".
    const std::vector<Token> tokens = tokensOf(formula.substr(first + 1, last - first));
    // Nothing readable counts as a complete expression worth 0, not as an error.
    if (tokens.empty()) return {};
    db::Decimal sum;
    bool negative = false;
    bool expectSum = true;  // signs may stand before a sum, as unary ones do
    for (const Token token : tokens) {
        switch (token) {
            case Token::Plus:
                expectSum = true;
                break;
            case Token::Minus:
                // Toggles, so two minus signs cancel out; a plus leaves the pending sign as it is.
                negative = !negative;
                expectSum = true;
                break;
            case Token::Debit:
            case Token::Credit: {
                if (!expectSum) return {.value = {}, .complete = false};
                const db::Decimal& amount = token == Token::Debit ? debit : credit;
                sum = negative ? sum - amount : sum + amount;
                negative = false;
                expectSum = false;
                break;
            }
        }
    }
    if (expectSum) return {.value = {}, .complete = false};
    return {.value = sum, .complete = true};
}

}  // namespace pelt::reports::balance
