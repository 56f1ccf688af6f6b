#include "framework/rules/rule_formula.h"

#include <gtest/gtest.h>

namespace pelt::framework::rules {
namespace {

using Terms = std::vector<Term>;

TEST(RuleFormula, SidesParseIntoSignedReferences) {
    struct Case {
        const char* side;
        Terms terms;
    };
    const Case cases[] = {
        {"[form2;sum_kas;10]", {{1, {"form2", "sum_kas", 10}}}},
        {"[form2;sum_kas;10]+[form2;sum_fak;20]",
         {{1, {"form2", "sum_kas", 10}}, {1, {"form2", "sum_fak", 20}}}},
        // Text outside blocks is ignored, a leading sign applies, repeated minus signs cancel.
        {" = 12 -[a;b;1] - -[c;d;2]", {{-1, {"a", "b", 1}}, {1, {"c", "d", 2}}}},
        // Parts stand as written; the row reads its leading digits, anything else as 0.
        {"[FORM2; x ;  7th]+[t;f]+[t;f;abc]",
         {{1, {"FORM2", " x ", 7}}, {1, {"t", "f", 0}}, {1, {"t", "f", 0}}}},
        // An empty block adds nothing.
        {"[]+[t;f;3]", {{1, {"t", "f", 3}}}},
        // A sign inside brackets splits the block.
        {"[form2;sum-kas;10]", {{1, {"form2", "sum", 0}}, {-1, {"kas", "10", 0}}}},
    };
    for (const auto& c : cases) {
        const ParsedSide side = parseSide(c.side);
        EXPECT_EQ(side.error, "") << c.side;
        EXPECT_EQ(side.terms, c.terms) << c.side;
    }
}

TEST(RuleFormula, MalformedSidesAreErrors) {
    for (const char* side : {"", "12 = 3", "[]", "[t;f;1]+", "[t;f;1][t;f;2]", "[t;f;1;2]"}) {
        EXPECT_NE(parseSide(side).error, "") << side;
    }
}

}  // namespace
}  // namespace pelt::framework::rules
