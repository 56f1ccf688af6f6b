/*
 * Checks the add and delete helpers behind the row buttons against a real table: what a new row
 * holds, and which row number becomes current after a delete.
 */
#include <gtest/gtest.h>

#include "framework/base/spr_fast_rows.h"
#include "sample_rows.h"

namespace pelt::framework {
namespace {

class SprFastRowsTest : public ::testing::Test, protected test::SampleRows {};

TEST_F(SprFastRowsTest, AddSetsOnlyANewUniqueName) {
    const auto first = sprFastAdd(*table);
    const auto second = sprFastAdd(*table);
    const std::string key{(*table->get(first))["npkey"].text()};
    ASSERT_EQ(key.size(), 10U);
    EXPECT_EQ(key[0], '_');
    // Two adds in a row must not share a key, even though neither row has been filled in yet.
    EXPECT_NE((*table->get(second))["npkey"].text(), key);
    EXPECT_TRUE((*table->get(first))["name"].text().empty());
}

TEST_F(SprFastRowsTest, DeleteMovesToNextOrBackFromTheEnd) {
    const auto a = add("a");
    const auto b = add("b");
    const auto c = add("c");
    const db::Query hidden;
    const db::Query visible{.withDeleted = true};

    EXPECT_EQ(sprFastDelete(*table, hidden, a), b);
    EXPECT_TRUE(table->get(a)->deleted());
    // Last row: back to the row before it when marked rows are hidden, on itself when they are shown.
    EXPECT_EQ(sprFastDelete(*table, hidden, c), b);
    // Takes the mark off c again, so that the next delete starts from an unmarked last row.
    table->recall(c);
    EXPECT_EQ(sprFastDelete(*table, visible, c), c);
    // a and c are marked by now, so marking b leaves no row to move to.
    EXPECT_EQ(sprFastDelete(*table, hidden, b), std::nullopt);
    EXPECT_EQ(sprFastDelete(*table, hidden, std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace pelt::framework
