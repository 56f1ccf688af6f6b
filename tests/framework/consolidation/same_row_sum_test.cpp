#include "framework/consolidation/same_row_sum.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pelt::test {
namespace {

using framework::report::MergeRule;

db::Record row(const std::shared_ptr<const db::Layout>& layout, std::int64_t nstr, const char* a) {
    db::Record r(layout);
    r["nstr"] = db::Decimal(nstr);
    r["a"] = *db::Decimal::parse(a);
    return r;
}

// A subordinate's cell merges by the form's rule, whatever the scale of the two cells.
TEST(SameRowSum, MergesByTheFormsRuleAtAnyScale) {
    const auto target = std::make_shared<const db::Layout>("t", std::vector<std::string>{"nstr", "a"});
    const auto source = std::make_shared<const db::Layout>("s", std::vector<std::string>{"a", "nstr"});
    const struct {
        MergeRule rule;
        const char *own, *added;
        int op;
        const char* merged;
    } cases[] = {
        {MergeRule::KeepCrossed, "5.00", "2.50", 0, "7.50"},
        {MergeRule::KeepCrossed, "5.00", "2", 1, "3.00"},
        {MergeRule::KeepCrossed, "5.00", "-1.00", 0, "5.00"},
        {MergeRule::KeepCrossed, "-1", "2.00", 0, "-1.00"},
        {MergeRule::CrossedSourceZeroes, "5.00", "-1", 0, "0.00"},
        {MergeRule::CrossedSourceZeroes, "5", "-1.00", 0, "0.00"},
        {MergeRule::CrossedSourceZeroes, "-1.00", "-1.00", 0, "-1.00"},
        {MergeRule::CrossedSourceZeroes, "5.00", "2.00", 0, "7.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.own) + " with " + c.added);
        const auto merge = framework::consolidation::SameRowSum({"a"}, {"nstr"}, c.rule)(*target, *source);
        db::Record own = row(target, 10, c.own);
        ASSERT_TRUE(merge(own, row(source, 10, c.added), c.op));
        EXPECT_EQ(own["a"].decimal().rescaled(2).toString(2), c.merged);
    }
}

}  // namespace
}  // namespace pelt::test
