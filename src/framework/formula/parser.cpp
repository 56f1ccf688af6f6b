/*
 * Turns a formula's text into a tree in one pass: a tokenizer holds one current token, and a
 * method for each precedence level consumes tokens and returns the index of the node it built.
 * Control runs from comparison through sum, product and unary to primary, which returns to
 * comparison inside parentheses and iif. Operands are appended before the node that joins them, so
 * links are indices to earlier entries. A method starts with its first token already current and
 * leaves the token after its construct current. Errors leave as ParseError, so no partial tree
 * gets out.
 */
#include "framework/formula/parser.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "framework/formula/messages.h"
#include "framework/formula/plain_reader.h"

namespace pelt::framework::formula {
namespace {

// A pair of parentheses or an iif costs five levels, one for each method from comparison to
// primary. Nested parentheses therefore pass 39 deep and fail at 40, where unary would start at
// 203.
constexpr int kMaxDepth = 200;
// Eighteen digits stay below 10^18, which a 64-bit row number holds.
constexpr int kMaxDigits = 18;

// Name is a run of letters with no digit after it. Compare stands for all the comparison signs,
// told apart by compareOp_.
enum class Tok { End, Number, Cell, Name, Open, Close, Comma, Plus, Minus, Star, Slash, Compare };

using plain::isDigit;
using plain::isLetter;
using plain::kMostPackedLetters;
using plain::letterCode;

Node node(Op op, std::int32_t a, std::int32_t b = -1, std::int32_t c = -1) {
    return Node{op, a, b, c, Exact()};
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    Formula parse() {
        reserve();
        advance();
        if (tok_ == Tok::End) fail(messages::kEmpty);
        f_.root = comparison(0);
        if (tok_ != Tok::End) fail(messages::kExpectedEnd);
        return std::move(f_);
    }

private:
    // Reports the start of the current token, so a missing operand or bracket is placed at
    // whatever stands there instead.
    [[noreturn]] void fail(std::string_view reason) const { failAt(tokStart_, reason); }

    // Room for the tree at once: every node but a sum's starts a token, every sum term follows a sign.
    void reserve() {
        // An estimate from above for ordinary texts, as blanks count as tokens too: "a1 + 2"
        // counts five and builds three nodes. A wrong count costs only memory or a reallocation.
        std::size_t tokens = 0, names = 0, signs = 0;
        bool inToken = false;
        for (const char c : text_) {
            const bool word = isLetter(c) || isDigit(c) || c == '.';
            if (!word || !inToken) ++tokens;
            if (isLetter(c) && !inToken) ++names;
            if (c == '+' || c == '-') ++signs;
            inToken = word;
        }
        f_.nodes.reserve(tokens + 1);
        f_.cells.reserve(names);
        f_.terms.reserve(signs + 1);
        pending_.reserve(signs + 1);
    }

    [[noreturn]] void failAt(std::size_t offset, std::string_view reason) const {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the
        // position is in characters although offsets are in bytes.
        std::size_t chars = 1;
        for (std::size_t i = 0; i < offset; ++i)
            if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ++chars;
        throw ParseError(fmt::format("позиція {}: {}", chars, reason));
    }

    // Leaves tokStart_ at the token and pos_ just past it. At the end of the text tokStart_ equals
    // its length, so errors there point one past the last character.
    void advance() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' || text_[pos_] == '\n'))
            ++pos_;
        tokStart_ = pos_;
        if (pos_ == text_.size()) {
            tok_ = Tok::End;
            return;
        }
        const char c = text_[pos_];
        if (isDigit(c) || c == '.') return readNumber();
        if (isLetter(c)) return readName();
        ++pos_;
        // The zero byte stands in at the end of the text, so a sign written last is read as a
        // one-character operator.
        const char next = pos_ < text_.size() ? text_[pos_] : '\0';
        switch (c) {
            case '(':
                tok_ = Tok::Open;
                return;
            case ')':
                tok_ = Tok::Close;
                return;
            case ',':
                tok_ = Tok::Comma;
                return;
            case '+':
                tok_ = Tok::Plus;
                return;
            case '-':
                tok_ = Tok::Minus;
                return;
            case '*':
                tok_ = Tok::Star;
                return;
            case '/':
                tok_ = Tok::Slash;
                return;
            case '#':
                return compare(Op::Ne, 0);
            case '=':
                return compare(Op::Eq, next == '=' ? 1 : 0);
            case '!':
                if (next == '=') return compare(Op::Ne, 1);
                break;
            case '<':
                if (next == '>') return compare(Op::Ne, 1);
                return next == '=' ? compare(Op::Le, 1) : compare(Op::Lt, 0);
            case '>':
                return next == '=' ? compare(Op::Ge, 1) : compare(Op::Gt, 0);
            default:
                break;
        }
        const auto byte = static_cast<unsigned char>(c);
        // Other bytes are shown by code, since a lone byte of a multi-byte letter would not be
        // valid UTF-8 in the message: a Cyrillic "а" gives 0xD0.
        if (byte >= 0x21 && byte < 0x7F)
            failAt(tokStart_, fmt::format("{} «{}»", messages::kBadCharacter, c));
        failAt(tokStart_, fmt::format("{} (код 0x{:02X})", messages::kBadCharacter, byte));
    }

