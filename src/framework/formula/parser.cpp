#include "framework/formula/parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "framework/formula/messages.h"

namespace pelt::framework::formula {
namespace {

constexpr int kMaxDepth = 200;
constexpr int kMaxDigits = 18;

enum class Tok { End, Number, Cell, Name, Open, Close, Comma, Plus, Minus, Star, Slash, Compare };

// Either case at one comparison: the case bit set, a letter lies between 'a' and 'z'.
bool isLetter(char c) { return static_cast<unsigned char>((c | 0x20) - 'a') < 26; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
Node node(Op op, std::int32_t a, std::int32_t b = -1, std::int32_t c = -1) {
    return Node{op, a, b, c, Exact()};
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A letter's five bits in a packed prefix, 1 for a.
std::uint64_t letterCode(char letter) { return (static_cast<unsigned char>(letter) | 0x20U) - 'a' + 1; }
constexpr std::size_t kMostPackedLetters = 12;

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
    [[noreturn]] void fail(std::string_view reason) const { failAt(tokStart_, reason); }

    // Room for the tree at once: every node but a sum's starts a token, every sum term follows a sign.
    void reserve() {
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
        std::size_t chars = 1;
        for (std::size_t i = 0; i < offset; ++i)
            if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ++chars;
        throw ParseError(fmt::format("позиція {}: {}", chars, reason));
    }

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
        if (byte >= 0x21 && byte < 0x7F)
            failAt(tokStart_, fmt::format("{} «{}»", messages::kBadCharacter, c));
        failAt(tokStart_, fmt::format("{} (код 0x{:02X})", messages::kBadCharacter, byte));
    }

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
            if (c == '.' && !fraction) {
                fraction = true;
                continue;
            }
            if (!isDigit(c)) break;
            if (digits > 0 || c != '0') ++digits;
            if (digits > kMaxDigits) fail(messages::kNumberTooLong);
            if (fraction && ++decimals > Exact::kScale) fail(messages::kTooManyDecimals);
            m = m * 10 + (c - '0');
        }
        if (fraction && pos_ - tokStart_ == 1) fail(messages::kExpectedOperand);
        for (int i = decimals; i < Exact::kScale; ++i) m *= 10;
        tok_ = Tok::Number;
        number_ = Exact::fromMantissa(m);
    }

    void readName() {
        name_.clear();
        while (pos_ < text_.size() && isLetter(text_[pos_])) name_ += lower(text_[pos_++]);
        if (pos_ == text_.size() || !isDigit(text_[pos_])) {
            tok_ = Tok::Name;
            return;
        }
        std::int64_t row = readRow();
        // A set's name and a point before the cell's name ("lc1.a10") qualify it: the prefix is "lc1.a".
        if (pos_ + 1 < text_.size() && text_[pos_] == '.' && isLetter(text_[pos_ + 1])) {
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

    std::int32_t add(Node node) {
        f_.nodes.push_back(node);
        return static_cast<std::int32_t>(f_.nodes.size() - 1);
    }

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
        if (tok_ == Tok::Compare) fail(messages::kChainedComparison);
        return add(node(op, left, right));
    }

    std::int32_t sum(int depth) {
        const std::int32_t first = product(depth + 1);
        if (tok_ != Tok::Plus && tok_ != Tok::Minus) return first;
        // The terms gather on a stack shared with the sums nested in them, then move to the formula.
        const std::size_t base = pending_.size();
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
        int chain = depth;
        while (tok_ == Tok::Star || tok_ == Tok::Slash) {
            const Op op = tok_ == Tok::Star ? Op::Multiply : Op::Divide;
            enter(++chain);  // the left spine of a product grows with each factor
            advance();
            left = add(node(op, left, unary(depth + 1)));
        }
        return left;
    }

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
                f_.cells.push_back({name_, row_});
                const std::int32_t n = add(node(Op::Cell, static_cast<std::int32_t>(f_.cells.size() - 1)));
                advance();
                return n;
            }
            case Tok::Open: {
                advance();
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
    Op compareOp_ = Op::Eq;
    Exact number_;
    std::string name_;
    std::int64_t row_ = 0;
    Formula f_;
    std::vector<SumTerm> pending_;
};

// The plain sums most formulas are, read straight from the text: cells and numbers of the common forms (no
// set before a cell, at most kMostDigits digits), each after signs of which one at most is a minus. False
// for any other text, which the parser then reads, so that what is read here reads the same there.
class PlainReader {
public:
    PlainReader(std::string_view text, PlainSum& out) : s_(text), out_(out) {}

