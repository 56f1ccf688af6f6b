/*
 * Turns formula texts into flat integer lists once, then evaluates them over a grid of cells
 * without going back to the text. leanPlan builds the name tables and gives each text to a Reader,
 * which appends to sums and terms shared by the whole plan. A formula therefore records just where
 * its sums start, and leanEvaluate finds the others by offset, relying on the order in which
 * Reader appended them. Values are 128-bit integers at twelve decimals until the last step rounds
 * them to three.
 */
#include "bench/reports/energy/lean_formulas.h"

#include <algorithm>
#include <stdexcept>

namespace pelt::bench::energy {
namespace {

constexpr Wide kUnit = 1'000'000'000'000LL;    // one at twelve decimals
constexpr Wide kThousandth = 1'000'000'000LL;  // 10^-3 at twelve decimals

// Cell names of up to three letters, looked up directly: a name's code is its letters in base 27.
constexpr std::size_t kLetterCodes = 27 * 27 * 27;

// The cell index of each letters' code and of each row number from the first, -1 for none.
struct Names {
    // With a as 1 and z as 26, names of different lengths cannot share a code: a is 1, aa is 28,
    // ab is 29, and zzz is 19682, the last slot.
    std::vector<std::int32_t> columns = std::vector<std::int32_t>(kLetterCodes, -1);
    std::vector<std::int32_t> rows;
    std::int64_t firstRow = 0;
};

// Being noreturn, it lets compare() end in a call to it without returning a value.
[[noreturn]] void fail(std::string_view text) { throw std::runtime_error("lean: " + std::string(text)); }

// Reads one text into the plan's terms.
class Reader {
public:
    Reader(std::string_view text, std::size_t columns, const Names& names, LeanPlan& plan)
        : s_(text),
          columns_(static_cast<std::int32_t>(columns)),
          names_(names),
          sums_(plan.sums),
          terms_(plan.terms) {}

    // The order of these calls is the layout leanEvaluate indexes. For iif(a1>0,b1/a1,0) the sums
    // appended are a1, 0, b1, a1, 0, so the otherwise branch starts at offset 4; with an undivided
    // then branch it would start at 3.
    LeanFormula formula() {
        LeanFormula f{static_cast<std::int32_t>(sums_.size())};
        // The length test guards the four indexes, and the bracket tells the conditional from a
        // cell such as iif12.
        if (s_.size() > 4 && lower(s_[0]) == 'i' && lower(s_[1]) == 'i' && lower(s_[2]) == 'f' &&
            s_[3] == '(') {
            pos_ = 4;
            sum();
            f.compare = compare();
            sum();
            expect(',');
            f.thenDivided = branch();
            expect(',');
            f.otherwiseDivided = branch();
            expect(')');
        } else {
            f.thenDivided = branch();
        }
        // A text must be used up entirely: a blank after a cell or a second slash stops the
        // reading early and fails here.
        if (pos_ != s_.size()) fail(s_);
        return f;
    }

private:
    static char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    static bool digit(char c) { return c >= '0' && c <= '9'; }
    static bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    // The '\0' past the end matches none of the characters tested for, so a text that breaks off
    // fails in expect() or operand() with no bounds checks there.
    char peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }

    void expect(char c) {
        if (peek() != c) fail(s_);
        ++pos_;
    }

    // Two-character operators are tried before their one-character prefixes, or the second
    // character would be left for sum() to fail on. None is never returned, so it can mark a
    // formula without a comparison.
    LeanCompare compare() {
        const char c = peek(), next = pos_ + 1 < s_.size() ? s_[pos_ + 1] : '\0';
        const auto take = [&](LeanCompare op, std::size_t chars) {
            pos_ += chars;
            return op;
        };
        switch (c) {
            case '=':
                return take(LeanCompare::Eq, next == '=' ? 2 : 1);
            case '#':
                return take(LeanCompare::Ne, 1);
            case '!':
                if (next == '=') return take(LeanCompare::Ne, 2);
                break;
            case '<':
                if (next == '>') return take(LeanCompare::Ne, 2);
                return next == '=' ? take(LeanCompare::Le, 2) : take(LeanCompare::Lt, 1);
            case '>':
                return next == '=' ? take(LeanCompare::Ge, 2) : take(LeanCompare::Gt, 1);
            default:
                break;
        }
        fail(s_);
    }

    // True for a quotient.
    bool branch() {
        // The slash divides the whole sum before it by the whole sum after it: a1+b1/c1 is read as
        // (a1+b1)/c1.
        sum();
        if (peek() != '/') return false;
        ++pos_;
        sum();
        return true;
    }

