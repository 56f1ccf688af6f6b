/*
 * Checks the group codes derived from the programme book; rows are added in steps, so each
 * expectation covers the rows so far.
 */
#include "framework/params/programme_groups.h"

#include <gtest/gtest.h>

#include "books_fixture.h"

namespace pelt::framework::params {
namespace {

using Groups = std::vector<std::string>;

TEST(ProgrammeGroups, CodesGiveTheirHundredAndTenThousandGroupsOnce) {
    test::BooksFixture books;
    EXPECT_EQ(programmeGroups(*books.kpk), Groups{});

    books.addKpk(-1, "Усього", 0);
    EXPECT_EQ(programmeGroups(*books.kpk), Groups{"-1"});

    books.addKpk(2201160, "a", 220);
    books.addKpk(2201140, "b", 220, true);  // marked deleted, still counted
    books.addKpk(2202010, "c", 220);
    books.addKpk(1234, "short", 0);  // too short for a ten-thousand group
    // Codes are rounded down: 2201160 gives 2201100 and 2200000, 2201140 repeats both, 2202010
    // adds just 2202000, and 1234 gives 1200. Each group appears once, in ascending order.
    EXPECT_EQ(programmeGroups(*books.kpk), (Groups{"-1", "1200", "2200000", "2201100", "2202000"}));
}

TEST(ProgrammeGroups, AllProgrammesHeadsTheListOnlyWhenACodeGivesNoGroup) {
    test::BooksFixture books;
    books.addKpk(2201160, "a", 220);
    EXPECT_EQ(programmeGroups(*books.kpk), (Groups{"2200000", "2201100"}));
}

}  // namespace
}  // namespace pelt::framework::params