    // The operator's first character is already passed; `extra` skips its second, if it has one.
    void compare(Op op, std::size_t extra) {
        pos_ += extra;
        tok_ = Tok::Compare;
        compareOp_ = op;
    }

    void readNumber() {
        Exact::Wide m = 0;
        int digits = 0, decimals = 0;
        bool fraction = false;
        for (; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            // A second point ends the number: "1.2.3" reads as 1.2 followed by .3, and the parse
            // then fails at position 4.
            if (c == '.' && !fraction) {
                fraction = true;
                continue;
            }
            if (!isDigit(c)) break;
            // Leading zeros do not count toward the limit, though those after the point still
            // count as decimals: "0.05" has one digit and two decimals.
            if (digits > 0 || c != '0') ++digits;
            if (digits > kMaxDigits) fail(messages::kNumberTooLong);
            if (fraction && ++decimals > Exact::kScale) fail(messages::kTooManyDecimals);
            m = m * 10 + (c - '0');
        }
        // A lone point is no number, while "5." and ".5" are.
        if (fraction && pos_ - tokStart_ == 1) fail(messages::kExpectedOperand);
        // Brings the mantissa to the fixed scale: "2.5" gathers 25 with one decimal and is
        // multiplied by ten kScale - 1 times.
        for (int i = decimals; i < Exact::kScale; ++i) m *= 10;
        tok_ = Tok::Number;
        number_ = Exact::fromMantissa(m);
    }

    void readName() {
        name_.clear();
        while (pos_ < text_.size() && isLetter(text_[pos_])) name_ += lower(text_[pos_++]);
        // A digit right after the letters decides: "iif(" gives a name, "iif1" a cell with the
        // prefix "iif".
        if (pos_ == text_.size() || !isDigit(text_[pos_])) {
            tok_ = Tok::Name;
            return;
        }
        std::int64_t row = readRow();
        // A set's name and a point before the cell's name ("lc1.a10") qualify it: the prefix is "lc1.a".
        if (pos_ + 1 < text_.size() && text_[pos_] == '.' && isLetter(text_[pos_ + 1])) {
            // The set's number is rewritten from its value, so "LC01.A010" and "lc1.a10" give the
            // same prefix "lc1.a" and row 10.
            name_ += std::to_string(row) + '.';
            for (++pos_; pos_ < text_.size() && isLetter(text_[pos_]);) name_ += lower(text_[pos_++]);
            if (pos_ == text_.size() || !isDigit(text_[pos_])) fail(messages::kExpectedOperand);
            row = readRow();
        }
        tok_ = Tok::Cell;
        row_ = row;
    }

    std::int64_t readRow() {
        std::int64_t row = 0;
        int digits = 0;
        for (; pos_ < text_.size() && isDigit(text_[pos_]); ++pos_) {
            if (digits > 0 || text_[pos_] != '0') ++digits;
            if (digits > kMaxDigits) fail(messages::kRowTooLong);
            row = row * 10 + (text_[pos_] - '0');
        }
        return row;
    }

    // Gives an index, which stays valid as the vector grows, where a reference might not.
    std::int32_t add(Node node) {
        f_.nodes.push_back(node);
        return static_cast<std::int32_t>(f_.nodes.size() - 1);
    }

    // Checked in comparison, in unary and for each further factor. Sum, product and primary need
    // no check, as any recursion through them passes unary.
    void enter(int depth) const {
        if (depth > kMaxDepth) fail(messages::kTooDeep);
    }

    std::int32_t comparison(int depth) {
        enter(depth);
        const std::int32_t left = sum(depth + 1);
        if (tok_ != Tok::Compare) return left;
        const Op op = compareOp_;
        advance();
        const std::int32_t right = sum(depth + 1);
        // "a1 < b1 < c1" is refused, but "(a1 < b1) < c1" reads, as the parentheses start a
        // comparison of their own.
        if (tok_ == Tok::Compare) fail(messages::kChainedComparison);
        return add(node(op, left, right));
    }