    // Operands append their terms directly and sums do not nest, so the terms of one sum are
    // contiguous and two indexes describe them. A sign is taken before each operand; a second sign
    // in a row fails in operand().
    void sum() {
        LeanSum out{0, static_cast<std::int32_t>(terms_.size()), 0};
        bool negative = false;
        if (peek() == '-' || peek() == '+') negative = s_[pos_++] == '-';
        for (;;) {
            operand(negative, out);
            if (peek() != '-' && peek() != '+') break;
            negative = s_[pos_++] == '-';
        }
        out.end = static_cast<std::int32_t>(terms_.size());
        sums_.push_back(out);
    }

    // Numbers are folded into the sum's constant while reading, so only cells cost anything in a
    // pass.
    void operand(bool negative, LeanSum& out) {
        if (digit(peek())) {
            Wide m = 0;
            int decimals = -1;
            for (; digit(peek()) || (peek() == '.' && decimals < 0); ++pos_) {
                if (s_[pos_] == '.') {
                    decimals = 0;
                    continue;
                }
                m = m * 10 + (s_[pos_] - '0');
                if (decimals >= 0) ++decimals;
            }
            // Pads the digits read to twelve decimals: 12.5 gives m = 125 with one decimal, and
            // eleven more factors of ten make it 12.5 * 10^12.
            for (int d = decimals < 0 ? 0 : decimals; d < 12; ++d) m *= 10;
            out.constant += negative ? -m : m;
            return;
        }
        std::size_t code = 0, length = 0;
        for (; letter(peek()); ++length)
            code = code * 27 + static_cast<std::size_t>(lower(s_[pos_++]) - 'a' + 1);
        std::int64_t number = 0;
        const std::size_t digits = pos_;
        while (digit(peek())) number = number * 10 + (s_[pos_++] - '0');
        // The length must be checked before `code` indexes the columns, since a fourth letter
        // would take it past the table. A missing row number or one outside the table's span fails
        // here too.
        if (length == 0 || length > 3 || pos_ == digits || number < names_.firstRow ||
            number - names_.firstRow >= static_cast<std::int64_t>(names_.rows.size()))
            fail(s_);
        const std::int32_t column = names_.columns[code];
        const std::int32_t row = names_.rows[static_cast<std::size_t>(number - names_.firstRow)];
        // A letter code without a column, or a gap between row numbers, is still -1.
        if (column < 0 || row < 0) fail(s_);
        // The sign sits in the lowest bit: in a grid of 5 columns, row 3, column 2 is cell 17,
        // stored as 34, or 35 under a minus.
        terms_.push_back(2 * (row * columns_ + column) + (negative ? 1 : 0));
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    std::int32_t columns_;
    const Names& names_;
    std::vector<LeanSum>& sums_;
    std::vector<std::int32_t>& terms_;
};

// Every step is checked, so a sum whose running total overflows throws even if later terms would
// bring it back into range.
Wide checkedSum(const LeanSum& s, const Wide* v, const std::int32_t* terms) {
    Wide total = s.constant;
    for (std::int32_t i = s.first; i < s.end; ++i) {
        const std::int32_t t = terms[i];
        if ((t & 1) != 0 ? __builtin_sub_overflow(total, v[t >> 1], &total)
                         : __builtin_add_overflow(total, v[t >> 1], &total))
            throw std::runtime_error("lean: overflow");
    }
    return total;
}

// num / den rounded half away from zero.
Wide roundedQuotient(Wide num, Wide den) {
    // The remainder takes the sign of `num`, hence the flip. The direction comes from the operands
    // because q may already be 0: -1 / 2 gives q = 0, r = 1, and must become -1.
    Wide q = num / den, r = num % den;
    if (r < 0) r = -r;
    if (2 * r >= (den < 0 ? -den : den)) q += (num < 0) != (den < 0) ? -1 : 1;
    return q;
}

// The sum at `s`, or the quotient of it and the next, rounded half away from zero.
Wide branchValue(const LeanSum* s, bool divided, const Wide* v, const std::int32_t* terms) {
    const Wide num = checkedSum(s[0], v, terms);
    if (!divided) return num;
    const Wide den = checkedSum(s[1], v, terms);
    Wide scaled;
    if (den == 0) throw std::runtime_error("lean: zero divisor");
    // Both sums carry the factor 10^12, which division would cancel, so the numerator is scaled
    // again first: 1 / 3 becomes 10^24 / (3 * 10^12) = 333333333333.
    if (__builtin_mul_overflow(num, kUnit, &scaled)) throw std::runtime_error("lean: overflow");
    return roundedQuotient(scaled, den);
}

bool holds(LeanCompare op, Wide a, Wide b) {
    switch (op) {
        case LeanCompare::Eq:
            return a == b;
        case LeanCompare::Ne:
            return a != b;
        case LeanCompare::Lt:
            return a < b;
        case LeanCompare::Le:
            return a <= b;
        case LeanCompare::Gt:
            return a > b;
        case LeanCompare::Ge:
            return a >= b;
        case LeanCompare::None:
            break;
    }
    return true;
}

}  // namespace

// The finished plan holds only indexes and constants, so the texts need not outlive this call.
LeanPlan leanPlan(const std::vector<std::string_view>& texts, const std::vector<std::string>& letters,
                  const std::vector<std::int64_t>& rows) {
    Names names;
    for (std::size_t c = 0; c < letters.size(); ++c) {
        std::size_t code = 0;
        for (const char l : letters[c]) code = code * 27 + static_cast<std::size_t>(l - 'a' + 1);
        // Must come before the store below, as only names of one to three letters have a slot.
        // Column letters are expected in lower case; just the formula texts are folded.
        if (letters[c].empty() || letters[c].size() > 3) fail(letters[c]);
        names.columns[code] = static_cast<std::int32_t>(c);
    }
    if (!rows.empty()) {
        const auto [first, last] = std::minmax_element(rows.begin(), rows.end());
        names.firstRow = *first;
        // One slot for each number in the span: rows 10, 20, 30 take 21 slots, 18 of them staying
        // -1. Of duplicate numbers the last wins. Without rows the table is empty and any cell
        // reference fails.
        names.rows.assign(static_cast<std::size_t>(*last - *first + 1), -1);
        for (std::size_t r = 0; r < rows.size(); ++r)
            names.rows[static_cast<std::size_t>(rows[r] - *first)] = static_cast<std::int32_t>(r);
    }
    LeanPlan plan{letters.size(), {}, {}, {}};
    plan.formulas.reserve(texts.size());
    plan.sums.reserve(2 * texts.size());
    plan.terms.reserve(4 * texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k)
        plan.formulas.push_back(Reader(texts[k], letters.size(), names, plan).formula());
    return plan;
}

// Formula k writes cell k, so `cells` must have the plan's size and order. Work is done on a copy,
// so an exception leaves `cells` as it was.
bool leanEvaluate(const LeanPlan& plan, std::vector<std::int64_t>& cells, int passes) {
    std::vector<Wide> v(cells.size());
    // A crossed cell, -1, is the mantissa -1000 at three decimals.
    for (std::size_t k = 0; k < cells.size(); ++k)
        v[k] = cells[k] == -1000 ? 0 : Wide(cells[k]) * kThousandth;
    const std::int32_t* terms = plan.terms.data();
    const LeanSum* sums = plan.sums.data();
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t k = 0; k < v.size(); ++k) {
            // Results are stored at once: a formula sees this pass's values for cells before it
            // and the previous pass's for those after it, which is why the number of passes
            // matters.
            const LeanFormula& f = plan.formulas[k];
            const LeanSum* s = sums + f.sum;
            if (f.compare == LeanCompare::None) {
                v[k] = branchValue(s, f.thenDivided, v.data(), terms);
            } else if (holds(f.compare, checkedSum(s[0], v.data(), terms),
                             checkedSum(s[1], v.data(), terms))) {
                // Only the chosen branch is evaluated, so iif(a1=0,0,b1/a1) does not throw on a
                // zero a1.
                v[k] = branchValue(s + 2, f.thenDivided, v.data(), terms);
            } else {
                v[k] = branchValue(s + (f.thenDivided ? 4 : 3), f.otherwiseDivided, v.data(), terms);
            }
        }
    // 17 characters at three decimals: 13 digits before the point, 12 for a negative amount.
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const Wide m = roundedQuotient(v[k], kThousandth);
        // The range is tested before narrowing to 64 bits. On false, the cells before this one
        // already hold results and the rest their input.
        if (m >= Wide(10'000'000'000'000'000LL) || m <= -Wide(1'000'000'000'000'000LL)) return false;
        cells[k] = static_cast<std::int64_t>(m);
    }
    return true;
}

}  // namespace pelt::bench::energy
