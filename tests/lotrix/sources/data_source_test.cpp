/*
 * Checks the base DataSource by itself: any path opens, no end or deleted record is reported, and
 * a name yields "None" or 0. The static macro lookup is tested without a source.
 */
#include "lotrix/engine/sources/data_source.h"

#include <gtest/gtest.h>

#include "source_test_support.h"

namespace lotrix {
namespace {

TEST(DataSourceTest, BaseOpensAtOnceNeverEndsAndKnowsNoValue) {
    DataSource source;
    EXPECT_TRUE(source.Open("nothing/there"));
    EXPECT_TRUE(source.GoTo(5));
    EXPECT_FALSE(source.IsDeleted());
    EXPECT_FALSE(source.IsEnd());
    EXPECT_EQ(test::valueOf(source, "KOD", "%d"), "None");
    EXPECT_DOUBLE_EQ(source.GetNumber("KOD"), 0.0);
}

TEST(DataSourceTest, MacrosAreExactlyTheThreeNames) {
    std::string out;
    ASSERT_TRUE(DataSource::GetMacro("_PAGE_", out));
    EXPECT_EQ(out, "\\page");
    ASSERT_TRUE(DataSource::GetMacro("_DATE_", out));
    EXPECT_EQ(out.size(), 8u);  // dd.mm.yy
    EXPECT_EQ(out[2], '.');
    ASSERT_TRUE(DataSource::GetMacro("_TIME_", out));
    EXPECT_EQ(out.size(), 5u);  // HH:MM
    EXPECT_EQ(out[2], ':');
    // `out` is refilled before each near miss, so the second check shows that a failed lookup
    // leaves the caller's string alone.
    for (const char* name : {"_PAGE_ ", " _PAGE_", "_page_", "_PAGE", "PAGE"}) {
        out = "kept";
        EXPECT_FALSE(DataSource::GetMacro(name, out)) << name;
        EXPECT_EQ(out, "kept");
    }
}

}  // namespace
}  // namespace lotrix
