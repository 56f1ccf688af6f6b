#include "lotrix/engine/format/expression.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace lotrix {
namespace {

// Fields of the current record: A = 7, B = 2, M is missing (-1); any other name is no numeric field (0).
class ExpressionTest : public testing::Test {
protected:
    double eval(std::string_view text) {
        return EvalExpression(text, [this](std::string_view name) {
            asked.emplace_back(name);
            const auto it = fields.find(std::string(name));
            return it == fields.end() ? 0.0 : it->second;
        });
    }

    std::map<std::string, double> fields{{"A", 7}, {"B", 2}, {"M", -1}, {"A_1", 10}};
    std::vector<std::string> asked;
};

TEST_F(ExpressionTest, Values) {
    struct Case {
        std::string_view text;
        double expected;
    };
    const Case cases[] = {
        // Precedence: + and - below the eight operators of a term, each level left to right.
        {"A-B*2", 3},
        {"(A-B)*2", 10},
        {"2+3*4-1", 13},
        {"A-B-1", 4},
        {"8/2*2", 8},
        {"A*B*2/4", 7},
        {"A/B", 3.5},
        {"A{B", 3},
        {"A|B", 3},
        {"A#B", 4},
        {"A}B", 4},
        {"6#B", 3},
        {"A%3", 1},
        {"2.345$1", 2.3},
        {"2.345$2", 2.35},
        {"2.5$0", 3},
        {"2.4$0", 2},
        {"-1{1", 4294967295.0},
        // Signs.
        {"-A+B", -5},
        {"A*-B", -14},
        {"A--B", 9},
        {"+A", 7},
        // Conditionals.
        {"IF(A>B;A;B)", 7},
        {"IF(B-2;1;0)", 0},
        {"IF(A>=7;1;2)", 1},
        {"IF(A<7;1;2)", 2},
        {"IF(A<=7;1;2)", 1},
        {"IF(A==7;1;2)", 1},
        {"IF(A!=7;1;2)", 2},
        {"IF(IF(A>B;1;0);A*2;B)+1", 15},
        // Numbers and names.
        {"999999999999", 999999999999},
        {"0.0001", 0.0001},
        {"A_1+1", 11},
        {"NOFIELD+1", 1},
        // The expression ends at the first character that cannot continue it.
        {"A B", 7},
        {"A+B)", 9},
        {"A;B", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(eval(c.text), c.expected);
    }
}

TEST_F(ExpressionTest, ErrorsGiveZero) {
    const std::string_view texts[] = {
        "A+",   // missing continuation
        "A/0",  // division by zero, by every dividing operator
        "A{0",
        "A#0",
        "A%0",
        "A%0.5",
        "1.5$0.5",
        "IF(A>B;A;B/0)",  // the unchosen branch still fails
        "IF(A>B/0;1;2)",
        "IF(A=7;1;2)",  // a single equals sign is no operator
        "IF(A>B;1)",    // missing separator
        "IF(A>B;1;2",   // missing closing parenthesis
        "(A",
        "1.23456",        // too many decimals
        "5.",             // no digits after the point
        "9999999999999",  // too many digits
        "",               // no operand
        "()",
        "A*",
        "A+M",  // missing variable
        "M*0",
        "IF(A>B;1;M)",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE",  // name of 31 characters
        "\xC6",                             // a Cyrillic letter is no name character
    };
    for (const auto text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(eval(text), 0);
    }
    EXPECT_EQ(eval("ABCDEFGHIJKLMNOPQRSTUVWXYZABCD+5"), 5);
}

TEST_F(ExpressionTest, AsksTheSourceForEachName) {
    EXPECT_EQ(eval("A*B+IF(A>0;A;B)"), 21);
    EXPECT_EQ(asked, (std::vector<std::string>{"A", "B", "A", "A", "B"}));
}

TEST_F(ExpressionTest, NestingIsBounded) {
    const auto nested = [](int depth, std::string_view open) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += "1";
        for (int i = 0; i < depth; ++i) text += open == "(" ? ")" : ";1;1)";
        return text;
    };
    EXPECT_EQ(eval(nested(kMaxExpressionDepth, "(")), 1);
    EXPECT_EQ(eval(nested(kMaxExpressionDepth + 1, "(")), 0);
    EXPECT_EQ(eval(nested(kMaxExpressionDepth, "IF(")), 1);
    EXPECT_EQ(eval(nested(kMaxExpressionDepth + 1, "IF(")), 0);
    EXPECT_EQ(eval(std::string(1'000'000, '(')), 0);
}

}  // namespace
}  // namespace lotrix
