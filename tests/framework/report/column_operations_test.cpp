/*
 * Checks mergeRows on records built in memory, with no database. In these cases -1 is a crossed
 * cell, op 0 adds and op 1 subtracts, and a crossed cell on either side leaves the target's cell
 * as it was.
 */
#include "framework/report/column_operations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/report/cells.h"

namespace pelt::test {
namespace {

db::Record row(std::int64_t nstr, const char* a, const char* b) {
    static const auto layout =
        std::make_shared<const db::Layout>("t", std::vector<std::string>{"nstr", "a", "b"});
    db::Record r(layout);
    r["nstr"] = db::Decimal(nstr);
    // The parse result is dereferenced at once, so a and b must be valid number texts.
    r["a"] = *db::Decimal::parse(a);
    r["b"] = *db::Decimal::parse(b);
    return r;
}

std::string cells(const db::Record& r) {
    return framework::report::amountOf(r["a"]).toString(0) + " " +
           framework::report::amountOf(r["b"]).toString(0);
}

TEST(ColumnOperations, ACrossedCellOnEitherSideKeepsTheTargets) {
    const std::vector<std::string> columns = {"a", "b"};
    const struct {
        const char *targetA, *targetB, *sourceA, *sourceB;
        int op;
        const char* merged;
    } cases[] = {
        {"5", "-1", "-1", "3", 0, "5 -1"},
        {"5", "7", "2", "3", 1, "3 4"},
        {"5", "7", "2", "-1", 0, "7 7"},
    };
    // First case: 5 meets a crossed source and stays 5, while the crossed target ignores 3 and
    // stays -1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.merged);
        db::Record target = row(10, c.targetA, c.targetB);
        ASSERT_TRUE(framework::report::mergeRows(target, row(10, c.sourceA, c.sourceB), columns, c.op));
        EXPECT_EQ(cells(target), c.merged);
    }
    // Rows 10 and 20 don't match, so the merge is refused and the target keeps both amounts.
    db::Record target = row(10, "5", "7");
    EXPECT_FALSE(framework::report::mergeRows(target, row(20, "1", "1"), columns, 0));
    EXPECT_EQ(cells(target), "5 7");
}

}  // namespace
}  // namespace pelt::test
