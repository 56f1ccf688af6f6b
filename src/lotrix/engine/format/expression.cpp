/*
 * Evaluates an expression while reading it, by recursive descent and without building a tree.
 * Control runs from expression through term and signedOperand to operand, which comes back to
 * expression for parentheses and conditionals. All of them advance one shared position, so the
 * order of calls is the grammar. An error is thrown as EvalError from any depth and becomes 0 in
 * EvalExpression.
 */
#include "lotrix/engine/format/expression.h"

#include <cmath>
#include <cstdint>

namespace lotrix {
namespace {

// One digit more than these limits is an error; the number is not cut short.
constexpr int kMaxIntegerDigits = 12;
constexpr int kMaxDecimalDigits = 4;
constexpr std::size_t kMaxNameLength = 30;
constexpr double kMissingVariable = -1;

// Any error ends the evaluation; the expression is then worth 0.
struct EvalError {};

// Truncated toward zero to 64 bits, and the low 32 bits of that taken as unsigned.
double toUnsigned32(double v) {
    // NaN and values beyond 64 bits are handled first because casting them to an integer is
    // undefined. In range the result wraps: -1 gives 4294967295 and 4294967297 gives 1.
    if (std::isnan(v)) return 0;
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    const std::int64_t t = v >= kLimit ? INT64_MAX : v <= -kLimit ? INT64_MIN : static_cast<std::int64_t>(v);
    return static_cast<std::uint32_t>(t);
}

double divided(double x, double y) {
    if (y == 0) throw EvalError{};
    return x / y;
}

double roundedUp(double x, double y) {
    const double q = divided(x, y);
    // 7 / 2 = 3.5 truncates to 3 and gives 4, while 8 / 2 equals its truncation and stays 4.
    const double t = toUnsigned32(q);
    return q == t ? q : t + 1;
}

double remainder32(double x, double y) {
    const auto divisor = static_cast<std::uint32_t>(toUnsigned32(y));
    // A divisor such as 0.5 truncates to 0, so testing `y` alone would let an integer division by
    // zero through.
    if (y == 0 || divisor == 0) throw EvalError{};
    return static_cast<std::uint32_t>(toUnsigned32(x)) % divisor;
}

// y > 0 rounds to steps of 1 / (10 * y); y <= 0 rounds half up to an integer.
double rounded(double x, double y) {
    if (y > 0) {
        // `y` is truncated first, so 0.5 makes the factor 0 and ends in an error. With y = 1 the
        // factor is 10: 2.36 becomes 23.6 + 0.49 = 24.09, then 24, then 2.4.
        const double factor = 10 * toUnsigned32(y);
        if (factor == 0) throw EvalError{};
        return toUnsigned32(x * factor + 0.49) / factor;
    }
    const double t = toUnsigned32(x);
    return x - t < 0.5 ? t : t + 1;
}

double applyOperator(char op, double x, double y) {
    switch (op) {
        case '*':
            return x * y;
        case '/':
            return divided(x, y);
        case '{':
        case '|':
            return toUnsigned32(divided(x, y));
        case '}':
        case '#':
            return roundedUp(x, y);
        case '%':
            return remainder32(x, y);
        default:
            return rounded(x, y);  // '$'
    }
}

// Must list the same operators as applyOperator, whose default branch treats any other character
// as "$".
bool isTermOperator(char ch) { return std::string_view("*/{|}#%$").find(ch) != std::string_view::npos; }

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool isNameChar(char ch) {
    return isDigit(ch) || ch == '_' || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

enum class Relation { None, Greater, GreaterEqual, Less, LessEqual, Equal, NotEqual };

struct RelationText {
    std::string_view text;
    Relation relation;
};

// Two-character operators first.
constexpr RelationText kRelations[] = {
    {">=", Relation::GreaterEqual}, {"<=", Relation::LessEqual}, {"==", Relation::Equal},
    {"!=", Relation::NotEqual},     {">", Relation::Greater},    {"<", Relation::Less},
};

bool holds(Relation r, double a, double b) {
    switch (r) {
        case Relation::None:
            return a > 0;
        case Relation::Greater:
            return a > b;
        case Relation::GreaterEqual:
            return a >= b;
        case Relation::Less:
            return a < b;
        case Relation::LessEqual:
            return a <= b;
        case Relation::Equal:
            return a == b;
        case Relation::NotEqual:
            return a != b;
    }
    return false;
}

// Serves one evaluation: the position and depth are not reset. It holds a view and a reference, so
// the text and the lookup must outlive it.
class Evaluator {
public:
    Evaluator(std::string_view text, const NumberLookup& getNumber) : text_(text), getNumber_(getNumber) {}

    // Works from left to right, so "8-3-2" is 3. The term after an operator may carry its own
    // sign: "2--3" is 5.
    double expression() {
        double value = term();
        while (at('+') || at('-')) {
            const char op = text_[pos_++];
            if (pos_ == text_.size()) throw EvalError{};
            const double t = term();
            value = op == '+' ? value + t : value - t;
        }
        return value;
    }

private:
    bool at(char ch) const { return pos_ < text_.size() && text_[pos_] == ch; }

    void expect(char ch) {
        if (!at(ch)) throw EvalError{};
        ++pos_;
    }

    // Operators apply strictly in the order read: "10{4*3" truncates 2.5 to 2 and then gives 6.
    double term() {
        double value = signedOperand();
        while (pos_ < text_.size() && isTermOperator(text_[pos_])) {
            const char op = text_[pos_++];
            value = applyOperator(op, value, signedOperand());
        }
        return value;
    }

    double signedOperand() {
        // Takes one sign only; a second one reaches operand and fails there as an empty name.
        const bool negative = at('-');
        if (negative || at('+')) ++pos_;
        const double v = operand();
        return negative ? -v : v;
    }

    double operand() {
        if (at('(')) {
            ++pos_;
            const double v = nested([this] { return expression(); });
            expect(')');
            return v;
        }
        // Tested before names, since "IF" would otherwise be read as a variable. Without the
        // parenthesis it still is one.
        if (text_.substr(pos_).starts_with("IF(")) {
            pos_ += 3;
            return nested([this] { return conditional(); });
        }
        if (pos_ < text_.size() && isDigit(text_[pos_])) return number();
        return variable();
    }

    template <class F>
    double nested(F f) {
        // Bounds the recursion, so a long run of "(" cannot exhaust the stack. A throw skips the
        // decrement, which does not matter because the evaluator is then discarded.
        if (++depth_ > kMaxExpressionDepth) throw EvalError{};
        const double v = f();
        --depth_;
        return v;
    }

    // A run of digits of at most `maxDigits`, as its integer value.
    double digits(int maxDigits, int& count) {
        double v = 0;
        for (count = 0; pos_ < text_.size() && isDigit(text_[pos_]); ++pos_, ++count) {
            if (count == maxDigits) throw EvalError{};
            v = v * 10 + (text_[pos_] - '0');
        }
        return v;
    }

    double number() {
        int count = 0;
        double value = digits(kMaxIntegerDigits, count);
        if (!at('.')) return value;
        ++pos_;
        // The decimals are read as a whole number and scaled by their count: "2.05" reads 5 with
        // count 2, giving 0.05. The count also tells "2.0" from "2.", which is an error.
        double fraction = digits(kMaxDecimalDigits, count);
        if (count == 0) throw EvalError{};
        for (int i = 0; i < count; ++i) fraction *= 0.1;
        return value + fraction;
    }

    double variable() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && isNameChar(text_[pos_])) ++pos_;
        const std::size_t length = pos_ - start;
        // An empty name is also how an operand that cannot start is caught, such as the end of the
        // text or a stray ")".
        if (length == 0 || length > kMaxNameLength) throw EvalError{};
        const double v = getNumber_ ? getNumber_(text_.substr(start, length)) : 0;
        if (v == kMissingVariable) throw EvalError{};
        return v;
    }

    Relation relation() {
        // The first match wins: were ">" tried before ">=", the "=" would stay unread and the next
        // operand would fail.
        for (const auto& r : kRelations) {
            if (text_.substr(pos_).starts_with(r.text)) {
                pos_ += r.text.size();
                return r.relation;
            }
        }
        return Relation::None;
    }

    // After "IF(": condition [relation expression] ";" result ";" result ")".
    double conditional() {
        const double condition = expression();
        const Relation r = relation();
        const double other = r == Relation::None ? 0 : expression();
        expect(';');
        const double first = expression();
        expect(';');
        const double second = expression();
        expect(')');
        return holds(r, condition, other) ? first : second;
    }

    std::string_view text_;
    // Never passes the end of the text, which keeps substr(pos_) from throwing.
    std::size_t pos_ = 0;
    int depth_ = 0;
    const NumberLookup& getNumber_;
};

}  // namespace

double EvalExpression(std::string_view text, const NumberLookup& getNumber) {
    try {
        // Only EvalError is turned into 0; an exception thrown by the lookup itself goes on to the
        // caller.
        return Evaluator(text, getNumber).expression();
    } catch (const EvalError&) {
        return 0;
    }
}

}  // namespace lotrix
