/*
 * Computes spreadsheet formulas by recursive descent: the text is evaluated while it is parsed,
 * with no tree in between. Reader handles one formula, and when it meets a cell that holds another
 * formula it asks FormulaValues, which starts a further Reader and remembers the result.
 * Spreadsheet errors travel as string results through the arithmetic, while bad syntax travels as
 * an exception that is turned into an OfficeError naming the cell. The same Reader, given no
 * FormulaValues, serves as the syntax check.
 */
#include "platform/office/formula_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <type_traits>

#include <fmt/format.h>

#include "platform/office/cell_range.h"
#include "platform/office/office_error.h"
#include "platform/office/worksheet.h"

namespace pelt::office {
namespace {

constexpr std::string_view kValueError = "#VALUE!";
constexpr std::string_view kDivisionError = "#DIV/0!";
constexpr std::string_view kNumberError = "#NUM!";
// Every link of the chain nests another Reader on the call stack, so the limit bounds the
// recursion.
constexpr int kMaxChain = 1000;  // formulas that refer to formulas, one inside the other

// Carries the bare reason; checkFormula and FormulaValues::at catch it and add the cell, which
// Reader does not know.
struct SyntaxError {
    std::string what;
};

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Days since 30 December 1899, with the spreadsheet's 29 February 1900 counted.
double dateSerial(std::chrono::year_month_day date) {
    using namespace std::chrono;
    // 1 January 1900 lies 2 days after the base and gives 1; 28 February gives 59 and 1 March
    // gives 61, which leaves 60 for the spreadsheet's extra day.
    const auto days = (sys_days(date) - sys_days(1899y / December / 30d)).count();
    return static_cast<double>(date < 1900y / March / 1d ? days - 1 : days);
}

// The whole text must be a number: "1.5" gives 1.5, while "1.5 " or "12a" gives nullopt because
// characters remain after the parsed part. A value out of double's range is refused as well.
std::optional<double> numberOfText(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Reads and computes one formula; without FormulaValues it only checks the syntax.
class Reader {
public:
    // The text is held as a view, so it must outlive the Reader.
    Reader(std::string_view text, const Worksheet& sheet, FormulaValues* values)
        : text_(text), sheet_(sheet), values_(values) {}

    FormulaResult formula() {
        if (!text_.starts_with('=')) throw SyntaxError{"формула має починатися з «=»"};
        pos_ = 1;
        FormulaResult result = expression();
        skipBlanks();
        // expression() stops at the first character it cannot use, so anything left over, such as
        // the second ")" in "=(1))", is an error.
        if (pos_ != text_.size()) throw SyntaxError{fmt::format("незрозумілий знак «{}»", text_[pos_])};
        // An overflow such as 1E308*10 becomes an error value here, so no infinity is returned as
        // a number.
        if (const auto* x = std::get_if<double>(&result); x && !std::isfinite(*x))
            return std::string(kNumberError);
        return result;
    }

private:
    using Result = FormulaResult;

    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }
    // Blanks before the character are consumed even when it does not match, so blanks may surround
    // operators.
    bool take(char c) {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // An error operand becomes the result and `op` is not called; when both sides are errors the
    // left one wins. This is why `op` can take plain doubles.
    template <typename Op>
    static Result combine(const Result& a, const Result& b, Op op) {
        if (std::holds_alternative<std::string>(a)) return a;
        if (std::holds_alternative<std::string>(b)) return b;
        return op(std::get<double>(a), std::get<double>(b));
    }

    // The loop groups from the left: 10-4-3 is computed as (10-4)-3 = 3. Calling term() for the
    // operands makes "*" and "/" bind tighter.
    Result expression() {
        Result value = term();
        for (;;) {
            if (take('+')) {
                value = combine(value, term(), [](double a, double b) -> Result { return a + b; });
            } else if (take('-')) {
                value = combine(value, term(), [](double a, double b) -> Result { return a - b; });
            } else {
                return value;
            }
        }
    }

    Result term() {
        Result value = unary();
        for (;;) {
            if (take('*')) {
                value = combine(value, unary(), [](double a, double b) -> Result { return a * b; });
            } else if (take('/')) {
                value = combine(value, unary(), [](double a, double b) -> Result {
                    // Division by zero is a value of the formula, not an exception, so the rest of
                    // the text is still parsed and checked.
                    if (b == 0) return std::string(kDivisionError);
                    return a / b;
                });
            } else {
                return value;
            }
        }
    }

    Result unary() {
        // The 0.0 is a dummy left operand that lets combine pass an error through; the lambda
        // ignores it. Recursion allows repeated signs, as in "--5".
        if (take('-')) return combine(0.0, unary(), [](double, double b) -> Result { return -b; });
        if (take('+')) return unary();
        return primary();
    }

    Result primary() {
        skipBlanks();
        if (take('(')) {
            Result value = expression();
            if (!take(')')) throw SyntaxError{"бракує «)»"};
            return value;
        }
        const std::size_t start = pos_;
        // References are tried before numbers and names, since "B4" begins like a name and "5:5"
        // like a number. A range is accepted here if it covers a single cell, such as "B4:B4".
        if (const auto range = reference()) {
            if (range->rows() != 1 || range->columns() != 1)
                throw SyntaxError{"діапазон можна підсумувати лише в SUM"};
            return cellValue(range->firstRow, range->firstColumn);
        }
        // A failed reference() may have moved the position: for "5" it reads a row part and then
        // finds no colon. Without the reset the number would be lost.
        pos_ = start;
        if (pos_ < text_.size() && (isDigit(text_[pos_]) || text_[pos_] == '.')) return number();
        std::size_t end = pos_;
        while (end < text_.size() && isLetter(text_[end])) ++end;
        std::string name(text_.substr(pos_, end - pos_));
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (name.empty()) throw SyntaxError{"бракує числа або посилання"};
        if (name != "SUM") throw SyntaxError{fmt::format("функція «{}» не обчислюється", name)};
        pos_ = end;
        if (!take('(')) throw SyntaxError{"бракує «(» після SUM"};
        // Starting from a number lets combine add the arguments and keep the first error among
        // them.
        Result total = 0.0;
        do {
            total = combine(total, sumArgument(), [](double a, double b) -> Result { return a + b; });
        } while (take(','));
        if (!take(')')) throw SyntaxError{"бракує «)»"};
        return total;
    }

    Result number() {
        std::size_t end = pos_;
        while (end < text_.size() && (isDigit(text_[end]) || text_[end] == '.')) ++end;
        if (end < text_.size() && (text_[end] == 'E' || text_[end] == 'e')) {
            ++end;
            if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) ++end;
            while (end < text_.size() && isDigit(text_[end])) ++end;
        }
        // The scan above is loose, taking "1.2.3" or "1E" whole; the strict conversion then
        // rejects them.
        const auto value = numberOfText(text_.substr(pos_, end - pos_));
        if (!value) throw SyntaxError{"неправильне число"};
        pos_ = end;
        return *value;
    }

    // A reference or range standing alone sums its numbers; anything else is an expression.
    Result sumArgument() {
        skipBlanks();
        const std::size_t start = pos_;
        if (const auto range = reference()) {
            skipBlanks();
            // The delimiter decides the reading. In SUM(B4) a text in B4 is skipped, while
            // SUM(B4*2) goes back to the start and treats the same text by the rules of
            // arithmetic.
            if (pos_ < text_.size() && (text_[pos_] == ',' || text_[pos_] == ')')) return sumOf(*range);
        }
        pos_ = start;
        return expression();
    }

    // "$B$4", "B4:C5", "D:D" or "5:5" at the position; nullopt (position unspecified) when there is none.
    std::optional<CellRange> reference() {
        const auto first = referencePart();
        if (!first) return std::nullopt;
        if (pos_ < text_.size() && text_[pos_] == ':') {
            ++pos_;
            const auto second = referencePart();
            // Both ends must be of one kind: "B4:C5", "D:D" and "5:5" pass, "B4:C" does not.
            if (!second || (first->column == 0) != (second->column == 0) ||
                (first->row == 0) != (second->row == 0))
                throw SyntaxError{"неправильний діапазон"};
            return corners(*first, *second);
        }
        // A lone "D" or "5" is not a reference; the caller may still read "5" as a number.
        if (first->row == 0 || first->column == 0) return std::nullopt;
        return CellRange::cell(first->row, first->column);
    }

    struct Part {
        int row = 0;     // 0: a whole column
        int column = 0;  // 0: a whole row
    };

    std::optional<Part> referencePart() {
        Part part;
        std::size_t at = pos_;
        if (at < text_.size() && text_[at] == '$') ++at;
        const std::size_t letters = at;
        while (at < text_.size() && isLetter(text_[at])) {
            const int letter = std::toupper(static_cast<unsigned char>(text_[at])) - 'A' + 1;
            // Letters count in base 26 with A as 1, so "AB" is 1*26+2 = 28. Testing the limit
            // after each letter also keeps a long name from overflowing the int.
            part.column = part.column * 26 + letter;
            if (part.column > kMaxColumn) return std::nullopt;
            ++at;
        }
        // A "$" here belongs to the row, so it needs letters before it; in "$5" the first check
        // has already taken it.
        if (at > letters && at < text_.size() && text_[at] == '$') ++at;
        const std::size_t digits = at;
        while (at < text_.size() && isDigit(text_[at])) {
            part.row = part.row * 10 + (text_[at] - '0');
            if (part.row > kMaxRow) return std::nullopt;
            ++at;
        }
        if (at == digits && part.column == 0) return std::nullopt;
        // Rows count from 1, and 0 is reserved for "no row given", so "B0" must not pass as column
        // B.
        if (at > digits && part.row == 0) return std::nullopt;
        // What follows may show that this was something else: a longer name, a function call, a
        // sheet name or the decimal point of "12.5".
        if (at < text_.size() &&
            (isLetter(text_[at]) || text_[at] == '(' || text_[at] == '!' || text_[at] == '.'))
            return std::nullopt;
        // The position moves only on success, so the early returns leave it untouched.
        pos_ = at;
        return part;
    }

    // Ends may come in any order: "C5:B4" becomes rows 4 to 5, columns 2 to 3. Testing `a` alone
    // for a zero suffices because reference() has made sure that `b` is of the same kind.
    static CellRange corners(Part a, Part b) {
        CellRange r{std::min(a.row, b.row), std::min(a.column, b.column), std::max(a.row, b.row),
                    std::max(a.column, b.column)};
        if (a.row == 0) r = {1, r.firstColumn, kMaxRow, r.lastColumn};
        if (a.column == 0) r = {r.firstRow, 1, r.lastRow, kMaxColumn};
        return r;
    }

    Result cellValue(int row, int column) {
        // In a syntax check there are no values, and 0 lets parsing go on without touching the
        // sheet.
        if (values_ == nullptr) return 0.0;
        return std::visit(
            [&](const auto& v) -> Result {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    return 0.0;
                } else if constexpr (std::is_same_v<T, std::string>) {
                    // Arithmetic takes a text such as "12" as the number 12; sumOf skips it.
                    if (const auto number = numberOfText(v)) return *number;
                    return std::string(kValueError);
                } else if constexpr (std::is_same_v<T, Formula>) {
                    // This call closes the recursion: the other formula is computed now, or taken
                    // from the results already known.
                    return values_->at(row, column);
                } else {
                    return numberOf(v);
                }
            },
            sheet_.value(row, column));
    }

