/*
 * Tests how a parent's balance takes in the balances of its subordinates and how that is undone.
 * The tree gives each organisation a database with its own row book. A test stores report rows,
 * opens a form on A and calls sumSubordinates, with 0 to add the subordinates and 1 to return to
 * A's own amounts. Results are read from A's database, while is_sum in the rows and l_uorg_sum in
 * the form tell whether the sums are in. Failed merges must leave A's file as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "balance_fixture.h"
#include "framework/consolidation/consolidation_error.h"
#include "framework/consolidation/tree_fixture.h"
#include "support/database_digest.h"

namespace pelt::test {
namespace {

// A and its subordinates A1 and A2, each with a row book of its own: the same row numbers under
// other keys, so rows can pair only by the numbers their own books give them.
struct BalanceTree : OrgTreeFixture {
    BalanceTree() {
        // A1's book gets its rows in another order, so that no key of A's book means the same row there.
        a.group(0, "Актив");
        own10 = a.bookRow(10);
        own20 = a.bookRow(20);
        ownGroup = a.bookRow(30, "", 1, true);
        // A row that A's book does not have, put in first to shift the keys that follow.
        a1.bookRow(99);
        sub20 = a1.bookRow(20);
        sub10 = a1.bookRow(10);
        subGroup = a1.bookRow(30, "", 1, true);
        a2_10 = a2.bookRow(10);
    }

    // One organisation's open database with its tables. The container is declared first because
    // the tables are built on it.
    struct Org {
        explicit Org(const std::filesystem::path& file) : container(file), tables(container) {}
        std::string group(int kind, const std::string& name) { return tables.group(kind, name); }
        std::string bookRow(std::int64_t nstr, const std::string& formula = {}, std::int64_t kind = 1,
                            bool isGroup = false) {
            return tables.bookRow(nstr, formula, kind, isGroup);
        }
        db::Container container;
        BalanceTablesAt tables;
    };

    // Opens A's balance of 31 December 2026, kind 1. The rows are loaded at this point, so a test
    // stores them beforehand.
    std::unique_ptr<reports::balance::BalanceForm> form() {
        auto f = std::make_unique<reports::balance::BalanceForm>(
            reports::balance::BalanceOpening{{2026, 12, 31}, "", 1}, a.tables.tables(),
            framework::report::ReportEnv{}, false);
        f->open();
        return f;
    }

    // The files belong to the base fixture, which is constructed before these members open them.
    Org a{reportDb("A")}, a1{reportDb("A1")}, a2{reportDb("A2")};
    std::string own10, own20, ownGroup, sub10, sub20, subGroup, a2_10;
};

TEST(BalanceMergeTest, SubordinatesPairByTheirOwnBookRowNumbers) {
    BalanceTree tree;
    const auto r10 = tree.a.tables.reportRow(tree.own10, 10, "100", "-1");
    const auto r20 = tree.a.tables.reportRow(tree.own20, 20, "1", "1");
    const auto group = tree.a.tables.reportRow(tree.ownGroup, 30, "0", "0");
    // A1 stores row 20 before row 10, so pairing by position would go wrong as well.
    tree.a1.tables.reportRow(tree.sub20, 20, "20", "21");
    tree.a1.tables.reportRow(tree.sub10, 10, "10", "11");
    tree.a1.tables.reportRow(tree.sub10, 10, "1000", "1000");  // a second row of the number: not taken
    tree.a1.tables.reportRow(tree.subGroup, 30, "5", "5");
    tree.a1.tables.reportRow(tree.sub10, 10, "7", "7", 2201010);  // another report
    tree.a2.tables.reportRow(tree.a2_10, 10, "-1", "3");
    auto form = tree.form();

    ASSERT_TRUE(form->sumSubordinates(tree.treeAt("A"), 0));
    EXPECT_EQ(tree.a.tables.cell(r10, "beg"), money("110"));  // A2's -1 adds nothing
    // -1 in A's own cell is kept as it stands: the 11 of A1 and the 3 of A2 are not added to it.
    EXPECT_EQ(tree.a.tables.cell(r10, "endr"), money("-1"));
    EXPECT_EQ(tree.a.tables.cell(r10, "end"), money("-1"));
    // 1 + 21 from A1. A2 has no row 20 and adds nothing.
    EXPECT_EQ(tree.a.tables.cell(r20, "endr"), money("22"));
    // Group rows are left out of the merge, so A1's 5 does not arrive.
    EXPECT_EQ(tree.a.tables.cell(group, "beg"), money("0"));
    EXPECT_TRUE(form->l_uorg_sum);
    for (const auto& row : form->rows()) EXPECT_TRUE(row["is_sum"].logical());

    // Taking the sums out brings back the amounts from before the merge and clears both the row
    // marks and the form's flag.
    ASSERT_TRUE(form->sumSubordinates(tree.treeAt("A"), 1));
    EXPECT_EQ(tree.a.tables.cell(r10, "beg"), money("100"));
    EXPECT_EQ(tree.a.tables.cell(r20, "endr"), money("1"));
    EXPECT_FALSE(form->l_uorg_sum);
    for (const auto& row : form->rows()) EXPECT_FALSE(row["is_sum"].logical());
}

TEST(BalanceMergeTest, AnUnreadableSubordinateStopsTheMergeNamedWithNothingWritten) {
    BalanceTree tree;
    tree.a.tables.reportRow(tree.own10, 10, "100", "100");
    tree.a1.tables.reportRow(tree.sub10, 10, "10", "11");
    auto form = tree.form();
    // Removed only after the form is open. A1 stays readable and has amounts to add, so an
    // unchanged digest shows that not even its part was stored.
    std::filesystem::remove(tree.reportDb("A2"));
    const std::string before = databaseDigest(tree.reportDb("A"));
    try {
        form->sumSubordinates(tree.treeAt("A"), 0);
        // FAIL returns from the test, so the checks below the handler run only after the
        // exception.
        FAIL() << "the merge went on";
    } catch (const framework::consolidation::ConsolidationError& e) {
        EXPECT_NE(std::string(e.what()).find("A2"), std::string::npos) << e.what();
    }
    EXPECT_EQ(databaseDigest(tree.reportDb("A")), before);
    EXPECT_FALSE(form->l_uorg_sum);
}

TEST(BalanceMergeTest, ASumWiderThanItsFieldIsRefusedNamingTheSubordinateRowAndFieldWithNothingWritten) {
    BalanceTree tree;
    // Either amount fits the field by itself with its 16 characters, the point included. Their sum
    // needs 17.
    tree.a.tables.reportRow(tree.own10, 10, "9999999999999.99", "1");
    tree.a1.tables.reportRow(tree.sub10, 10, "9999999999999.99", "1");
    auto form = tree.form();
    const std::string before = databaseDigest(tree.reportDb("A"));
    try {
        form->sumSubordinates(tree.treeAt("A"), 0);
        FAIL() << "19999999999999.98 does not fit N(16,2)";
    } catch (const framework::consolidation::ConsolidationError& e) {
        const std::string text = e.what();
        // The user must be able to find the place from the message alone: the organisation, the
        // row, the field and the sum that did not fit.
        for (const char* named : {"«A1»", "рядка 10", "«beg»", "19999999999999.98"})
            EXPECT_NE(text.find(named), std::string::npos) << named << " in " << text;
    }
    EXPECT_EQ(databaseDigest(tree.reportDb("A")), before);
}

// A3 works in A's folder: its balance is A's own, counted once: 100 + 10, not 100 + 100 + 10.
TEST(BalanceMergeTest, ASubordinateInItsParentsFolderIsCountedOnce) {
    BalanceTree tree;
    tree.addSharingOrg("A3", "A");
    const auto r10 = tree.a.tables.reportRow(tree.own10, 10, "100", "100");
    tree.a1.tables.reportRow(tree.sub10, 10, "10", "11");
    // The second round visits the children in reverse, so the result must not depend on whether A3
    // comes before or after A1.
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        if (reversed) tree.reverseChildren("A");
        auto form = tree.form();
        ASSERT_TRUE(form->sumSubordinates(tree.treeAt("A"), 0));
        EXPECT_EQ(tree.a.tables.cell(r10, "beg"), money("110"));
        EXPECT_EQ(tree.a.tables.cell(r10, "endr"), money("111"));
        // Besides checking the undo, this gives the next round A's own 100 to start from instead
        // of 110.
        ASSERT_TRUE(form->sumSubordinates(tree.treeAt("A"), 1));
        EXPECT_EQ(tree.a.tables.cell(r10, "beg"), money("100"));
    }
}

TEST(BalanceMergeTest, NothingHappensWithoutRowsOrSubordinates) {
    BalanceTree tree;
    EXPECT_FALSE(tree.form()->sumSubordinates(tree.treeAt("A"), 0));  // no row shown
    const auto own = tree.a.tables.reportRow(tree.own10, 10, "1", "1");
    // A has a row by now, so this refusal is due to B having no subordinates to add.
    EXPECT_FALSE(tree.form()->sumSubordinates(tree.treeAt("B"), 0));
    EXPECT_FALSE(tree.a.tables.balance.get(own)->operator[]("is_sum").logical());
}

}  // namespace
}  // namespace pelt::test