    std::int32_t sum(int depth) {
        const std::int32_t first = product(depth + 1);
        if (tok_ != Tok::Plus && tok_ != Tok::Minus) return first;
        // The terms gather on a stack shared with the sums nested in them, then move to the formula.
        const std::size_t base = pending_.size();
        // A Sum node names its terms by start and count, so they must lie together. In "a1 - (b1 +
        // 2)" the inner sum moves its two terms out first, to start 0, and the outer pair follows
        // at start 2. Writing straight to the formula would mix them.
        pending_.push_back({first, false});
        while (tok_ == Tok::Plus || tok_ == Tok::Minus) {
            const bool negative = tok_ == Tok::Minus;
            advance();
            pending_.push_back({product(depth + 1), negative});
        }
        const auto start = static_cast<std::int32_t>(f_.terms.size());
        const auto count = static_cast<std::int32_t>(pending_.size() - base);
        f_.terms.insert(f_.terms.end(), pending_.begin() + static_cast<std::ptrdiff_t>(base), pending_.end());
        pending_.resize(base);
        return add(node(Op::Sum, start, count));
    }

    std::int32_t product(int depth) {
        std::int32_t left = unary(depth + 1);
        // Counts operators on top of the product's own depth. At the top level that is 2, so 199
        // factors pass and the 200th is refused.
        int chain = depth;
        while (tok_ == Tok::Star || tok_ == Tok::Slash) {
            const Op op = tok_ == Tok::Star ? Op::Multiply : Op::Divide;
            enter(++chain);  // the left spine of a product grows with each factor
            advance();
            left = add(node(op, left, unary(depth + 1)));
        }
        return left;
    }

    // A sign binds tighter than a factor: "-a1*b1" is (-a1)*b1. A plus leaves no node, but each
    // sign costs a level, which bounds the recursion on a long run of them.
    std::int32_t unary(int depth) {
        enter(depth);
        if (tok_ == Tok::Plus) {
            advance();
            return unary(depth + 1);
        }
        if (tok_ == Tok::Minus) {
            advance();
            return add(node(Op::Negate, unary(depth + 1)));
        }
        return primary(depth + 1);
    }

    std::int32_t primary(int depth) {
        switch (tok_) {
            case Tok::Number: {
                const std::int32_t n = add(Node{Op::Number, -1, -1, -1, number_});
                advance();
                return n;
            }
            case Tok::Cell: {
                // Name and row are stored before advance(), which may overwrite them with the next
                // token. A cell written twice gets two entries.
                f_.cells.push_back({name_, row_});
                const std::int32_t n = add(node(Op::Cell, static_cast<std::int32_t>(f_.cells.size() - 1)));
                advance();
                return n;
            }
            case Tok::Open: {
                advance();
                // Parentheses leave no node; the grouping lives in the shape of the tree.
                const std::int32_t inner = comparison(depth + 1);
                expect(Tok::Close, messages::kExpectedClose);
                return inner;
            }
            case Tok::Name:
                return iif(depth);
            default:
                fail(messages::kExpectedOperand);
        }
    }

    std::int32_t iif(int depth) {
        // The name is already in lower case, so "IIF" matches too. Failing before advance() keeps
        // the position at the name.
        if (name_ != "iif") fail(fmt::format("{} «{}»", messages::kUnknownName, name_));
        advance();
        expect(Tok::Open, messages::kExpectedOpenAfterIif);
        const std::int32_t condition = comparison(depth + 1);
        expect(Tok::Comma, messages::kExpectedComma);
        const std::int32_t then = comparison(depth + 1);
        expect(Tok::Comma, messages::kExpectedComma);
        const std::int32_t otherwise = comparison(depth + 1);
        expect(Tok::Close, messages::kExpectedClose);
        return add(node(Op::Iif, condition, then, otherwise));
    }

    void expect(Tok tok, std::string_view reason) {
        if (tok_ != tok) fail(reason);
        advance();
    }

    std::string_view text_;
    std::size_t pos_ = 0, tokStart_ = 0;
    Tok tok_ = Tok::End;
    // The operator, number, name and row belong to the current token, and each has meaning only
    // for its own kind of token.
    Op compareOp_ = Op::Eq;
    Exact number_;
    std::string name_;
    std::int64_t row_ = 0;
    Formula f_;
    // Terms of the sums still open, the innermost on top; each sum cuts it back to where it began.
    std::vector<SumTerm> pending_;
};

}  // namespace

std::uint64_t packedLetters(std::string_view letters) {
    if (letters.empty() || letters.size() > kMostPackedLetters) return 0;
    std::uint64_t code = 0;
    // Twelve letters fill 60 of the 64 bits. Codes start at 1, so length matters: "a" is 1, "aa"
    // is 33, and no word of letters packs to 0. A qualified prefix such as "lc1.a" holds a digit
    // and a point and gives 0.
    for (const char c : letters) {
        if (!isLetter(c)) return 0;
        code = code << 5 | letterCode(c);
    }
    return code;
}

// A Parser serves one text, as parse() moves its formula out.
Formula parseFormula(std::string_view text) { return Parser(text).parse(); }

}  // namespace pelt::framework::formula
