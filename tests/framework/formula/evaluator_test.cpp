/*
 * Runs formula texts through parsing and evaluation and compares the printed value, or the message
 * of the refusal, as exact text. Several tests are tables of a text and its expected result,
 * handed to valueOf or errorOf, where a cell missing from the given map reads 0. Where the exact
 * number or the cells a text names matter, parseFormula is called directly. Syntax refusals carry
 * a position and evaluation failures only their reason, so the two have separate tables.
 */
#include <gtest/gtest.h>

#include <optional>

#include "formula_eval.h"
#include "framework/formula/messages.h"

namespace pelt::framework::formula::test {
namespace {

struct Case {
    const char* text;
    const char* value;
};

// Prefixes are keyed in lower case, as the parser hands them over, so S10 and MR10 in the texts
// find these entries. f1 is present but 0, which makes it a zero divisor; s99 is left out and
// reads 0 as an absent cell.
const Cells kCells = {{{"s", 10}, 5}, {{"s", 20}, 7}, {{"s", 30}, 2}, {{"mr", 10}, 100}, {{"f", 1}, 0}};

TEST(FormulaEvaluator, ComputesArithmeticComparisonsAndNames) {
    // iif(0, 1/0, iif(1, 3, 1/0)) gives 3 only because a branch not chosen is not evaluated;
    // either 1/0 would fail the text. 0.000001*0.000001 is 10^-12, a single unit of the exact
    // number, and times 10^12 it comes back as exactly 1.
    const Case cases[] = {
        {"s10+s20-s30", "10.00"},
        {"2+3*4", "14.00"},
        {"(2+3)*4", "20.00"},
        {"10-4-3", "3.00"},
        {"100/10/5", "2.00"},
        {"2*3/4", "1.50"},
        {"-s10+s20", "2.00"},
        {"-(s10+s20)", "-12.00"},
        {"--5", "5.00"},
        {"+-+5", "-5.00"},
        {"3*-2", "-6.00"},
        {"2-+3", "-1.00"},
        {"S10+s010+S0010", "15.00"},
        {"MR10/Mr0010", "1.00"},
        {" s10 \t+\n s20 ", "12.00"},
        {"1.25+.5+3.", "4.75"},
        {"0.005", "0.01"},
        {"-0.005", "-0.01"},
        {"0.0049999", "0.00"},
        {"2/3", "0.67"},
        {"2/3*3", "2.00"},
        {"1/3+1/3+1/3", "1.00"},
        {"s99", "0.00"},
        {"5>3", "1.00"},
        {"5<3", "0.00"},
        {"5>=5", "1.00"},
        {"5<=4", "0.00"},
        {"s10==5", "1.00"},
        {"s10=5", "1.00"},
        {"s10<>5", "0.00"},
        {"s10!=4", "1.00"},
        {"s10#5", "0.00"},
        {"1+2=3", "1.00"},
        {"(1<2)+(2<1)", "1.00"},
        {"iif(s10>s20, 1, 2)", "2.00"},
        {"IIF(f1<>0, s10/f1, -1)", "-1.00"},
        {"iif(f1=0, 0, s10/f1)", "0.00"},
        {"iif(s10, s20, s30)", "7.00"},
        {"iif(0, 1/0, iif(1, 3, 1/0))", "3.00"},
        {"2*iif(s10=5,s20,0)+1", "15.00"},
        {"99999999999999*100", "9999999999999900.00"},
        {"0.000001*0.000001*1000000000000", "1.00"},
        {"123456789.123456*1000000", "123456789123456.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(valueOf(c.text, kCells), c.value) << c.text;
}

TEST(FormulaEvaluator, StoresHalfAwayFromZeroAtTheFieldsDecimals) {
    // 2.5 and 0.125 lie exactly half way, so they tell this rounding from rounding to even, which
    // would give 2 and 0.12.
    EXPECT_EQ(valueOf("2.5", {}, 0), "3");
    EXPECT_EQ(valueOf("-2.5", {}, 0), "-3");
    EXPECT_EQ(valueOf("1/8", {}, 2), "0.13");
    EXPECT_EQ(valueOf("-1/8", {}, 2), "-0.13");
    EXPECT_EQ(valueOf("10/3", {}, 6), "3.333333");
}

struct ErrorCase {
    const char* text;
    std::string message;
};

// Positions count from 1. A text that ends too early is reported one past its last character, so
// three blanks give 4.
std::string at(int position, const std::string& reason) {
    return "позиція " + std::to_string(position) + ": " + reason;
}

TEST(FormulaEvaluator, RejectsEverythingOutsideTheNotationWithItsPlace) {
    // In 1<>=2 the sign <> is taken whole, and the = at 4 stands where an operand is due. A blank
    // parts a name from its number, so "s 10" is the unknown name s, not a cell.
    const ErrorCase cases[] = {
        {"", at(1, messages::kEmpty)},
        {"   ", at(4, messages::kEmpty)},
        {"s10+", at(5, messages::kExpectedOperand)},
        {"s10 s20", at(5, messages::kExpectedEnd)},
        {"(s10", at(5, messages::kExpectedClose)},
        {"s10)", at(4, messages::kExpectedEnd)},
        {"()", at(2, messages::kExpectedOperand)},
        {".", at(1, messages::kExpectedOperand)},
        {"1.2.3", at(4, messages::kExpectedEnd)},
        {"s10^2", at(4, std::string(messages::kBadCharacter) + " «^»")},
        {"s10;drop", at(4, std::string(messages::kBadCharacter) + " «;»")},
        {"s10\x01", at(4, std::string(messages::kBadCharacter) + " (код 0x01)")},
        {"с10", at(1, std::string(messages::kBadCharacter) + " (код 0xD1)")},
        {"«s»+с10", at(1, std::string(messages::kBadCharacter) + " (код 0xC2)")},
        {"s10+с10", at(5, std::string(messages::kBadCharacter) + " (код 0xD1)")},
        {"sum(s10)", at(1, std::string(messages::kUnknownName) + " «sum»")},
        {"s", at(1, std::string(messages::kUnknownName) + " «s»")},
        {"s 10", at(1, std::string(messages::kUnknownName) + " «s»")},
        {"iif", at(4, messages::kExpectedOpenAfterIif)},
        {"iif(1,2)", at(8, messages::kExpectedComma)},
        {"iif(1,2,3,4)", at(10, messages::kExpectedClose)},
        {"1<2<3", at(4, messages::kChainedComparison)},
        {"1<>=2", at(4, messages::kExpectedOperand)},
        {"s10!s20", at(4, std::string(messages::kBadCharacter) + " «!»")},
        {"1234567890123456789", at(1, messages::kNumberTooLong)},
        {"0.0000000000001", at(1, messages::kTooManyDecimals)},
        {"s1234567890123456789", at(1, messages::kRowTooLong)},
    };
    for (const ErrorCase& c : cases) EXPECT_EQ(errorOf(c.text), c.message) << c.text;
}

TEST(FormulaEvaluator, DeepNestingIsRefusedBeforeItCanExhaustTheStack) {
    for (const std::string& text :
         {std::string(300, '(') + "1" + std::string(300, ')'), std::string(300, '-') + "1"})
        EXPECT_TRUE(errorOf(text).ends_with(messages::kTooDeep)) << errorOf(text);
    // A chain of 501 factors is refused just as nesting is, while 5001 added terms still evaluate:
    // 5001 * 2 = 10002.
    std::string factors = "1";
    for (int i = 0; i < 500; ++i) factors += "*1";
    EXPECT_TRUE(errorOf(factors).ends_with(messages::kTooDeep));
    std::string terms = "s1";
    for (int i = 0; i < 5000; ++i) terms += "+s1";
    EXPECT_EQ(valueOf(terms, {{{"s", 1}, 2}}), "10002.00");
}

TEST(FormulaEvaluator, LeadingZerosAndLongRowNumbersStillRead) {
    // Leading zeros do not count towards the length limits that refuse 1234567890123456789 and
    // s1234567890123456789 above.
    EXPECT_EQ(parseFormula("s000000000000000000010").cells.front(), (CellName{"s", 10}));
    EXPECT_EQ(valueOf("000000000000000000007.50"), "7.50");
}

TEST(FormulaEvaluator, ZeroDivisorAndOverflowAreErrors) {
    // The highest value is just under 2^127 units of 10^-12, about 1.7e26; the first product of
    // either overflow text, near 1e36 or 1e28, is already beyond it.
    const std::pair<const char*, const char*> cases[] = {
        {"1/0", messages::kDivisionByZero},
        {"s10/(s20-7)", messages::kDivisionByZero},
        {"s10/f1", messages::kDivisionByZero},
        {"iif(1, 1/0, 2)", messages::kDivisionByZero},
        {"999999999999999999*999999999999999999", messages::kOverflow},
        {"99999999999999*99999999999999*99", messages::kOverflow},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(errorOf(text, kCells), message) << text;
}

// The lowest exact number, -2^127 units of 10^-12: -0.000000000001 doubled 127 times. Quotients are
// compared exactly, to the last unit.
TEST(FormulaEvaluator, TheLowestNumberDividesWithoutOverflowingTheQuotient) {
    // 576460752303423488 is 2^59, so the factors make 2^59 * 2^59 * 2^9 = 2^127. They are split
    // this way because a literal may not have 19 digits, and the sign comes first because +2^127
    // units would not fit.
    const std::string lowest = "((-0.000000000001)*576460752303423488*576460752303423488*512)";
    const struct {
        std::string text;
        std::optional<Exact> value;  // none: an overflow
    } cases[] = {
        {lowest + "/(-0.000000000001)", std::nullopt},  // 2^127 units: one beyond the highest
        {lowest + "/" + lowest, Exact::fromInteger(1)},
        {"0/" + lowest, Exact()},
    };
    for (const auto& c : cases) {
        // Parsed outside the try, so a refused text fails the test and cannot pass for the
        // expected overflow.
        const Formula f = parseFormula(c.text);
        try {
            const Exact value = evaluate(f, {}, {});
            ASSERT_TRUE(c.value.has_value()) << c.text;
            EXPECT_TRUE(value == *c.value) << c.text;
        } catch (const FormulaError& e) {
            EXPECT_FALSE(c.value.has_value()) << c.text;
            EXPECT_STREQ(e.what(), messages::kOverflow) << c.text;
        }
    }
}

TEST(FormulaEvaluator, ASetNameAndAPointQualifyACell) {
    const Formula f = parseFormula("lc1.a10 + LC12.Xa3*2 - a10");
    ASSERT_EQ(f.cells.size(), 3u);
    // Cells are listed in the order the text names them, with the set name, the point and the
    // letters together as one lower-case prefix.
    EXPECT_EQ(f.cells[0], (CellName{"lc1.a", 10}));
    EXPECT_EQ(f.cells[1], (CellName{"lc12.xa", 3}));
    EXPECT_EQ(f.cells[2], (CellName{"a", 10}));
    EXPECT_EQ(errorOf("lc1.a"), at(1, messages::kExpectedOperand));
    // A point followed by a digit does not qualify: lc1 is read as a whole cell, and the .5 after
    // it is left over at position 4.
    EXPECT_EQ(errorOf("lc1.5"), at(4, messages::kExpectedEnd));
}

}  // namespace
}  // namespace pelt::framework::formula::test