    Result sumOf(const CellRange& range) {
        if (values_ == nullptr) return 0.0;
        Result total = 0.0;
        // Walking the stored cells keeps "D:D" from stepping through every row of the sheet.
        const auto& cells = sheet_.cells();
        const auto end = cells.upper_bound({range.lastRow, range.lastColumn});
        for (auto it = cells.lower_bound({range.firstRow, range.firstColumn}); it != end; ++it) {
            const auto [row, column] = it->first;
            // Cells come in order of row, then column, so the walk also meets cells beside the
            // range: for B4:C5 a stored A5 lies between the two corners.
            if (!range.contains(row, column)) continue;
            const CellValue& v = it->second.value;
            if (std::holds_alternative<std::monostate>(v) || std::holds_alternative<std::string>(v)) continue;
            const Result cell =
                std::holds_alternative<Formula>(v) ? values_->at(row, column) : Result(numberOfCell(v));
            total = combine(total, cell, [](double a, double b) -> Result { return a + b; });
        }
        return total;
    }

    static double numberOfCell(const CellValue& v) {
        return std::visit(
            [](const auto& x) -> double {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, double> || std::is_same_v<T, db::Decimal> ||
                              std::is_same_v<T, std::chrono::year_month_day>)
                    return numberOf(x);
                // The visitor has to compile for types that hold no number; sumOf sorts out empty,
                // text and formula cells beforehand.
                return 0.0;
            },
            v);
    }
    static double numberOf(double x) { return x; }
    static double numberOf(const db::Decimal& x) { return x.toDouble(); }
    static double numberOf(std::chrono::year_month_day x) { return dateSerial(x); }

