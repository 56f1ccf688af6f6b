// The subordinates' reports read from their own databases for the prints across subordinates.
#include <gtest/gtest.h>

#include "framework/consolidation/tree_fixture.h"
#include "framework/report/cells.h"
#include "reports/treasury/prints/subordinate_reports.h"
#include "schema/reference_books.h"

namespace pelt::reports::treasury::prints {
namespace {

using test::OrgTreeFixture;

// Puts one row into the organisation's own report database. Date and p_adi_tp are fixed to values
// that the conditions of these tests select, so a row can be missing from a result just because of
// its organisation, not its period.
void addRow(OrgTreeFixture& f, const std::string& org, std::int64_t nstr, std::int64_t kekv, std::int64_t kpk,
            int s1) {
    db::Container reports(f.reportDb(org));
    db::Table(reports, test::smallReport())
        .insert({{"datvz", test::kDate},
                 {"kpk", kpk},
                 {"kekv", kekv},
                 {"nstr", nstr},
                 {"p_adi_tp", 1},
                 {"s1", s1}});
}

// The first flag chooses the order of rows. With true they go by KPK and then row number: A gives
// 10 and 20 of kKpk, then 10 of kKpk + 1. With false the row number comes first, so row 20 moves
// to the end.
TEST(SubordinateReports, DirectChildrenWithOrgRowsAndTheirRowsInOrder) {
    OrgTreeFixture f;
    addRow(f, "A", 20, 2120, test::kKpk, 5);
    addRow(f, "A", 10, 2110, test::kKpk + 1, 7);
    addRow(f, "A", 10, 2110, test::kKpk, 3);
    addRow(f, "A1", 10, 2110, test::kKpk, 100);  // a grandchild is not read
    db::Table org(*f.system, schema::org());
    // front() relies on the fixture having an org row for B; fetch() finding nothing would make it
    // undefined behaviour.
    const std::int64_t b = org.fetch({.where = "napos = 'B'"}).front().recno();
    org.update(b, {{"iord", 4}});
    framework::report::ReportCondition all;
    all.add("datvz", test::kDate).add("p_adi_tp", 1);

    const auto byKpk = subordinateReports(f.treeAt("R"), test::smallReport(), all, true, false);
    // B has no report rows but is still returned, with its iord of 4 and an empty list.
    ASSERT_EQ(byKpk.size(), 2u);
    EXPECT_EQ(byKpk[0].name, "A");
    EXPECT_EQ(byKpk[1].iord, 4);
    ASSERT_EQ(byKpk[0].rows.size(), 3u);
    EXPECT_EQ(framework::report::wholeOf(byKpk[0].rows[0]["kpk"]), test::kKpk);
    EXPECT_EQ(framework::report::wholeOf(byKpk[0].rows[1]["nstr"]), 20);
    EXPECT_TRUE(byKpk[1].rows.empty());

    const auto byRow = subordinateReports(f.treeAt("R"), test::smallReport(), all, false, false);
    EXPECT_EQ(framework::report::wholeOf(byRow[0].rows[2]["nstr"]), 20);

    // A child without an org row is left out.
    org.markDeleted(b);
    EXPECT_EQ(subordinateReports(f.treeAt("R"), test::smallReport(), all, false, false).size(), 1u);
}

// AS works in A's folder: A's own report is never listed as AS's, whichever child comes first.
TEST(SubordinateReports, AChildInItsParentsFolderIsNotListedWithTheParentsReport) {
    // Both child orders are tried because the result must not depend on which child is met first.
    // The tree is built anew for each, so the rows of one pass do not reach the next.
    for (const bool sharingFirst : {false, true}) {
        SCOPED_TRACE(sharingFirst);
        OrgTreeFixture f;
        f.addSharingOrg("AS", "A");
        if (sharingFirst) f.reverseChildren("A");
        addRow(f, "A", 10, 2110, test::kKpk, 9);
        addRow(f, "A1", 10, 2110, test::kKpk, 1);
        addRow(f, "A2", 10, 2110, test::kKpk, 2);
        std::vector<std::string> listed;
        for (const auto& report :
             subordinateReports(f.treeAt("A"), test::smallReport(), OrgTreeFixture::condition(), false, false))
            for (const auto& row : report.rows) listed.push_back(report.name + " " + row["s1"].toString());
        // Each entry joins the name and the amount, so a report under the wrong name is caught:
        // A's amount 9 would appear as "AS 9.00". The order of A1 and A2 follows the reversed
        // children.
        EXPECT_EQ(listed, sharingFirst ? (std::vector<std::string>{"A2 2.00", "A1 1.00"})
                                       : (std::vector<std::string>{"A1 1.00", "A2 2.00"}));
    }
}

// The pair 2282 to 2281 is stored in A1's database and not in the parent's. Row 20 then holds its
// own 1 plus the 5 of code 2282, which gives 6.00, and A1 still has two rows. The last argument
// turns the replacement on.
TEST(SubordinateReports, ReplacementUsesTheSubordinatesOwnPairs) {
    OrgTreeFixture f;
    addRow(f, "A1", 10, 2282, test::kKpk, 5);
    addRow(f, "A1", 20, 2281, test::kKpk, 1);
    {
        // The inner block ends the life of this container before subordinateReports reads the same
        // database.
        db::Container reports(f.reportDb("A1"));
        db::ensureTable(reports, schema::zam_kekv());
        db::Table(reports, schema::zam_kekv())
            .insert({{"kpk", std::to_string(test::kKpk)}, {"chto_kekv", 2282}, {"nachto_kekv", 2281}});
    }
    const auto replaced =
        subordinateReports(f.treeAt("A"), test::smallReport(), OrgTreeFixture::condition(), false, true);
    // A2 has no rows here and still counts as the second report.
    ASSERT_EQ(replaced.size(), 2u);
    ASSERT_EQ(replaced[0].rows.size(), 2u);
    EXPECT_EQ(framework::report::amountOf(replaced[0].rows[1]["s1"]).toString(2), "6.00");
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
