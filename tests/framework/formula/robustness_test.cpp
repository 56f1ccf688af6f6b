/*
 * Feeds the parser random bytes and the evaluator random well-formed texts, both from one seeded
 * generator. Byte strings are only parsed and must give a tree or a ParseError; generated
 * expressions are also evaluated, twice, and both spellings must end in the same value or the same
 * reason.
 */
#include <gtest/gtest.h>

#include <random>

#include "formula_eval.h"

namespace pelt::framework::formula::test {
namespace {

// Either a value or FormulaError's reason.
std::string outcome(const std::string& text, const Cells& cells) {
    try {
        return valueOf(text, cells);
    } catch (const ParseError& e) {
        // A syntax refusal is also a FormulaError, so this handler has to come first; otherwise a
        // refused text would pass as an ordinary outcome.
        ADD_FAILURE() << "well-formed text refused: " << text << ": " << e.what();
        return {};
    } catch (const FormulaError& e) {
        return e.what();
    }
}

class Generator {
public:
    explicit Generator(unsigned seed) : rng_(seed) {}

    std::string expression(int depth = 0) {
        // Below depth 4 only the first three cases, a number or a cell, can be picked, so
        // recursion ends at depth 5 at the latest.
        const int pick = depth > 4 ? pickOf(3) : pickOf(9);
        switch (pick) {
            case 0:
                return std::to_string(pickOf(1000)) + (pickOf(2) ? "" : "." + std::to_string(pickOf(100)));
            case 1:
                return cell();
            case 2:
                return cell();
            case 3:
                return expression(depth + 1) + sign() + expression(depth + 1);
            case 4:
                return expression(depth + 1) + (pickOf(2) ? "*" : "/") + expression(depth + 1);
            case 5:
                return sign() + expression(depth + 1);
            case 6:
                return "(" + expression(depth + 1) + ")";
            case 7:
                // A comparison stands in its own brackets because a chained one such as 1<2<3 is
                // refused; the condition of iif needs none.
                return "(" + expression(depth + 1) + comparison() + expression(depth + 1) + ")";
            default:
                return "iif(" + expression(depth + 1) + comparison() + expression(depth + 1) + ", " +
                       expression(depth + 1) + ", " + expression(depth + 1) + ")";
        }
    }

    std::string bytes() {
        static const std::string kAlphabet = "sSfm0123456789.+-*/()<>=!#, iIf\t";
        std::string text(static_cast<std::size_t>(pickOf(24)), ' ');
        // About two characters in three come from the alphabet of the notation, so some texts get
        // past the first byte; the rest may be any byte, zero included.
        for (char& c : text)
            c = pickOf(3) ? kAlphabet[static_cast<std::size_t>(pickOf(static_cast<int>(kAlphabet.size())))]
                          : static_cast<char>(pickOf(256));
        return text;
    }

private:
    // Gives 0 to n - 1, so n must be at least 1.
    int pickOf(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    std::string sign() { return pickOf(2) ? "+" : "-"; }
    std::string cell() {
        // Rows are 0, 10, 20, 30 or 40, sometimes with a leading zero, as in F010. Some of them
        // have no entry in kCells and read 0.
        return (pickOf(2) ? "s" : "F") + std::string(pickOf(2) ? "0" : "") + std::to_string(10 * pickOf(5));
    }
    std::string comparison() {
        static const char* kOps[] = {"=", "==", "<>", "!=", "#", "<", "<=", ">", ">="};
        // The 9 must stay equal to the number of entries in kOps.
        return kOps[pickOf(9)];
    }

    std::mt19937 rng_;
};

const Cells kCells = {{{"s", 0}, 3}, {{"s", 10}, -7}, {{"s", 20}, 0}, {{"f", 10}, 1000000}, {{"f", 40}, 12}};

TEST(FormulaRobustness, RandomBytesGiveAValueOrAParseError) {
    Generator gen(20240611);
    for (int i = 0; i < 5000; ++i) {
        const std::string text = gen.bytes();
        try {
            const Formula f = parseFormula(text);
            EXPECT_GE(f.root, 0);
        } catch (const ParseError&) {
        } catch (...) {
            ADD_FAILURE() << "unexpected failure on: " << text;
        }
    }
}

TEST(FormulaRobustness, RandomWellFormedExpressionsParseAndEvaluateTheSameInAnyCase) {
    Generator gen(7);
    for (int i = 0; i < 3000; ++i) {
        const std::string text = gen.expression();
        std::string upper = text;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The reasons for a zero divisor and an overflow carry no position, so the added leading
        // blank cannot make the two outcomes differ.
        EXPECT_EQ(outcome(text, kCells), outcome(" " + upper + " ", kCells)) << text;
    }
}

}  // namespace
}  // namespace pelt::framework::formula::test
