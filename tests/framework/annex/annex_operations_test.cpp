/*
 * Checks what the annex form does to report tables: adding and subtracting subordinates' rows,
 * totals, rounding, seeding, deletion and carrying sums up to the ancestors. A tree test fills
 * tables with row(), opens a form with form(), runs an operation and compares the text cells()
 * makes of the report. Op 0 of do_sum_uorg adds, op 1 subtracts, and l_uorg_sum tells whether
 * added figures are in the report. Where a subordinate cannot be read or a sum does not fit, the
 * report must stay as it was. The last two tests check date words and print lines without a tree.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "annex_fixture.h"
#include "framework/annex/annex_lines.h"
#include "framework/annex/annex_seeds.h"
#include "framework/annex/date_words.h"
#include "framework/annex/key_merge.h"
#include "platform/db/transaction.h"

namespace pelt::framework::annex {
namespace {

// Protected inheritance still lets the test bodies use the tree's helpers, as TEST_F derives each
// test from this class. GoogleTest makes a new object for each test, so no test sees another's
// rows.
class AnnexOperations : public ::testing::Test, protected test::AnnexTree {};

TEST_F(AnnexOperations, MergeKeepsEitherSidesCrossMarkAndSubtractingRestores) {
    AnnexDeclaration annex = test::testAnnex();
    annex.consolidation = {.kind = ConsolidationKind::MergeFirst};
    // An empty Totals keeps a row 9999 out of the result, so that the expected text shows the
    // merge alone.
    annex.totals = {};
    // Own row 10 crosses s2; A1 crosses s1 of row 20; A2 adds to row 10 only; A2's row 30 has no own row.
    row("A", 10, "6", "-1");
    row("A", 20, "10", "5");
    row("A1", 10, "4", "3");
    row("A1", 20, "-1", "2");
    row("A2", 10, "1.50", "-1");
    row("A2", 30, "100", "100");
    auto f = form(annex);
    EXPECT_FALSE(f->l_uorg_sum);
    // Row 10 becomes 6 + 4 + 1.50 = 11.50 and keeps its own cross in s2; row 20 keeps 10, as A1's
    // cross adds nothing, and gets 5 + 2 = 7.
    f->do_sum_uorg(0);
    EXPECT_EQ(cells("A"), "10:11.50/-1.00 20:10.00/7.00");
    EXPECT_TRUE(f->l_uorg_sum);
    // Subtracting reads the subordinates again and takes off what they hold now: 11.50 - 4 - 1.50
    // = 6. The crossed cells are passed over in the same way as when adding, or row 20 would not
    // return to 10.
    f->do_sum_uorg(1);
    EXPECT_EQ(cells("A"), "10:6.00/-1.00 20:10.00/5.00");
    EXPECT_FALSE(f->l_uorg_sum);
}

// Two own rows of number 10: each subordinate row 10 goes into both. A: 10 6/x, 10 0.33/2, 20 5/0; A1: 10
// 4/3; A2: 10 1.50/x. Added: 10 11.50/x, 10 5.83/5 (A2's cross adds nothing), 20 untouched.
TEST_F(AnnexOperations, MergeEveryTakesASubordinateRowIntoEachOwnRowOfItsNumber) {
    AnnexDeclaration annex = test::testAnnex();
    annex.consolidation = {.kind = ConsolidationKind::MergeEvery};
    annex.totals = {};
    row("A", 10, "6", "-1");
    row("A", 10, "0.33", "2");
    row("A", 20, "5");
    row("A1", 10, "4", "3");
    row("A2", 10, "1.50", "-1");
    const std::string own = "10:6.00/-1.00 10:0.33/2.00 20:5.00/0.00";
    const std::string added = "10:11.50/-1.00 10:5.83/5.00 20:5.00/0.00";
    // Runs the cycle twice for each reading order, so that a remainder left by a subtraction would
    // show in the next sum. The children stay reversed after the loop.
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "A1 read first" : "A2 read first");
        if (reversed) reverseChildren("A");
        auto f = form(annex);
        f->do_sum_uorg(0);
        EXPECT_EQ(cells("A"), added);
        f->do_sum_uorg(1);
        EXPECT_EQ(cells("A"), own);
        f->do_sum_uorg(0);
        EXPECT_EQ(cells("A"), added);
        f->do_sum_uorg(1);
        EXPECT_EQ(cells("A"), own);
    }

    // The second row 10 cannot hold 9 999 999 999 998.00 + 4 + 1.50: refused naming A1, the first row
    // left as well.
    db::Table& a = reportOf("A");
    // A width of 16 with the point and two decimals leaves thirteen whole digits. A2's 1.50 alone
    // would give 9999999999999.50 and fit; A1's 4 does not, with or without it, so A1 is the one
    // named in either reading order.
    a.update(a.fetch({.order = "nstr"})[1].recno(), {{"s1", *db::Decimal::parse("9999999999998")}});
    auto f = form(annex);
    messages->shown.clear();
    f->do_sum_uorg(0);
    EXPECT_EQ(cells("A"), "10:6.00/-1.00 10:9999999999998.00/2.00 20:5.00/0.00");
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_NE(messages->shown.back().text.find("«A1»"), std::string::npos) << messages->shown.back().text;
    EXPECT_FALSE(f->l_uorg_sum);
}

// A subordinate's row whose number the report lacks is named in the one end message of the consolidation,
// by the every-row merge as by the first-row merge, and the placed rows' figures are those without it.
TEST_F(AnnexOperations, ARowTheReportLacksIsNamedAndAddsNothingByEitherMerge) {
    row("A", 10, "6");
    row("A", 20, "10");
    row("A1", 10, "4");
    row("A1", 30, "7");
    row("A2", 20, "2.50");
    row("A2", 40, "5");
    // Both kinds run on the same stored rows: the subtraction at the end of a pass restores the
    // figures the next pass starts from.
    for (const ConsolidationKind kind : {ConsolidationKind::MergeFirst, ConsolidationKind::MergeEvery}) {
        SCOPED_TRACE(static_cast<int>(kind));
        AnnexDeclaration annex = test::testAnnex();
        annex.consolidation = {.kind = kind};
        annex.totals = {};
        auto f = form(annex);
        messages->shown.clear();
        f->do_sum_uorg(0);
        EXPECT_EQ(cells("A"), "10:10.00/0.00 20:12.50/0.00");
        ASSERT_EQ(messages->shown.size(), 1u);
        // Every line whole, the subordinates in whichever order they were read; rows without a KEKV are
        // named by their numbers alone.
        std::vector<std::string> lines;
        std::istringstream text(messages->shown.back().text);
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        // Must stop the test on an empty message, since front() and begin() + 1 below need at
        // least one line.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "Рядки підзвітних організацій, яких немає у звіті (не додано):");
        // The sort starts after the heading, which has to stay first; the order of the other lines
        // depends on which child was read first.
        std::sort(lines.begin() + 1, lines.end());
        EXPECT_EQ(std::vector(lines.begin() + 1, lines.end()),
                  (std::vector<std::string>{"A1: рядок 30", "A2: рядок 40"}));
        f->do_sum_uorg(1);
        EXPECT_EQ(cells("A"), "10:6.00/0.00 20:10.00/0.00");
    }
}

// The merge by key tells the user of the rows it leaves out. A: 10 (KEKV 2110) 6, 20 (2210) 10; A1: 10
// (2110) 4, 20 (2240) 7, 30 (2110) 1; A2: 20 (2210) 2.50. Row 10: 6 + 4; row 20: 10 + 2.50, A1's of KEKV
// 2240 not added; A1's row 30 is appended with 1, or left out.
TEST_F(AnnexOperations, TheMergeByKeyNamesTheRowsItLeavesOutAndTheyAddNothing) {
    row("A", 10, "6", "0", {}, 2110);
    row("A", 20, "10", "0", {}, 2210);
    row("A1", 10, "4", "0", {}, 2110);
    row("A1", 20, "7", "0", {}, 2240);
    row("A1", 30, "1", "0", {}, 2110);
    row("A2", 20, "2.50", "0", {}, 2210);
    const std::string otherKekv =
        "Рядки підзвітних організацій з іншим КЕКВ, ніж у рядку звіту з тим самим номером (не додано):\n"
        "A1: рядок 20, КЕКВ 2240, у звіті КЕКВ 2210";
    const struct {
        bool appendMissing;
        std::string added, takenBack, message;
    } cases[] = {
        {false, "10:10.00/0.00 20:12.50/0.00", "10:6.00/0.00 20:10.00/0.00",
         "Рядки підзвітних організацій, яких немає у звіті (не додано):\nA1: рядок 30, КЕКВ 2110\n\n" +
             otherKekv},
        {true, "10:10.00/0.00 20:12.50/0.00 30:1.00/0.00", "10:6.00/0.00 20:10.00/0.00 30:0.00/0.00",
         otherKekv},
    };
    // The appending case has to come last. Its subtraction brings row 30 down to 0.00 but leaves
    // it in A, and a left-out case run after it would find a row 30 in the report.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appendMissing ? "appended" : "left out");
        AnnexHooks hooks;
        // The hook does the consolidation in place of a declared kind and passes op on, so one
        // merge serves adding and subtracting. It holds c by reference, which is sound because the
        // form dies within the same pass.
        hooks.consolidate = [&c](AnnexForm& form, const consolidation::OrgTree& tree, int op) {
            return AnnexForm::shownOutcome(
                mergeByKey(tree, form.table(), form.condition(),
                           {.amounts = {"s1", "s2"}, .appendMissing = c.appendMissing}, op));
        };
        AnnexDeclaration annex = test::testAnnex();
        annex.totals = {};
        auto f = form(annex, hooks);
        for (const int op : {0, 1}) {
            messages->shown.clear();
            f->do_sum_uorg(op);
            EXPECT_EQ(cells("A"), op == 0 ? c.added : c.takenBack);
            EXPECT_EQ(f->l_uorg_sum, op == 0);
            ASSERT_EQ(messages->shown.size(), 1u);
            // The same text is expected for both ops: a row that was not added is not subtracted
            // either, and is named again.
            EXPECT_EQ(messages->shown.front().text, c.message);
        }
    }
}

TEST_F(AnnexOperations, MergeIntoAnEmptyReportSeedsItFirstAndAFailureLeavesNoSeeds) {
    AnnexDeclaration annex = test::testAnnex();
    annex.consolidation = {.kind = ConsolidationKind::MergeFirst, .seedWhenEmpty = true};
    annex.seeds.rows = {{{"nstr", 10}, {"cname", "Перший"}}, {{"nstr", 20}, {"cname", "Другий"}}};
    annex.totals = {};
    row("A1", 20, "4");
    // With its database file gone A2 cannot be read, which makes the merge fail after the report
    // has been found empty.
    std::filesystem::remove(reportDb("A2"));
    auto f = form(annex);
    f->do_sum_uorg(0);
    // The seeds belong to the same all-or-nothing change as the merge, so rows 10 and 20 must not
    // remain after the failure.
    EXPECT_EQ(cells("A"), "");
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_NE(messages->shown.back().text.find("«A2»"), std::string::npos) << messages->shown.back().text;

    {
        // The inner block closes this handle before the next merge opens the file. A2 comes back
        // with an empty table and so adds nothing.
        db::Container restored(reportDb("A2"), db::OpenMode::Create);
        db::ensureTable(restored, test::annexTable());
    }
    // This time the seeds stay, and A1's 4 lands on the seeded row 20; without the seeding there
    // would be no row to take it.
    f->do_sum_uorg(0);
    EXPECT_EQ(cells("A"), "10:0.00/0.00 20:4.00/0.00");
}

TEST_F(AnnexOperations, ListAppendsRenumberedSubtractsOnlyAppendedAndReAddReplaces) {
    AnnexDeclaration annex = test::testAnnex();
    annex.consolidation = {.kind = ConsolidationKind::ListRenumbered};
    annex.totals = {.kind = TotalKind::ByName, .fields = {"s1"}, .insertMissing = true};
    row("A", 1, "5", "0", "Банк");
    row("A1", 1, "1", "0", "Б1");
    row("A1", 2, "2");
    row("A1", 9999, "3", "0", "Усього");
    row("A2", 1, "7");
    auto f = form(annex);
    // A2's row 1 becomes 10, A1's rows 1 and 2 become 20 and 30, and A1's own total 9999 is not
    // taken. The new total is 5 + 7 + 1 + 2 = 15.
    f->do_sum_uorg(0);
    // A2 is the last subordinate found, so it is read first.
    EXPECT_EQ(cells("A"), "1:5.00/0.00 10*:7.00/0.00 20*:1.00/0.00 30*:2.00/0.00 9999:15.00/0.00");
    EXPECT_TRUE(f->l_uorg_sum);

    // Changing A1 between two additions tells replacing from piling up: the second total is 5 + 7
    // + 4 + 2 = 18, with no trace of the earlier 1.
    reportOf("A1").update(reportOf("A1").fetch({.order = "nstr"}).front().recno(), {{"s1", db::Decimal(4)}});
    f->do_sum_uorg(0);
    EXPECT_EQ(cells("A"), "1:5.00/0.00 10*:7.00/0.00 20*:4.00/0.00 30*:2.00/0.00 9999:18.00/0.00");

    f->do_sum_uorg(1);
    EXPECT_EQ(cells("A"), "1:5.00/0.00 9999:5.00/0.00");
    EXPECT_FALSE(f->l_uorg_sum);
    // A second subtraction finds no appended rows and must leave the own row and its total alone.
    f->do_sum_uorg(1);
    EXPECT_EQ(cells("A"), "1:5.00/0.00 9999:5.00/0.00");
}

// Own rows 1 and 15 and their total 9999 stay; the subordinates' rows follow the last own number by the
// step: A2's 7 -> 20, A1's 1 -> 30 and 2 -> 40, A1's total 9999 left out. Adding again gives the same.
TEST_F(AnnexOperations, ListRenumberedFollowsTheLastOwnNumberByTheStep) {
    AnnexDeclaration annex = test::testAnnex();
    annex.consolidation = {.kind = ConsolidationKind::ListRenumbered};
    annex.totals = {};
    row("A", 1, "5");
    row("A", 15, "1");
    row("A", 9999, "6");
    row("A1", 1, "0.33");
    row("A1", 2, "1000");
    row("A1", 9999, "1000.33");
    row("A2", 7, "1");
    auto f = form(annex);
    const std::string added =
        "1:5.00/0.00 15:1.00/0.00 20*:1.00/0.00 30*:0.33/0.00 40*:1000.00/0.00 9999:6.00/0.00";
    // After the own 15 the next multiple of ten is 20. The own total 9999 does not count as the
    // last number, or the new rows would be numbered past it.
    f->do_sum_uorg(0);
    EXPECT_EQ(cells("A"), added);
    // Numbering starts again from the own rows and not from the appended 40, otherwise this pass
    // would begin at 50.
    f->do_sum_uorg(0);
    EXPECT_EQ(cells("A"), added);
    f->do_sum_uorg(1);
    EXPECT_EQ(cells("A"), "1:5.00/0.00 15:1.00/0.00 9999:6.00/0.00");
}

// A subordinate's row without a name is not appended; the own unnamed row 2 stays.
TEST_F(AnnexOperations, ListNamedByAppendsOnlyNamedRows) {
    AnnexDeclaration annex = test::testAnnex();
    annex.consolidation = {.kind = ConsolidationKind::ListKept, .namedBy = "cname"};
    annex.totals = {};
    row("A", 1, "5", "0", "Власний");
    row("A", 2, "4");
    row("A1", 3, "2", "0", "Банк");
    // A name of spaces counts as no name, so the 7 of this row stays out.
    row("A1", 4, "7", "0", "   ");
    row("A2", 5, "1", "0", "Каса");
    auto f = form(annex);
    f->do_sum_uorg(0);
    EXPECT_EQ(cells("A"), "1:5.00/0.00 2:4.00/0.00 3*:2.00/0.00 5*:1.00/0.00");
}

// Once A's subordinates leave the tree, adding reads nothing and keeps their rows; subtracting takes them
// out still.
TEST_F(AnnexOperations, ListSubtractsTheRowsOfSubordinatesThatLeftTheTree) {
    AnnexDeclaration annex = test::testAnnex();
    annex.consolidation = {.kind = ConsolidationKind::ListKept};
    annex.totals = {};
    row("A", 1, "5");
    row("A1", 1, "2");
    auto f = form(annex);
    f->do_sum_uorg(0);
    EXPECT_EQ(cells("A"), "1:5.00/0.00 1*:2.00/0.00");
    db::Table hierarchy(*system, schema::hierarchy());
    // Removes the links from A to its children, after which the tree walk finds no subordinate of
    // A.
    for (const db::Record& link : hierarchy.fetch(db::Query{}))
        if (link["p_parent"].text() == keys.at("A")) hierarchy.markDeleted(link.recno());
    // Adding normally replaces the rows appended before; with no child to read it must not clear
    // them, as nothing would take their place.
    f->do_sum_uorg(0);
    EXPECT_EQ(cells("A"), "1:5.00/0.00 1*:2.00/0.00");
    EXPECT_TRUE(f->l_uorg_sum);
    // Rows are recognised by their mark in the report itself, so they can be taken out without any
    // subordinate being found.
    f->do_sum_uorg(1);
    EXPECT_EQ(cells("A"), "1:5.00/0.00");
    EXPECT_FALSE(f->l_uorg_sum);
}

TEST_F(AnnexOperations, ListAppendStopsAtALockedSubordinateWithItsName) {
    AnnexDeclaration annex = test::testAnnex();
    annex.consolidation = {.kind = ConsolidationKind::ListKept};
    row("A", 1, "5");
    row("A1", 1, "1");
    row("A2", 4, "2");
    auto f = form(annex);
    db::Container locker(reportDb("A1"));
    // A second connection holds an exclusive SQLite lock on A1's database, so the form cannot read
    // it. A2 is read before A1, and the unchanged report shows that its row 4 was not kept either.
    ASSERT_EQ(sqlite3_exec(locker.handle(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    f->do_sum_uorg(0);
    // The lock has to go before the repeated addition below, which is expected to succeed.
    sqlite3_exec(locker.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    EXPECT_EQ(cells("A"), "1:5.00/0.00");
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_NE(messages->shown.back().text.find("«A1»"), std::string::npos) << messages->shown.back().text;
    f->do_sum_uorg(0);
    // This annex keeps the fixture's totals, so a row 9999 is inserted with 5 + 1 + 2 = 8. The
    // failed attempt above left no such row.
    EXPECT_EQ(cells("A"), "1:5.00/0.00 1*:1.00/0.00 4*:2.00/0.00 9999:8.00/0.00");
}

// A3 works in A's folder: its rows are A's own, counted once by every kind of adding while A1 and A2 are
// added, wherever A3 stands among the children. Own 1:6 and 2:3, A1 1:4 and 2:1, A2 1:2: merged 1:12 and
// 2:4; listed after the own rows in the order the children are read (the last first).
TEST_F(AnnexOperations, AChildInItsParentsFolderIsCountedOnceByEveryKind) {
    addSharingOrg("A3", "A");
    row("A", 1, "6");
    row("A", 2, "3");
    row("A1", 1, "4");
    row("A1", 2, "1");
    row("A2", 1, "2");
    // Merged sums are the same in either reading order, while listed rows take their order, and
    // with renumbering their numbers, from it. Counting A3 as a child would add A's own 6 again
    // and give 18 in row 1.
    const struct {
        ConsolidationKind kind;
        const char* added;          // A2 read first
        const char* addedReversed;  // A1 read first
    } cases[] = {
        {ConsolidationKind::MergeFirst, "1:12.00/0.00 2:4.00/0.00", "1:12.00/0.00 2:4.00/0.00"},
        {ConsolidationKind::MergeEvery, "1:12.00/0.00 2:4.00/0.00", "1:12.00/0.00 2:4.00/0.00"},
        {ConsolidationKind::ListRenumbered,
         "1:6.00/0.00 2:3.00/0.00 10*:2.00/0.00 20*:4.00/0.00 30*:1.00/0.00",
         "1:6.00/0.00 2:3.00/0.00 10*:4.00/0.00 20*:1.00/0.00 30*:2.00/0.00"},
        {ConsolidationKind::ListKept, "1:6.00/0.00 1*:2.00/0.00 1*:4.00/0.00 2:3.00/0.00 2*:1.00/0.00",
         "1:6.00/0.00 1*:4.00/0.00 1*:2.00/0.00 2:3.00/0.00 2*:1.00/0.00"},
    };
    // The unreversed pass must come first, since reverseChildren is not undone.
    for (const bool reversed : {false, true}) {
        if (reversed) reverseChildren("A");
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << (reversed ? " reversed" : ""));
            AnnexDeclaration annex = test::testAnnex();
            annex.consolidation = {.kind = c.kind};
            annex.totals = {};
            auto f = form(annex);
            messages->shown.clear();
            f->do_sum_uorg(0);
            // No message is expected here; one that appears is reported with its text so that the
            // cause can be read from the failure.
            for (const auto& shown : messages->shown) ADD_FAILURE() << shown.text;
            EXPECT_EQ(cells("A"), reversed ? c.addedReversed : c.added);
            // Returns the report to its own rows, from which the next kind in the table starts.
            f->do_sum_uorg(1);
            EXPECT_EQ(cells("A"), "1:6.00/0.00 2:3.00/0.00");
        }
    }
}

TEST_F(AnnexOperations, TotalsFollowTheCrossRule) {
    struct Case {
        const char* name;
        Totals totals;
        bool crosses;
        std::vector<std::tuple<std::int64_t, const char*, const char*>> rows;
        const char* expected;
    };
    // Each entry is a total row with the rows it sums, worked through in order: row 60 uses row
    // 10, which must be summed first. For s1 row 10 is 5 + 7 = 12, and row 60 is 12 + 1 = 13, the
    // -1 of row 50 being left out. For s2 they are 2 and 2 + 4 = 6, without the -3.
    const Totals fixed{.kind = TotalKind::FixedRows,
                       .fields = {"s1", "s2"},
                       .fixed = {{10, {20, 30}}, {60, {10, 40, 50}}},
                       .onlyAboveZero = true};
    const Totals byName{.kind = TotalKind::ByName, .fields = {"s1", "s2"}, .insertMissing = true};
    const Totals byNumber{.kind = TotalKind::ByNumber, .fields = {"s1", "s2"}, .insertMissing = true};
    const Totals existingOnly{.kind = TotalKind::ByNumber, .fields = {"s1", "s2"}};
    // The same rows tell the cross rule apart: with s1 of -1 and 3 the total is 3 when -1 is a
    // cross and 2 when it is an amount. A crossed cell in the total row itself is not overwritten,
    // though its other column is still summed.
    const Case cases[] = {
        {"fixed rows count only amounts above 0",
         fixed,
         true,
         {{10, "0", "0"}, {20, "5", "-3"}, {30, "7", "2"}, {40, "1", "0"}, {50, "-1", "4"}, {60, "0", "0"}},
         "10:12.00/2.00 20:5.00/-3.00 30:7.00/2.00 40:1.00/0.00 50:-1.00/4.00 60:13.00/6.00"},
        {"a crossed fixed total row stays",
         fixed,
         true,
         {{10, "-1", "9"}, {20, "5", "1"}},
         "10:-1.00/1.00 20:5.00/1.00"},
        {"a missing fixed total row is not made", fixed, true, {{20, "5", "1"}}, "20:5.00/1.00"},
        {"by name: inserted as 9999, a crossed cell adds nothing",
         byName,
         true,
         {{1, "-1", "2"}, {2, "3", "4"}},
         "1:-1.00/2.00 2:3.00/4.00 9999:3.00/6.00"},
        {"by name without cross marks: -1 is an amount",
         byName,
         false,
         {{1, "-1", "2"}, {2, "3", "4"}},
         "1:-1.00/2.00 2:3.00/4.00 9999:2.00/6.00"},
        {"by number: the crossed total cell stays",
         byNumber,
         true,
         {{1, "2", "2"}, {9999, "-1", "0"}},
         "1:2.00/2.00 9999:-1.00/2.00"},
        {"an empty report totals to 0", byNumber, true, {}, "9999:0.00/0.00"},
        {"a total row that is not inserted", existingOnly, true, {{1, "2", "2"}}, "1:2.00/2.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the rows and the total left by the previous case.
        reportOf("A").zap();
        for (const auto& [nstr, s1, s2] : c.rows) row("A", nstr, s1, s2);
        AnnexDeclaration annex = test::testAnnex();
        // The declaration states the opposite of the case's flag: true here means that -1 is an
        // ordinary figure.
        annex.minusOneIsAmount = !c.crosses;
        annex.totals = c.totals;
        form(annex)->DoSum();
        EXPECT_EQ(cells("A"), c.expected);
    }
}

TEST_F(AnnexOperations, ColumnOperationsKeepTheCrossOnlyWhereTheAnnexHasCrosses) {
    for (const bool crosses : {true, false}) {
        SCOPED_TRACE(crosses);
        reportOf("A").zap();
        row("A", 1, "-1", "1234.56");
        AnnexDeclaration annex = test::testAnnex();
        annex.minusOneIsAmount = !crosses;
        auto f = form(annex);
        // 1234.56 rounds to 1235.00, while -1 is whole already and looks the same with or without
        // the cross rule.
        f->do_round(0);
        EXPECT_EQ(cells("A"), "1:-1.00/1235.00");
        // Works on the rounded figure: 1235 / 1000 = 1.235, stored as 1.24, where the unrounded
        // 1234.56 would give 1.23. As an amount, -1 becomes -0.001 and is stored as 0.00; as a
        // cross it stays.
        f->do_div_1000();
        EXPECT_EQ(cells("A"), crosses ? "1:-1.00/1.24" : "1:0.00/1.24");
    }
}

TEST_F(AnnexOperations, SeedsInsertionAndDeletionMarks) {
    AnnexDeclaration annex = test::testAnnex();
    annex.insertion = Insertion::NextRowNumber;
    annex.seeds = {.rows = {{{"nstr", 10}}, {{"nstr", 20}}}, .onOpening = true, .afterDeleteAll = true};
    row("A", 20, "3");
    auto f = form(annex);
    EXPECT_EQ(cells("A"), "10:0.00/0.00 20:3.00/0.00") << "only the seed the report lacks";
    // Puts a total row 9999 in place before the insertion, so that the next number has to be found
    // beneath it: 20 + 1 = 21, not 10000.
    f->DoSum();
    ASSERT_TRUE(f->insertRow());
    EXPECT_EQ(cells("A"), "10:0.00/0.00 20:3.00/0.00 21:0.00/0.00 9999:3.00/0.00");

    // Queues the yes for the question that the deletion asks; each deletion needs its own answer.
    messages->answers = {true};
    ASSERT_TRUE(f->deleteOneRow(reportOf("A").fetch({.order = "nstr"}).front().recno()));
    EXPECT_FALSE(f->is_save) << "deleting one row does not mark the report changed";
    messages->answers = {true};
    ASSERT_TRUE(f->deleteAllRows());
    EXPECT_TRUE(f->is_save);
    // The seeds come back after the deletion with zero amounts, so row 20 has lost its 3, and rows
    // 21 and 9999 are gone.
    EXPECT_EQ(cells("A"), "10:0.00/0.00 20:0.00/0.00");
}

TEST_F(AnnexOperations, PushUpRebuildsEveryAncestorFromItsSeedsAndSeedsAnEmptyReportFirst) {
    AnnexDeclaration annex = test::testAnnex();
    annex.form.crossMarks = false;  // the ancestors' folders hold no catalogue of cross marks
    annex.totals = {};
    annex.seeds.rows = {{{"nstr", 10}}, {{"nstr", 20}}};
    // The carry matches rows by nstr and starts an ancestor from the same two seeds, so rows 10
    // and 20 are there to receive sums.
    annex.pushUp = PushUp{.carry = {.policy = report::CarryPolicy::Merge,
                                    .key = {"nstr"},
                                    .seed = {{{"nstr", 10}}, {{"nstr", 20}}}},
                          .seeding = EmptySeeding::BeforeParentLookup};
    row("A1", 10, "1");
    row("A1", 20, "2", "-1");
    row("A2", 10, "5");
    row("B", 20, "7");
    row("R", 10, "999");
    // Started at A1, the carry climbs through A to the root. A gets 1 + 5 = 6 and 2; R gets 999 +
    // 6 = 1005 in row 10 and 2 + 7 = 9 in row 20, B's row included.
    form(annex, {}, "A1")->do_sum_org_all();
    EXPECT_EQ(cells("A"), "10:6.00/0.00 20:2.00/0.00") << "a crossed child cell adds nothing";
    EXPECT_EQ(cells("R"), "10:1005.00/0.00 20:9.00/0.00") << "the root's own 999 kept";

    reportOf("A2").zap();
    // A2's former 5 drops out of A, leaving A1's 1: the parent is built anew and not added to its
    // earlier sum.
    form(annex, {}, "A2")->do_sum_org_all();
    EXPECT_EQ(cells("A2"), "10:0.00/0.00 20:0.00/0.00") << "the empty report is seeded before the lookup";
    EXPECT_EQ(cells("A"), "10:1.00/0.00 20:2.00/0.00");

    // The order of seeding and lookup shows at the root alone in this test: with the lookup first,
    // the missing parent ends the work before any seed is written.
    annex.pushUp->seeding = EmptySeeding::AfterParentLookup;
    reportOf("R").zap();
    form(annex, {}, "R")->do_sum_org_all();
    EXPECT_EQ(cells("R"), "") << "the root has no parent: nothing is seeded or carried";
    annex.pushUp.reset();
    reportOf("A2").zap();
    form(annex, {}, "A2")->do_sum_org_all();
    EXPECT_EQ(cells("A"), "10:1.00/0.00 20:2.00/0.00") << "an annex without a push-up carries nothing";
}

TEST(AnnexDateWords, VariantsOfThePrints) {
    struct Case {
        DateWords variant;
        text::Date date;
        const char *day, *month, *year;
    };
    // The next day has to carry over correctly: 31 December goes to 1 January of the following
    // year, and 28 February 2012 goes to the 29th because the year is a leap year.
    const Case cases[] = {
        {DateWords::NextDay, {2010, 12, 31}, "1", "Січня", "2011"},
        {DateWords::NextDay, {2010, 6, 30}, "1", "Липня", "2010"},
        {DateWords::NextDay, {2010, 9, 30}, "1", "Жовтня", "2010"},
        {DateWords::NextDay, {2012, 2, 28}, "29", "Лютого", "2012"},
        {DateWords::ReportDate, {2010, 9, 30}, "30", "Вересня", "2010"},
        {DateWords::ReportDate, {2010, 12, 31}, "31", "Грудня", "2010"},
    };
    for (const Case& c : cases) {
        const DateWordsText words = formDateWords(c.variant, c.date);
        // Day and year are padded on the left to ten characters; the month is not padded.
        EXPECT_EQ(words.MyDay, fmt::format("{:>10}", c.day));
        EXPECT_EQ(words.MyMonth, c.month);
        EXPECT_EQ(words.MyYear, fmt::format("{:>10}", c.year));
    }
    // The third argument switches the month from the genitive, as in Січня, to the nominative
    // Січень.
    EXPECT_EQ(formDateWords(DateWords::NextDay, {2010, 12, 31}, true).MyMonth, "Січень");
    EXPECT_EQ(formDateWords(DateWords::ReportDate, {2010, 12, 31}, true).MyMonth, "Грудень");
    // The second argument decides which day is worded: with 3 the 31st stays, with 1 the year is
    // already 2011, that of the following day.
    EXPECT_EQ(lineDateWords({2010, 12, 31}, 3).MyDay, "        31");
    EXPECT_EQ(lineDateWords({2010, 12, 31}, 1).MyYear, "      2011");
    EXPECT_EQ(lineDateWords({2010, 6, 30}, 3).MyMonth, "Червня");
}

TEST(AnnexLines, OrderedByRowAcrossSubordinatesAndEmptyLinesDropped) {
    // The records are built on a bare layout, so the lines can be checked without any database.
    const auto layout = std::make_shared<const db::Layout>(
        "d_annex", std::vector<std::string>{"nstr", "cname", "s1", "s2", "note"});
    const auto rowOf = [&](std::int64_t nstr, const char* s1, const char* s2) {
        db::Record r(layout);
        r["nstr"] = nstr;
        r["cname"] = "рядок " + std::to_string(nstr);
        r["s1"] = *db::Decimal::parse(s1);
        r["s2"] = *db::Decimal::parse(s2);
        // The trailing space must be trimmed on the way: shown() adds one space after the note,
        // and the expected text has just one.
        r["note"] = "прим. ";
        return r;
    };
    // The subordinates are given with order 2 before order 1, so the expected lines come out right
    // only if they are sorted by row number and then by that order. Row 9999 is there to be left
    // out.
    std::vector<print::SubordinateReport> reports = {
        {"b", "Друга", 2, {rowOf(1, "0", "0"), rowOf(2, "5", "-1")}},
        {"a", "Перша", 1, {rowOf(1, "-1", "0"), rowOf(2, "0", "0.01"), rowOf(9999, "1", "1")}},
    };
    std::vector<AnnexLine> lines = subordinateLines(
        {.layout = "x", .amounts = {"s1", "s2"}, .texts = {"note"}, .leftOut = {9999}}, reports);
    const auto shown = [&] {
        std::string out;
        for (const AnnexLine& l : lines)
            out += std::to_string(l.nstr) + l.cname + "|" + l.texts.at("note") + " ";
        return out;
    };
    EXPECT_EQ(shown(), "1Перша|прим. 1Друга|прим. 2Перша|прим. 2Друга|прим. ");
    EXPECT_EQ(lines[0].rad, "рядок 1");
    // Row 1 goes for both, with 0/0 and -1/0. Row 2 stays for both: 0.01 is enough for one, and 5
    // beside a cross for the other.
    dropEmptyAnnexLines(lines);
    EXPECT_EQ(shown(), "2Перша|прим. 2Друга|прим. ") << "all amounts 0 or crossed: dropped";
}

}  // namespace
}  // namespace pelt::framework::annex
