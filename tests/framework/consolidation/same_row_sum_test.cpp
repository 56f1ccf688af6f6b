#include "framework/consolidation/same_row_sum.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pelt::test {
namespace {

db::Record row(const std::shared_ptr<const db::Layout>& layout, std::int64_t nstr, const char* a) {
    db::Record r(layout);
    r["nstr"] = db::Decimal(nstr);
    r["a"] = *db::Decimal::parse(a);
    return r;
}

// A subordinate's cell merges into the own one whatever the scale of the two cells; a cell crossed on
// either side keeps the own value.
TEST(SameRowSum, MergesAtAnyScaleAndLeavesCrossedCells) {
    const auto target = std::make_shared<const db::Layout>("t", std::vector<std::string>{"nstr", "a"});
    const auto source = std::make_shared<const db::Layout>("s", std::vector<std::string>{"a", "nstr"});
    const struct {
        const char *own, *added;
        int op;
        const char* merged;
    } cases[] = {
        {"5.00", "2.50", 0, "7.50"}, {"5.00", "2", 1, "3.00"},  {"5.00", "-1.00", 0, "5.00"},
        {"-1", "2.00", 0, "-1.00"},  {"5", "-1.00", 0, "5.00"}, {"-1.00", "-1.00", 0, "-1.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.own) + " with " + c.added);
        const auto merge = framework::consolidation::SameRowSum({"a"}, {"nstr"})(*target, *source);
        db::Record own = row(target, 10, c.own);
        ASSERT_TRUE(merge(own, row(source, 10, c.added), c.op));
        EXPECT_EQ(own["a"].decimal().rescaled(2).toString(2), c.merged);
    }
}

// Two subordinates, one with 300 and one with the cell crossed, give 300 in either order.
TEST(SameRowSum, ACrossedSubordinateCellGivesTheSameSumInEitherOrder) {
    const auto layout = std::make_shared<const db::Layout>("t", std::vector<std::string>{"nstr", "a"});
    const auto merge = framework::consolidation::SameRowSum({"a"}, {"nstr"})(*layout, *layout);
    for (const bool crossedFirst : {false, true}) {
        db::Record own = row(layout, 10, "0.00");
        const db::Record amount = row(layout, 10, "300.00");
        const db::Record crossed = row(layout, 10, "-1.00");
        ASSERT_TRUE(merge(own, crossedFirst ? crossed : amount, 0));
        ASSERT_TRUE(merge(own, crossedFirst ? amount : crossed, 0));
        EXPECT_EQ(own["a"].decimal().toString(2), "300.00") << "crossed first " << crossedFirst;
    }
}

}  // namespace
}  // namespace pelt::test