    bool read() {
        out_.cells.clear();
        out_.numbers.clear();
        out_.operands.clear();
        for (bool first = true;; first = false) {
            skipBlanks();
            bool negative = false;
            if (!first) {
                if (pos_ == s_.size()) return true;
                if (s_[pos_] != '+' && s_[pos_] != '-') return false;
                negative = s_[pos_++] == '-';
                skipBlanks();
            }
            int signs = 0, minuses = 0;
            for (; pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-'); skipBlanks()) {
                if (++signs > kMostSigns) return false;
                minuses += s_[pos_++] == '-' ? 1 : 0;
            }
            if (minuses > 1 || pos_ == s_.size()) return false;
            negative = negative != (minuses == 1);
            if (isDigit(s_[pos_]) ? !number(negative) : !isLetter(s_[pos_]) || !cell(negative)) return false;
        }
    }

private:
    static constexpr int kMostSigns = 8;
    static constexpr int kMostDigits = 17;

    // Every blank sorts at or below the space, which most characters pass at one comparison.
    void skipBlanks() {
        while (pos_ < s_.size() && s_[pos_] <= ' ' &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n'))
            ++pos_;
    }

    bool number(bool negative) {
        static constexpr std::int64_t kPowers[] = {
            1,        10,        100,        1000,        10000,        100000,       1000000,
            10000000, 100000000, 1000000000, 10000000000, 100000000000, 1000000000000};
        std::int64_t m = 0;
        int digits = 0, decimals = -1;
        for (; pos_ < s_.size(); ++pos_) {
            const char c = s_[pos_];
            if (c == '.') {
                if (decimals >= 0) return false;
                decimals = 0;
                continue;
            }
            if (!isDigit(c)) break;
            if (++digits > kMostDigits || (decimals >= 0 && ++decimals > Exact::kScale)) return false;
            m = m * 10 + (c - '0');
        }
        out_.numbers.push_back(
            Exact::fromMantissa(Exact::Wide(m) * kPowers[Exact::kScale - (decimals < 0 ? 0 : decimals)]));
        out_.operands.push_back({static_cast<std::int32_t>(out_.numbers.size() - 1), true, negative});
        return true;
    }

    bool cell(bool negative) {
        const std::size_t start = pos_;
        std::uint64_t code = 0;
        for (; pos_ < s_.size() && isLetter(s_[pos_]); ++pos_) code = code << 5 | letterCode(s_[pos_]);
        const std::size_t letters = pos_ - start;
        if (letters > kMostPackedLetters) code = 0;
        std::int64_t row = 0;
        int digits = fewDigits(row);
        if (digits < 0) {
            for (digits = 0; pos_ < s_.size() && isDigit(s_[pos_]); ++pos_) {
                if (++digits > kMostDigits) return false;
                row = row * 10 + (s_[pos_] - '0');
            }
        }
        if (digits == 0 || (pos_ < s_.size() && s_[pos_] == '.')) return false;
        out_.cells.push_back({s_.substr(start, letters), code, row});
        out_.operands.push_back({static_cast<std::int32_t>(out_.cells.size() - 1), false, negative});
        return true;
    }

    // The digits from pos_ into `value` and past them, seven at most, read from one word of the text
    // without a branch a digit; -1 where the text is too short for it or the digits run on.
    int fewDigits(std::int64_t& value) {
        if (s_.size() < 8 || pos_ == s_.size()) return -1;
        // The eight bytes from pos_, those past the text's end read as zero.
        std::uint64_t word;
        const std::size_t from = std::min(pos_, s_.size() - 8);
        std::memcpy(&word, s_.data() + from, 8);
        word >>= 8 * (pos_ - from);
        // A byte is a digit where its high half is 3 and adding 6 keeps it so.
        constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ULL, kThrees = 0x3333333333333333ULL;
        const std::uint64_t halves = (word & kHigh) | (((word + 0x0606060606060606ULL) & kHigh) >> 4);
        const std::uint64_t others = halves ^ kThrees;
        if (others == 0) return -1;
        const int count = __builtin_ctzll(others) / 8;
        if (count == 0) return 0;
        // The digits moved to the word's top, their values summed by pairs, fours and eights.
        std::uint64_t v = (word << (8 * (8 - count))) & 0x0F0F0F0F0F0F0F0FULL;
        v = (v * 2561) >> 8 & 0x00FF00FF00FF00FFULL;
        v = (v * 6553601) >> 16 & 0x0000FFFF0000FFFFULL;
        value = static_cast<std::int64_t>((v * 42949672960001ULL) >> 32);
        pos_ += static_cast<std::size_t>(count);
        return count;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    PlainSum& out_;
};

}  // namespace

std::uint64_t packedLetters(std::string_view letters) {
    if (letters.empty() || letters.size() > kMostPackedLetters) return 0;
    std::uint64_t code = 0;
    for (const char c : letters) {
        if (!isLetter(c)) return 0;
        code = code << 5 | letterCode(c);
    }
    return code;
}

Formula parseFormula(std::string_view text) { return Parser(text).parse(); }

bool readPlainSum(std::string_view text, PlainSum& out) { return PlainReader(text, out).read(); }

}  // namespace pelt::framework::formula