    std::string_view text_;
    const Worksheet& sheet_;
    // Null means a syntax check: cells and sums then count as 0.
    FormulaValues* values_;
    std::size_t pos_ = 0;
};

// Reader needs some sheet to refer to, though a syntax check reads nothing from it; one shared
// instance is enough.
const Worksheet& emptySheet() {
    static const Worksheet sheet("check");
    return sheet;
}

}  // namespace

void checkFormula(std::string_view a1, int row, int column) {
    try {
        // The result is dropped, so a formula such as "=1/0" passes: its error is a value, not bad
        // syntax.
        Reader(a1, emptySheet(), nullptr).formula();
    } catch (const SyntaxError& e) {
        throw OfficeError(fmt::format("Формулу «{}» клітинки {} не можна обчислити: {}", a1,
                                      cellName(row, column), e.what));
    }
}

FormulaResult FormulaValues::at(int row, int column) {
    // The empty entry goes in before the computation and marks the cell as in progress. With A1
    // "=B1" and B1 "=A1", the second request for A1 finds it empty and reports the loop.
    const auto [it, inserted] = known_.try_emplace({row, column});
    if (!inserted) {
        if (!it->second)
            throw OfficeError(
                fmt::format("Формула клітинки {} посилається сама на себе", cellName(row, column)));
        return *it->second;
    }
    // depth_ counts the calls now open, not the formulas computed: 1000 nested formulas pass, the
    // next one throws.
    if (depth_ >= kMaxChain)
        throw OfficeError(fmt::format("Формула клітинки {} спирається на надто довгий ланцюг формул",
                                      cellName(row, column)));
    const auto* formula = std::get_if<Formula>(&sheet_.value(row, column));
    if (formula == nullptr)
        throw OfficeError(fmt::format("У клітинці {} немає формули", cellName(row, column)));
    ++depth_;
    try {
        FormulaResult result = Reader(formula->a1, sheet_, this).formula();
        --depth_;
        // Nested calls may have added entries meanwhile, but insertion into a std::map leaves `it`
        // valid.
        it->second = result;
        return result;
    } catch (const SyntaxError& e) {
        // The conversion happens at the cell whose text is wrong; the outer calls pass the
        // OfficeError on through the general handler, so the message names that cell.
        --depth_;
        throw OfficeError(
            fmt::format("Формулу клітинки {} не можна обчислити: {}", cellName(row, column), e.what));
    } catch (...) {
        --depth_;
        throw;
    }
}

}  // namespace pelt::office
