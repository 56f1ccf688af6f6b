/*
 * Rewrites a formula from R1C1 to A1 notation in one pass from left to right. Converter copies
 * quoted text and ordinary words unchanged and tries to read a reference at the start of each
 * word. A reference is first read into two axes, row and column, and then resolved against the
 * formula's own cell. The formula's grammar is not checked beyond that.
 */
#include "platform/office/r1c1.h"

#include <optional>

#include <fmt/format.h>

#include "platform/office/cell_range.h"
#include "platform/office/office_error.h"

namespace pelt::office {
namespace {

// Large enough to fall outside the sheet, small enough not to overflow when added to a position.
constexpr long kNumberCap = 100'000'000;

// `present` tells a missing letter from a bare one: "R" alone has a row with offset 0 and no
// column at all.
struct Axis {
    bool present = false;
    bool absolute = false;
    long value = 0;  // the position when absolute, else the offset from the formula's cell
};

enum class RefKind { Row, Column, Cell };

struct Ref {
    Axis row;
    Axis column;
    std::size_t begin = 0;
    std::size_t end = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes from 0x80 up belong to UTF-8 letters outside ASCII, so names in Cyrillic stay whole words.
bool isWordChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return isDigit(c) || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == '_' || c == '.' ||
           u >= 0x80;
}

long readNumber(std::string_view s, std::size_t& pos) {
    long v = 0;
    // The cap applies at every digit, so a number of any length neither overflows nor wraps back
    // into the sheet.
    for (; pos < s.size() && isDigit(s[pos]); ++pos) v = std::min(v * 10 + (s[pos] - '0'), kNumberCap);
    return v;
}

// The part after R or C: "5" (absolute), "[-2]" (relative) or nothing (the formula's own row or column).
bool readAxis(std::string_view s, std::size_t& pos, Axis& axis) {
    axis.present = true;
    if (pos < s.size() && s[pos] == '[') {
        std::size_t p = pos + 1;
        const bool negative = p < s.size() && s[p] == '-';
        if (p < s.size() && (s[p] == '-' || s[p] == '+')) ++p;
        const std::size_t digits = p;
        const long v = readNumber(s, p);
        // Brackets need at least one digit and a closing "]": "[-2]" gives -2, while "[]" and
        // "[x]" make the whole reference fail.
        if (p == digits || p >= s.size() || s[p] != ']') return false;
        axis.value = negative ? -v : v;
        pos = p + 1;
        return true;
    }
    const std::size_t digits = pos;
    axis.value = readNumber(s, pos);
    // No digits after the letter leaves a relative axis with offset 0, the formula's own row or
    // column.
    axis.absolute = pos != digits;
    return true;
}

std::optional<Ref> readRef(std::string_view s, std::size_t pos) {
    Ref ref;
    ref.begin = pos;
    // The letter is skipped before its axis is read. The row is tried before the column, so "C1R1"
    // fails: after "C1" a word character follows.
    if (pos < s.size() && (s[pos] == 'R' || s[pos] == 'r') && !readAxis(s, ++pos, ref.row))
        return std::nullopt;
    if (pos < s.size() && (s[pos] == 'C' || s[pos] == 'c') && !readAxis(s, ++pos, ref.column))
        return std::nullopt;
    if (!ref.row.present && !ref.column.present) return std::nullopt;
    // A longer name, a function call or a sheet name is no reference.
    if (pos < s.size() && (isWordChar(s[pos]) || s[pos] == '(' || s[pos] == '!' || s[pos] == '['))
        return std::nullopt;
    ref.end = pos;
    return ref;
}

class Converter {
public:
    Converter(std::string_view formula, int row, int column) : s_(formula), row_(row), column_(column) {}

    std::string run() {
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (c == '"' || c == '\'') {
                copyQuoted(c);
            } else if (isWordChar(c)) {
                // A word that is no reference is copied to its end at once; otherwise the "R1" at
                // the end of "FACTOR1" would be converted on a later step.
                if (!convertRef()) copyWord();
            } else {
                out_ += c;
                ++pos_;
            }
        }
        // The output is moved out, so a Converter serves for one run.
        return std::move(out_);
    }

private:
    // A doubled quote inside stands for the quote itself.
    void copyQuoted(char quote) {
        const std::size_t start = pos_++;
        for (;;) {
            const std::size_t close = s_.find(quote, pos_);
            if (close == std::string_view::npos)
                throw OfficeError(fmt::format("У формулі «{}» не закрито лапки", s_));
            pos_ = close + 1;
            if (pos_ >= s_.size() || s_[pos_] != quote) break;
            ++pos_;
        }
        out_ += s_.substr(start, pos_ - start);
    }

    void copyWord() {
        while (pos_ < s_.size() && isWordChar(s_[pos_])) out_ += s_[pos_++];
    }

    bool convertRef() {
        const auto first = readRef(s_, pos_);
        if (!first) return false;
        pos_ = first->end;
        if (pos_ < s_.size() && s_[pos_] == ':') {
            // When no reference follows the colon, the position still stands on it; the first
            // reference is written alone and the main loop copies the colon.
            if (const auto last = readRef(s_, pos_ + 1)) {
                if (kind(*first) != kind(*last))
                    throw OfficeError(fmt::format("Неправильний діапазон «{}» у формулі «{}»",
                                                  s_.substr(first->begin, last->end - first->begin), s_));
                out_ += a1(*first) + ':' + a1(*last);
                pos_ = last->end;
                return true;
            }
        }
        // "C2" comes out as "$B:$B", since A1 notation has no single-letter form for a whole
        // column.
        const std::string text = a1(*first);
        // A whole row or column is written as a range of itself.
        out_ += kind(*first) == RefKind::Cell ? text : text + ':' + text;
        return true;
    }

    // Relies on readRef, which never returns a reference with both axes missing.
    static RefKind kind(const Ref& ref) {
        if (!ref.column.present) return RefKind::Row;
        return ref.row.present ? RefKind::Cell : RefKind::Column;
    }

    int resolve(const Ref& ref, const Axis& axis, int base, int max) const {
        // An offset counts from the formula's cell: R[-1] in row 5 gives 4, in row 1 it gives 0
        // and throws.
        const long v = axis.absolute ? axis.value : base + axis.value;
        if (v < 1 || v > max)
            throw OfficeError(fmt::format("Посилання «{}» у формулі «{}» виходить за межі аркуша",
                                          s_.substr(ref.begin, ref.end - ref.begin), s_));
        return static_cast<int>(v);
    }

    std::string a1(const Ref& ref) const {
        std::string text;
        // A1 notation puts the column first, the reverse of R1C1, so "R2C[1]" in column 1 becomes
        // "B$2".
        if (ref.column.present) {
            if (ref.column.absolute) text += '$';
            text += columnName(resolve(ref, ref.column, column_, kMaxColumn));
        }
        if (ref.row.present) {
            if (ref.row.absolute) text += '$';
            text += std::to_string(resolve(ref, ref.row, row_, kMaxRow));
        }
        return text;
    }

    std::string_view s_;
    int row_;
    int column_;
    std::size_t pos_ = 0;
    std::string out_;
};

}  // namespace

std::string r1c1ToA1(std::string_view formula, int row, int column) {
    checkCell(row, column);
    return Converter(formula, row, column).run();
}

}  // namespace pelt::office
