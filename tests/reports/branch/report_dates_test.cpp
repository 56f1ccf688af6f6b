/*
 * Checks the lookup of branch reports by their pair of names, and the list of report dates kept in
 * a table. ReportDates reads the live rows of the named table, gives distinct dates from newest to
 * oldest with the empty date last, and removes all rows of a date at once, so the second test
 * lists again after each removal.
 */
#include "reports/branch/report_dates.h"

#include <gtest/gtest.h>

#include "branch_fixture.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

using test::day;

TEST(BranchLauncher, KnowsTheSixReportsAndRefusesAnyOtherPair) {
    EXPECT_EQ(branchReports().size(), 6u);
    EXPECT_TRUE(findBranchReport("work_zvit", "work_zvit"));
    EXPECT_EQ(findBranchReport("marka_zvit", "marka_vuz")->caption, "Марки продукції");
    // Both names occur in known pairs, but the two must belong together.
    EXPECT_FALSE(findBranchReport("marka_zvit", "work_zvit"));
    EXPECT_FALSE(findBranchReport("work_zvit", "work_spr"));
    EXPECT_FALSE(findBranchReport("work_zvit; DROP TABLE work_zvit", "work_zvit"));
}

TEST(BranchLauncher, ListsEachLiveDateOnceNewestFirstAndDeletesOneDate) {
    pelt::test::TempDir dir;
    test::BranchFolder org(dir / "org");
    auto table = db::Table::stored(org.db(), "tep_zvit");
    for (const char* date : {"2026-01-31", "2026-03-31", "2026-01-31", "2026-02-28"})
        table.insert(db::FieldValues{{"datvz", day(date)}, {"nstr", 1}});
    table.insert(db::FieldValues{{"nstr", 2}});  // a row without a date
    const auto removed = table.insert(db::FieldValues{{"datvz", day("2026-04-30")}});
    table.markDeleted(removed);

    ReportDates dates(org.db(), "tep_zvit");
    EXPECT_EQ(dates.dates(), (std::vector<text::Date>{{2026, 3, 31}, {2026, 2, 28}, {2026, 1, 31}, {}}));
    // The result counts the rows removed, two for 31 January, not the dates.
    EXPECT_EQ(dates.removeDate({2026, 1, 31}), 2);
    EXPECT_EQ(dates.dates(), (std::vector<text::Date>{{2026, 3, 31}, {2026, 2, 28}, {}}));
    // No date chosen: only the rows without a date go.
    EXPECT_EQ(dates.removeDate({}), 1);
    EXPECT_EQ(dates.dates(), (std::vector<text::Date>{{2026, 3, 31}, {2026, 2, 28}}));
    // Of the six rows inserted, one was deleted beforehand and three went with their dates.
    EXPECT_EQ(table.count(), 2);
    // The other tables are not touched.
    EXPECT_EQ(ReportDates(org.db(), "work_zvit").dates(), std::vector<text::Date>{});
}

}  // namespace
}  // namespace pelt::reports::branch
