/*
 * Runs adding, taking out and carrying up of organisations' report rows against databases on disk,
 * and compares the stored rows afterwards. The tree has R at the root, A and B under it, and A1
 * and A2 under A. A test fills reports through the Tree helpers, opens a window over one of them,
 * runs an operation and reads the rows back as a Snapshot or as Lines. Connections are cached per
 * organisation for the life of a Tree, so a test that repeats a scenario in another order builds a
 * new one. The failure tests also compare the reports before and after, because a stopped
 * operation has to leave every row as it was.
 */
#include "framework/consolidation/consolidation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "framework/consolidation/parent_cross_marks.h"
#include "framework/consolidation/same_row_sum.h"
#include "framework/consolidation/tree_fixture.h"
#include "framework/report/cells.h"
#include "platform/db/schema_sync.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "schema/system_tables.h"

namespace pelt::framework::consolidation {
namespace {

using report::CarryPolicy;
using report::RowMode;
using test::kDate;
using test::kKpk;

// nstr -> (s1, s2, is_sum) of the report's rows, amounts as text.
using Snapshot = std::map<std::int64_t, std::tuple<std::string, std::string, bool>>;
// Every row of the report as "nstr kekv «name» bold s1 s2 is_sum", sorted.
using Lines = std::vector<std::string>;

// Amounts are text so that they reach the table through Decimal::parse with no binary rounding. An
// s1 or s2 left out is an amount of zero, while "-1" stands for a crossed cell.
struct RowSpec {
    std::int64_t nstr = 0;
    std::int64_t kekv = 0;
    const char* s1 = "0";
    const char* s2 = "0";
    const char* cname = "";
    bool lbold = false;
};

// The tree of the fixture with a connection to each report database, as the organisations' windows
// would have them.
struct Tree : test::OrgTreeFixture {
    // Opens the organisation's database on the first call and hands out the same table afterwards.
    // The reference stays usable while other organisations are opened, since a std::map doesn't
    // move its elements and the table sits behind a pointer.
    db::Table& reportOf(const std::string& org) {
        auto& slot = open_[org];
        if (!slot.db) {
            // The container has to exist before the table, which is built over it.
            slot.db = std::make_unique<db::Container>(reportDb(org));
            slot.table = std::make_unique<db::Table>(*slot.db, test::smallReport());
        }
        return *slot.table;
    }
    // Opens a book by name out of the same database as the report and caches it beside it.
    db::Table& bookOf(const std::string& org, const char* name) {
        // Called for its side effect: it fills open_[org].db, which is dereferenced below and
        // would be null for an organisation not opened yet.
        reportOf(org);
        auto& book = open_[org].books[name];
        if (!book) book = std::make_unique<db::Table>(db::Table::stored(*open_[org].db, name));
        return *book;
    }
    // Inserts a row with the kpk and p_adi_tp that openAt's window also uses. is_sum is not given,
    // so a row made here counts as the organisation's own until an operation flags it. A date
    // other than kDate puts the row outside the report under test.
    void row(const std::string& org, const RowSpec& r, db::Value date = kDate) {
        reportOf(org).insert(db::FieldValues{{"datvz", date},
                                             {"kpk", kKpk},
                                             {"kekv", r.kekv},
                                             {"nstr", r.nstr},
                                             {"p_adi_tp", 1},
                                             {"cname", r.cname},
                                             {"lbold", r.lbold},
                                             {"s1", *db::Decimal::parse(r.s1)},
                                             {"s2", *db::Decimal::parse(r.s2)}});
    }
    // Shorthand for numbered rows with no name and no bold; it goes through the RowSpec overload
    // so that both make the same record.
    void row(const std::string& org, std::int64_t nstr, std::int64_t kekv, const char* s1, const char* s2,
             db::Value date = kDate) {
        row(org, {.nstr = nstr, .kekv = kekv, .s1 = s1, .s2 = s2}, std::move(date));
    }
    // Writes a replacement of one code by another. The kpk can be varied because pairs of a
    // different kpk must have no effect on the report.
    void pair(const std::string& org, std::int64_t from, std::int64_t to, const char* kpk = "110170") {
        bookOf(org, "zam_kekv")
            .insert(db::FieldValues{{"kpk", kpk}, {"chto_kekv", from}, {"nachto_kekv", to}});
    }
    // An estimate line for 2026, the year of the identity date in openAt; the rows of
    // RowMode::KekvPerKpk are expected to come from these.
    void estimateRow(const std::string& org, std::int64_t kekv) {
        bookOf(org, "koshto")
            .insert(db::FieldValues{{"myear", 2026}, {"uid_adi_tp", 1}, {"kpk", kKpk}, {"kekv", kekv}});
    }
    // Keyed by row number, so of several rows with one number only the last one read remains.
    // Reports without numbers, or lists that repeat them, have to be compared through lines()
    // instead. Rows outside condition() are not seen.
    Snapshot snapshot(const std::string& org) {
        Snapshot rows;
        for (const db::Record& r : reportOf(org).fetch(condition().toQuery(test::smallReport())))
            rows[r["nstr"].decimal().mantissa()] = {r["s1"].decimal().toString(),
                                                    r["s2"].decimal().toString(), r["is_sum"].logical()};
        return rows;
    }
    // Keeps repeated numbers and adds the name and bold flag. The sort is by text, so row 10 comes
    // before row 2 and expected lists have to be written in that order.
    Lines lines(const std::string& org) {
        Lines out;
        for (const db::Record& r : reportOf(org).fetch(condition().toQuery(test::smallReport())))
            out.push_back(fmt::format("{} {} «{}» {} {} {} {}", report::wholeOf(r["nstr"]),
                                      report::wholeOf(r["kekv"]), r["cname"].text(), r["lbold"].logical(),
                                      r["s1"].decimal().toString(), r["s2"].decimal().toString(),
                                      r["is_sum"].logical()));
        std::sort(out.begin(), out.end());
        return out;
    }

    // The window of `org` over the report, its books open.
    OpenReport openAt(const std::string& org, RowMode m = RowMode::NumberedKekv,
                      std::optional<report::CarryUp> carry = {}) {
        // Makes sure the slot is filled before its table is dereferenced in the initializer below.
        reportOf(org);
        // The window holds pointers to books owned by this Tree, so it must not be used after the
        // Tree is gone. The hook and totals are members that a test may replace; totals is taken
        // here, so it has to be set before the window is opened.
        return {.report = *open_[org].table,
                .zamKekv = &bookOf(org, "zam_kekv"),
                .selection = {.condition = condition(), .withPairs = true, .nkpk = kKpk},
                .m = m,
                .carryUp = std::move(carry),
                .identity = {.ddate = {2026, 10, 1}, .nkpk = kKpk, .naditp = 1},
                .books = {.zachto = &bookOf(org, "zachto"),
                          .c_str_name = test::kBookColumn,
                          .koshto = &bookOf(org, "koshto")},
                .totals = totals,
                .hookReads = {"s1", "s2"}};
    }
    // op 0 adds the subordinates' rows to the report of `org`, op 1 takes them out again. Each
    // call opens a new window, so whatever a later call needs to know about an earlier one has to
    // come from the databases.
    ConsolidationResult sumAt(const std::string& org, int op, RowMode m = RowMode::NumberedKekv,
                              std::optional<report::CarryUp> carry = {}) {
        OpenReport open = openAt(org, m, std::move(carry));
        return do_sum_uorg(treeAt(org), open, hook, op);
    }
    // Carries from `org` up through its ancestors. By default the report of `org` itself is left
    // alone; rebuilding it too takes CarryFrom::CurrentOrg, which one test passes directly.
    ConsolidationResult carryFrom(const std::string& org, RowMode m = RowMode::NumberedKekv,
                                  std::optional<report::CarryUp> carry = {}) {
        OpenReport open = openAt(org, m, std::move(carry));
        return do_sum_org_all(treeAt(org), open, hook);
    }

    // A: 1, 2, 3 with its own amounts; A1 and A2 share row 2.
    void fillA() {
        // A's own amounts, needed to tell a sum from an overwrite: row 1 must become 1.00 + 10.10
        // = 11.10, not 10.10.
        row("A", 1, 2110, "1.00", "0");
        row("A", 2, 2111, "2.00", "-1");
        row("A", 3, 2112, "3.00", "0");
        row("A1", 1, 2110, "10.10", "5");
        row("A1", 2, 2111, "20.20", "-1");
        row("A2", 2, 2111, "0.05", "-1");
        row("A2", 3, 2112, "300", "1.11");
        // A row of another month under the same number and code. If the date were ignored, row 3
        // would come to 1302.00 instead of 303.00.
        row("A2", 3, 2112, "999", "999", db::DateText{"2026-09-01"});
    }

    // Matches rows with the default key of SameRowSum. The parameterised tests replace it when the
    // row mode matches rows by another key.
    RowHook hook = SameRowSum({"s1", "s2"});
    // Empty unless a test assigns it, in which case no totals are worked out after a carry-up.
    TotalsHook totals;

private:
    // Members are destroyed in reverse order, so the books and the report table go before the
    // container they were built over. Keep `db` first.
    struct Handles {
        std::unique_ptr<db::Container> db;
        std::unique_ptr<db::Table> table;
        std::map<std::string, std::unique_ptr<db::Table>> books;
    };
    // Belongs to the derived struct, so the connections close before the fixture base is torn
    // down.
    std::map<std::string, Handles> open_;
};

// Each TEST_F gets a new object and with it a new tree. Tests that need two trees in one body are
// plain TESTs with a local Tree.
class Consolidation : public ::testing::Test, protected Tree {};

// Row 2 is held by all three: 2.00 + 20.20 + 0.05 = 22.25. Its s2 is crossed in each of them and
// must stay -1.00, where a plain sum would give -3.00. Rows 1 and 3 each get an amount from one
// child only.
TEST_F(Consolidation, AddingSumsTheSubordinatesRowsExactlyAndLeavesCrossMarks) {
    fillA();
    const ConsolidationResult result = sumAt("A", 0);
    EXPECT_TRUE(result.changed);
    EXPECT_TRUE(result.unmatched.empty());
    const Snapshot expected = {
        {1, {"11.10", "5.00", true}}, {2, {"22.25", "-1.00", true}}, {3, {"303.00", "1.11", true}}};
    EXPECT_EQ(snapshot("A"), expected);
    // The flag is checked through the library call as well as in the rows, as the form would ask
    // for it.
    EXPECT_TRUE(is_uorg_sum(reportOf("A"), condition()));
}

// Add, subtract, add again, whichever child is read first: row 2, which both children give, is the
// second one's merged into the amounts the first one's left.
TEST(ConsolidationInARow, SubtractingAfterAddingRestoresTheReportAndAddingAgainGivesTheSameSums) {
    const Snapshot added = {
        {1, {"11.10", "5.00", true}}, {2, {"22.25", "-1.00", true}}, {3, {"303.00", "1.11", true}}};
    for (const bool a2First : {false, true}) {
        SCOPED_TRACE(a2First ? "A2 listed first" : "A1 listed first");
        // A new tree for each order, so that nothing of the first round is left in the second.
        Tree t;
        // Done before filling so that the whole sequence below runs with one order of children.
        if (a2First) t.reverseChildren("A");
        t.fillA();
        // Holds is_sum as well as the amounts, so restoring the report means clearing the flag
        // too.
        const Snapshot before = t.snapshot("A");
        t.sumAt("A", 0);
        EXPECT_EQ(t.snapshot("A"), added);
        t.sumAt("A", 1);
        EXPECT_EQ(t.snapshot("A"), before);
        EXPECT_FALSE(is_uorg_sum(t.reportOf("A"), Tree::condition()));
        // Adding a second time shows that taking out left no remainder: had 0.05 of A2's stayed in
        // row 2, it would now read 22.30.
        t.sumAt("A", 0);
        EXPECT_EQ(t.snapshot("A"), added);
    }
}

// Two separate reasons for changing nothing: A1 has no subordinates, and A has them but holds no
// rows to add into. Adding fills rows the report already has and doesn't make numbered ones.
TEST_F(Consolidation, NothingHappensWithoutSubordinatesOrRows) {
    row("A1", 1, 2110, "1", "1");
    const Snapshot before = snapshot("A1");
    EXPECT_FALSE(sumAt("A1", 0).changed);
    EXPECT_EQ(snapshot("A1"), before);
    row("A1", 1, 2110, "5", "5");
    EXPECT_FALSE(sumAt("A", 0).changed);  // A shows no row of the report
    EXPECT_TRUE(snapshot("A").empty());
}

// Row 9 exists in A2 only. It must not vanish silently, so the result carries the organisation,
// number and code, and the message shows them to the user.
TEST_F(Consolidation, RowsNoReportRowTakesAreListed) {
    fillA();
    row("A2", 9, 2800, "4", "4");
    const ConsolidationResult result = sumAt("A", 0);
    ASSERT_EQ(result.unmatched.size(), 1u);
    EXPECT_EQ(result.unmatched[0].org, "A2");
    EXPECT_EQ(result.unmatched[0].nstr, 9);
    EXPECT_EQ(result.unmatched[0].kekv, 2800);
    EXPECT_NE(result.message().find("A2: рядок 9, КЕКВ 2800"), std::string::npos);
}

// The rows no report row takes are listed in the order the subordinate holds them, also where a tag of the
// report, by date and number, would read them as 7, 8, 9.
TEST_F(Consolidation, UnmatchedRowsAreListedInTheOrderTheSubordinateHoldsThem) {
    // A copy of the declaration with one more tag, which sorts by number within a date and so
    // would give the rows in the reverse of the order they are inserted below.
    db::TableDecl byDate = test::smallReport();
    byDate.tags.push_back(db::TagDecl("by_date", {"datvz", "nstr"}));
    fillA();
    // Inserted from 9 down to 7, so that the order held and the order of the tag differ; in rising
    // order the test would pass either way.
    for (const auto& [nstr, kekv] : {std::pair{9, 2900}, {8, 2800}, {7, 2700}})
        row("A2", nstr, kekv, "1", "0");
    // The tag is put into the parent's and both children's databases, so that the declaration with
    // it fits each of them.
    for (const char* org : {"A", "A1", "A2"}) db::ensureTable(reportOf(org).container(), byDate);
    db::Table report(reportOf("A").container(), byDate);
    const OpenReport window = openAt("A");
    // Built anew around `report`, because the window from openAt is over a table whose declaration
    // lacks the tag. The members are given by position, including the false for one that openAt
    // doesn't name, so a change to the order of OpenReport's members has to be followed here.
    OpenReport open{report,         window.zamKekv,  window.selection, window.m,
                    window.carryUp, window.identity, window.books,     false,
                    window.totals,  window.hookReads};
    const ConsolidationResult result = do_sum_uorg(treeAt("A"), open, hook, 0);
    std::vector<std::string> listed;
    for (const UnmatchedRow& u : result.unmatched)
        listed.push_back(fmt::format("{} {} {}", u.org, u.nstr, u.kekv));
    EXPECT_EQ(listed, (std::vector<std::string>{"A2 9 2900", "A2 8 2800", "A2 7 2700"}));
}

// A subordinate's amount stored as text stops subtracting with that subordinate's name and changes
// nothing.
TEST_F(Consolidation, ASubordinatesTextAmountStopsTheSubtraction) {
    fillA();
    sumAt("A", 0);
    const Snapshot added = {
        {1, {"11.10", "5.00", true}}, {2, {"22.25", "-1.00", true}}, {3, {"303.00", "1.11", true}}};
    // Stops the test at once if adding already failed, since the comparison at the end would then
    // say nothing about taking out.
    ASSERT_EQ(snapshot("A"), added);
    {
        // A connection of its own, closed at the end of the block before the taking out starts.
        db::Container reports(reportDb("A2"));
        // Plain SQL is used to get text into a numeric column; the helpers of Tree write parsed
        // decimals there.
        db::execute(reports.handle(),
                    fmt::format("UPDATE {} SET s1 = 'abc' WHERE nstr = 3", test::smallReport().name),
                    {reportDb("A2").string(), {}});
    }
    try {
        // Row 3 is only one of A2's rows. Rows 1 and 2 could be subtracted without trouble, so the
        // unchanged snapshot below shows that no partial result was written.
        sumAt("A", 1);
        FAIL() << "subtracting went on over a text amount";
    } catch (const ConsolidationError& e) {
        EXPECT_NE(std::string(e.what()).find("«A2»"), std::string::npos) << e.what();
    }
    EXPECT_EQ(snapshot("A"), added);
}

// The subordinate with pairs read first (A2) or after one without them (A1).
TEST_F(Consolidation, ReplacementPairsOfTheReportKpkMoveASubordinatesRow) {
    // `org` is the child that gets the pairs, `extra` one more row for it, so that the moved
    // amount can meet an existing one on the target row or leave its neighbours alone.
    struct Case {
        const char* org;
        RowSpec extra;
        Snapshot expected;
    };
    // With the pair in A2, its 0.05 leaves row 2 for row 3: 2.00 + 20.20 = 22.20 and 3.00 + 300 +
    // 0.05 = 303.05. With the pair in A1, row 2 keeps 2.00 + 0.05 = 2.05 and row 3 gets 3.00 + 300
    // + 7 + 20.20 = 330.20. The cross that moves with the row adds nothing to 1.11.
    const Case cases[] = {
        {"A2",
         {.nstr = 1, .kekv = 2110, .s1 = "7"},
         {{1, {"18.10", "5.00", true}}, {2, {"22.20", "-1.00", true}}, {3, {"303.05", "1.11", true}}}},
        {"A1",
         {.nstr = 3, .kekv = 2112, .s1 = "7"},
         {{1, {"11.10", "5.00", true}}, {2, {"2.05", "-1.00", true}}, {3, {"330.20", "1.11", true}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.org);
        // The extra row and the pairs differ by case, so each starts from a new tree.
        Tree tree;
        tree.fillA();
        tree.row(c.org, c.extra);
        // The leading blank is part of the test: the setting still has to count as on.
        tree.setting(c.org, "ZAM_K", " 1");
        tree.pair(c.org, 2111, 2112);
        // A pair of another kpk. If it were applied, row 1 would lose its 2110 amounts to row 3.
        tree.pair(c.org, 2110, 2112, "999");
        tree.sumAt("A", 0);
        EXPECT_EQ(tree.snapshot("A"), c.expected);
    }
}

// All numbers are 0 here, so rows can only be told apart by code: 2120 becomes 1 + 5 and 2210
// becomes 1 + 7. The row 2110 has no counterpart in a child, keeps its 1.00 and is still flagged
// as summed.
TEST_F(Consolidation, RowsWithoutNumbersAreAddedByKpkAndCode) {
    for (const std::int64_t kekv : {2110, 2120, 2210}) row("A", 0, kekv, "1", "0");
    row("A1", 0, 2120, "5", "0");
    row("A2", 0, 2210, "7", "0");
    for (const RowMode m : {RowMode::KekvPerKpk, RowMode::KekvOneKpk}) {
        sumAt("A", 0, m);
        EXPECT_EQ(lines("A"), (Lines{"0 2110 «» false 1.00 0.00 true", "0 2120 «» false 6.00 0.00 true",
                                     "0 2210 «» false 8.00 0.00 true"}))
            << static_cast<int>(m);
        // Brings A back to its own amounts for the next mode; without it the second round would
        // start from 6.00 and 8.00.
        sumAt("A", 1, m);
    }
}

// Each ancestor is its own figures (A's rows 1 to 3, R's 777) plus its children's, A's own cross kept
// as adding keeps it, the second pass as the first.
TEST_F(Consolidation, CarryingUpBuildsEveryAncestorFromItsOwnFiguresAndItsChildren) {
    fillA();
    // The numbered book rows of A1 give the ancestors their rows. 2800 is in the book but in no
    // report under A, which is why A gets a row 4 of zeros.
    for (auto [kekv, nstr] : {std::pair{2110, 1}, {2111, 2}, {2112, 3}, {2800, 4}})
        bookRow("A1", kekv, nstr, fmt::format("КЕКВ {}", kekv));
    row("B", 1, 2110, "100", "0");
    row("B", 4, 2800, "50", "0");
    row("R", 1, 2110, "777", "777");
    const Snapshot a1 = snapshot("A1");
    // Row 2 shows the rule for crosses: A crossed s2 itself, so it stays -1.00 in A.
    const Snapshot expectedA = {{1, {"11.10", "5.00", true}},
                                {2, {"22.25", "-1.00", true}},
                                {3, {"303.00", "1.11", true}},
                                {4, {"0.00", "0.00", true}}};
    // Row 1 is R's 777 + A's 11.10 + B's 100 = 888.10, with s2 of 777 + 5 = 782. Row 2 has s2 of
    // 0.00 because R has no cross of its own there and A's adds nothing. Row 4 is B's 50.
    const Snapshot expectedR = {{1, {"888.10", "782.00", true}},
                                {2, {"22.25", "0.00", true}},
                                {3, {"303.00", "1.11", true}},
                                {4, {"50.00", "0.00", true}}};
    // The second pass starts from reports that already hold the children's amounts; counting those
    // as own figures would double them.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(carryFrom("A1").changed);
        EXPECT_EQ(snapshot("A"), expectedA) << "pass " << pass;
        EXPECT_EQ(snapshot("R"), expectedR) << "pass " << pass;
    }
    // The carry starts above A1, whose report is only read.
    EXPECT_EQ(snapshot("A1"), a1);
    // R has no parent, so there is no ancestor to rebuild.
    EXPECT_FALSE(carryFrom("R").changed);
}

// A's own 7 beside A1's 100 and A2's 30, R's own 5 beside B's 1000: closing a child, adding at A and
// closing again keep what A and R typed, in either order of A's children; A's later typing is its own.
TEST(CarryUpKeepsOwnFigures, ClosingAddingAndSubtractingInARowInBothOrders) {
    for (const bool a2First : {false, true}) {
        SCOPED_TRACE(a2First ? "A2 listed first" : "A1 listed first");
        Tree t;
        if (a2First) t.reverseChildren("A");
        // Both children get the book row, since the carry below is started from A1 as well as from
        // A2.
        for (const char* org : {"A1", "A2"}) t.bookRow(org, 2111, 1, "Оплата праці");
        t.row("A", 1, 2111, "7", "0");
        t.row("A1", 1, 2111, "100", "0");
        t.row("A2", 1, 2111, "30", "0");
        t.row("R", 1, 2111, "5", "0");
        t.row("B", 1, 2111, "1000", "0");
        // Reads s1 of row 1 from the table on each call. at() throws when the row is missing, so a
        // lost row fails the test instead of reading as an empty amount.
        const auto a = [&] { return std::get<0>(t.snapshot("A").at(1)); };
        const auto r = [&] { return std::get<0>(t.snapshot("R").at(1)); };
        t.carryFrom("A1");
        // 7 + 100 + 30 in A, then 5 + 137 + 1000 in R.
        EXPECT_EQ(a(), "137.00");
        EXPECT_EQ(r(), "1142.00");
        t.carryFrom("A2");
        EXPECT_EQ(a(), "137.00") << "closing again changes nothing";
        EXPECT_EQ(r(), "1142.00");
        // A1's only row goes from 100 to 150. The rebuild has to drop the old 100 and take the new
        // 150, giving 7 + 150 + 30 = 187.
        t.reportOf("A1").update(t.reportOf("A1").fetch().front().recno(), {{"s1", db::Decimal(150)}});
        t.carryFrom("A1");
        EXPECT_EQ(a(), "187.00");
        EXPECT_EQ(r(), "1192.00");
        // What was carried in can be taken out by the ordinary subtraction, which leaves A's own
        // 7.
        t.sumAt("A", 1);
        EXPECT_EQ(a(), "7.00");
        t.sumAt("A", 0);
        EXPECT_EQ(a(), "187.00");
        t.carryFrom("A1");
        EXPECT_EQ(a(), "187.00") << "closing after adding";
        db::Table& own = t.reportOf("A");
        // Typed over the sum by hand. Of 190.33, A1's 150 and A2's 30 account for 180, so 10.33 is
        // A's own, the earlier 7 plus 3.33.
        own.update(own.fetch().front().recno(), {{"s1", *db::Decimal::parse("190.33")}});
        t.carryFrom("A2");
        EXPECT_EQ(a(), "190.33") << "A's 3.33 typed after the carry is its own";
        t.sumAt("A", 1);
        // Taking out confirms the split: the new own figure is 10.33, not the 7 known from before.
        EXPECT_EQ(a(), "10.33");
    }
}

// A report summed by a carry-up that kept nothing of what came in (an installation from before) holds
// nothing of its own: closing rebuilds it from the children alone, never doubling.
TEST_F(Consolidation, ASummedReportWithNothingKeptHoldsNothingOfItsOwn) {
    bookRow("A1", 2111, 1, "Оплата праці");
    row("A1", 1, 2111, "100", "0");
    row("A2", 1, 2111, "30", "0");
    row("A", 1, 2111, "130", "0");
    // Flags the row directly, so A looks summed although no operation in this database has
    // recorded what came in.
    reportOf("A").update(reportOf("A").fetch().front().recno(), {{"is_sum", true}});
    carryFrom("A1");
    // 100 + 30. Taking the 130 already there for A's own figure would give 260.00.
    EXPECT_EQ(std::get<0>(snapshot("A").at(1)), "130.00");
}

// What a carry-up kept for a row is not taken by another row that packing gave the same record number:
// A's 7 + 100 + 30 = 137 is carried, its row deleted and packed away, and a summed row arriving with the
// freed number (50, from a transfer) holds nothing of its own, so the next carry gives 130, not
// 50 - 130 + 130 = 50.
TEST_F(Consolidation, AKeptRowStaysWithItsRowWhenPackingFreesTheRecordNumber) {
    bookRow("A1", 2111, 1, "Оплата праці");
    row("A", 1, 2111, "7", "0");
    row("A1", 1, 2111, "100", "0");
    row("A2", 1, 2111, "30", "0");
    carryFrom("A1");
    // The rest depends on a finished carry, so a wrong sum here ends the test.
    ASSERT_EQ(std::get<0>(snapshot("A").at(1)), "137.00");
    db::Table& a = reportOf("A");
    // Read before deletion, as the number is needed to check that it is given out again.
    const std::int64_t carried = a.fetch().front().recno();
    a.markDeleted(carried);
    // Marking alone keeps the record's place; packing is what frees its number.
    a.pack();
    // Fills the places below `carried`, so that the next insert lands on exactly that number. The
    // rows have a date of 2025 and stay outside the report. When `carried` is 1 the loop inserts
    // nothing.
    for (std::int64_t recno = 1; recno < carried; ++recno)
        a.insert(db::FieldValues{{"datvz", db::DateText{"2025-01-01"}}, {"nstr", 90 + recno}});
    // Same number, code, kpk and date as the deleted row as well as the same record number, so
    // none of these can be relied on to tell the two apart.
    const std::int64_t arrived = a.insert(db::FieldValues{{"datvz", kDate},
                                                          {"kpk", kKpk},
                                                          {"p_adi_tp", 1},
                                                          {"nstr", 1},
                                                          {"kekv", 2111},
                                                          {"is_sum", true},
                                                          {"s1", db::Decimal(50)}});
    // A precondition of the test: with another record number, the case in question wouldn't arise.
    ASSERT_EQ(arrived, carried) << "the freed number comes back";
    carryFrom("A1");
    EXPECT_EQ(std::get<0>(snapshot("A").at(1)), "130.00");
}

// The root takes the parent's rows as they were just written there, moved by the parent's own pairs when
// its ZAM_K is on.
TEST(CarryUpThroughAParent, TheRootTakesTheParentsNewRowsMovedByItsPairs) {
    // Only A's setting varies; the pair is present in both cases, so the first shows that a pair
    // without ZAM_K does nothing.
    struct Case {
        bool zamK;
        Snapshot root;
    };
    const Case cases[] = {
        {false, {{1, {"10.00", "0.00", true}}, {2, {"20.00", "0.00", true}}, {3, {"0.00", "0.00", true}}}},
        {true, {{1, {"10.00", "0.00", true}}, {2, {"0.00", "0.00", true}}, {3, {"20.00", "0.00", true}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zamK);
        Tree t;
        for (auto [kekv, nstr] : {std::pair{2110, 1}, {2111, 2}, {2112, 3}})
            t.bookRow("A1", kekv, nstr, fmt::format("КЕКВ {}", kekv));
        t.row("A1", 1, 2110, "10", "0");
        t.row("A1", 2, 2111, "20", "0");
        // A and R have their reports opened but get no rows, so everything found there afterwards
        // comes from the carry.
        t.reportOf("A");
        t.reportOf("R");
        t.pair("A", 2111, 2112);
        if (c.zamK) t.setting("A", "ZAM_K", "1");
        EXPECT_TRUE(t.carryFrom("A1").changed);
        // A's own report is the same in both cases. Its pairs act on the way from A to R, where
        // 20.00 moves from row 2 to row 3, and not on what A takes from A1.
        EXPECT_EQ(t.snapshot("A"), (Snapshot{{1, {"10.00", "0.00", true}},
                                             {2, {"20.00", "0.00", true}},
                                             {3, {"0.00", "0.00", true}}}));
        EXPECT_EQ(t.snapshot("R"), c.root);
    }
}

// Two rule catalogues that disagree: A's folder crosses s2 of row 10, the root's crosses s1. Each
// ancestor has to be marked by its own rules before its totals are worked out.
TEST_F(Consolidation, RebuiltAncestorsTakeTheirOwnCrossMarksThenTheFormsTotals) {
    // Writes a form entry and a rule for row 10 into the catalogue of one folder. The rule refers
    // to the entry by the pkey read back after the insert, so the entry has to go first.
    const auto rule = [&](const std::filesystem::path& folder, const char* column) {
        db::Container catalogue(shell::systemDatabaseOf(folder));
        db::Table vuzInfo(catalogue, schema::vuz_info());
        const std::string key(
            vuzInfo.get(vuzInfo.insert(db::FieldValues{{"c_tbl_name", "form7"}}))->operator[]("pkey").text());
        db::Table(catalogue, schema::corr_for_x())
            .insert(db::FieldValues{{"p_vuz_info", key},
                                    {"c_col_n", column},
                                    {"n_str_beg", 10},
                                    {"n_str_end", 10},
                                    {"period", -1}});
    };
    // A's folder gets system tables of its own here, which the first rule() call then opens.
    schema::db_regeneration_sys(folders.at("A") / shell::kSystemFolder);
    rule(folders.at("A"), "s2");
    rule(dir.path(), "s1");
    bookRow("A1", 2000, 10, "Усього");
    bookRow("A1", 2110, 20, "Зарплата");
    row("A1", 20, 2110, "5", "6");
    // The totals see the marks: row 10 takes the sum of the rows below it where it is not crossed.
    totals = [](db::Table& table, const report::ReportCondition& shown) {
        // The table is read after the marks were set, and the rows below 10 are summed before row
        // 10 is touched.
        std::vector<db::Record> rows = table.fetch(shown.toQuery(table.decl()));
        db::Decimal s1, s2;
        for (const db::Record& r : rows)
            if (report::wholeOf(r["nstr"]) != 10) {
                s1 += r["s1"].decimal();
                s2 += r["s2"].decimal();
            }
        for (const db::Record& r : rows)
            if (report::wholeOf(r["nstr"]) == 10) {
                db::FieldValues cells;
                // A crossed cell is left out of the update and keeps its mark; writing the sum
                // there would erase it.
                if (!report::isCrossCell(r["s1"])) cells.emplace_back("s1", s1);
                if (!report::isCrossCell(r["s2"])) cells.emplace_back("s2", s2);
                table.update(r.recno(), cells);
            }
    };
    OpenReport open = openAt("A1");
    // Asks the carry-up to set the marks; openAt leaves it at its default.
    open.l_corr_for_x = true;
    do_sum_org_all(treeAt("A1"), open, hook);
    // In A, s1 of row 10 is the sum 5 and s2 is crossed. In R it is the other way round, with s2
    // at 6: A's cross didn't travel up with its row.
    EXPECT_EQ(snapshot("A"), (Snapshot{{10, {"5.00", "-1.00", true}}, {20, {"5.00", "6.00", true}}}));
    EXPECT_EQ(snapshot("R"), (Snapshot{{10, {"-1.00", "6.00", true}}, {20, {"5.00", "6.00", true}}}));

    // Without a catalogue of its own, an ancestor stops the carry before anything is written.
    std::filesystem::remove(shell::systemDatabaseOf(folders.at("A")));
    // Something new to carry, so that a write made before the stop would show as a changed row 20.
    row("A1", 20, 2110, "1", "0");
    EXPECT_THROW(do_sum_org_all(treeAt("A1"), open, hook), ConsolidationError);
    EXPECT_EQ(snapshot("A"), (Snapshot{{10, {"5.00", "-1.00", true}}, {20, {"5.00", "6.00", true}}}));
}

// A comes before R on the way up and could be written, so its unchanged report shows that one
// unavailable ancestor holds back the whole carry.
TEST_F(Consolidation, ALockedAncestorStopsTheCarryWithoutWritingAnything) {
    fillA();
    row("R", 1, 2110, "777", "777");
    const Snapshot a = snapshot("A");
    const Snapshot r = snapshot("R");
    {
        db::Container other(reportDb("R"));
        db::Transaction holding(other);
        // Gives the open transaction a pending write. Row 50 has no date, so it isn't in R's
        // snapshot whatever becomes of the transaction.
        db::Table(other, test::smallReport()).insert(db::FieldValues{{"nstr", 50}});
        try {
            carryFrom("A1");
            FAIL() << "the carry went through a locked database";
        } catch (const ConsolidationError& e) {
            // The message has to name R, the organisation that is locked, and not A1, where the
            // carry was started.
            EXPECT_NE(std::string(e.what()).find("«R»"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(snapshot("A"), a);
    EXPECT_EQ(snapshot("R"), r);
}

// A missing database is not the same as an empty report. If it were read as one, A's row 3 would
// quietly lack A2's 300.
TEST_F(Consolidation, AMissingSubordinateDatabaseStopsAddingWithItsName) {
    fillA();
    const Snapshot before = snapshot("A");
    std::filesystem::remove(reportDb("A2"));
    try {
        sumAt("A", 0);
        FAIL() << "adding went on without A2";
    } catch (const ConsolidationError& e) {
        EXPECT_NE(std::string(e.what()).find("«A2»"), std::string::npos) << e.what();
    }
    EXPECT_EQ(snapshot("A"), before);
}

// A3 works in A's folder: its report is A's own. Adding at A counts it once and adds A1 and A2, whichever
// place it has; the carry-up, which rebuilds A from its children, refuses it by name.
TEST_F(Consolidation, ASubordinateInItsParentsFolderIsCountedOnceByAddingAndStopsTheCarryUp) {
    fillA();
    bookRow("A1", 2110, 1, "КЕКВ 2110");
    // Added after the rows were filled; A3 brings no rows, because its report is the one A already
    // has.
    addSharingOrg("A3", "A");
    const Snapshot own = snapshot("A");
    const Snapshot added = {
        {1, {"11.10", "5.00", true}}, {2, {"22.25", "-1.00", true}}, {3, {"303.00", "1.11", true}}};
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        if (reversed) reverseChildren("A");
        EXPECT_TRUE(sumAt("A", 0).changed);
        EXPECT_EQ(snapshot("A"), added);
        // Taking out has to skip A3 as adding did, or A's own amounts would be subtracted from
        // themselves.
        sumAt("A", 1);
        EXPECT_EQ(snapshot("A"), own);
    }
    const Snapshot r = snapshot("R");
    // Runs an operation that has to throw naming A3, then checks both ancestors. ADD_FAILURE,
    // unlike FAIL, goes on to the snapshots, so a run that wrongly succeeds also shows what it
    // wrote.
    const auto stops = [&](const std::function<void()>& run, const char* what) {
        try {
            run();
            ADD_FAILURE() << what << " went through";
        } catch (const ConsolidationError& e) {
            EXPECT_NE(std::string(e.what()).find("«A3»"), std::string::npos) << what << ": " << e.what();
        }
        EXPECT_EQ(snapshot("A"), own) << what;
        EXPECT_EQ(snapshot("R"), r) << what;
    };
    stops([&] { carryFrom("A1"); }, "carrying from A1");
    // Started from the sharing organisation itself, the carry would rebuild the very report it
    // reads from, so it's refused as well.
    stops([&] { carryFrom("A3"); }, "carrying from A3");
}

// The carry-up from A itself: A's own figures beside A1's, A2's and those of A31, whose parent A3 works in
// A's folder (counted once, as A's child); every level starts from the hook's rows 1-3; A1's row 4 has
// none and is listed; A2's total row 9 is not carried. Whichever child is read first, however often.
TEST_F(Consolidation, CarryingUpFromTheCurrentOrganisationRebuildsItFirstAndCountsAFolderSharersChildOnce) {
    fillA();
    addSharingOrg("A3", "A");
    // A31 hangs under A3 but has its own folder, so its 0.33 must come in even though A3's report
    // is not read as a separate child.
    addOrg("A31", "A3", "a31");
    row("A31", 1, 2110, "0.33", "0");
    row("A1", 4, 2800, "50", "0");
    row("A2", 9, 0, "1000", "1000");
    std::set<std::string> started;
    // Gives the three starting rows once for each target report and nothing on further calls for
    // the same one; `started` remembers the reports by schema(). The rows carry zeros and is_sum,
    // so they add no figures of their own.
    const auto starting = [&](const db::Table& target, const db::Record&) {
        std::vector<db::Record> rows;
        if (!started.insert(target.schema()).second) return rows;
        for (const auto [nstr, kekv] : {std::pair{1, 2110}, {2, 2111}, {3, 2112}}) {
            db::Record& made = rows.emplace_back(target.blank());
            for (const auto& [field, value] : db::FieldValues{{"datvz", kDate},
                                                              {"kpk", kKpk},
                                                              {"p_adi_tp", 1},
                                                              {"nstr", nstr},
                                                              {"kekv", kekv},
                                                              {"s1", db::Decimal(0)},
                                                              {"s2", db::Decimal(0)},
                                                              {"is_sum", true}})
                made[field] = value;
        }
        return rows;
    };
    // 1: 1.00 + 10.10 + 0.33, 0 + 5; 2: 2.00 + 20.20 + 0.05, A's own cross stays; 3: 3.00 + 300, 1.11.
    const Snapshot expectedA = {
        {1, {"11.43", "5.00", true}}, {2, {"22.25", "-1.00", true}}, {3, {"303.00", "1.11", true}}};
    // A's crossed cell adds nothing into R's.
    const Snapshot expectedR = {
        {1, {"11.43", "5.00", true}}, {2, {"22.25", "0.00", true}}, {3, {"303.00", "1.11", true}}};
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        if (reversed) reverseChildren("A");
        for (int pass = 0; pass < 2; ++pass) {
            // Forgets the reports seen in the last pass; otherwise the hook would return no rows
            // the second time.
            started.clear();
            OpenReport open =
                openAt("A", RowMode::SetByForm, report::CarryUp{.key = {"nstr"}, .leftOut = {9}});
            open.startingRowsFor = starting;
            const ConsolidationResult result = do_sum_org_all(treeAt("A"), open, hook, CarryFrom::CurrentOrg);
            // A and R: with CarryFrom::CurrentOrg the starting organisation counts as a level.
            EXPECT_EQ(result.levels, 2);
            // Compared whole, so it also shows that A2's row 9 is left out without being reported,
            // while A1's row 4 is reported once and not again at R.
            EXPECT_EQ(
                result.message(),
                "Рядки підзвітних організацій, яких немає у звіті (не додано):\nA1: рядок 4, КЕКВ 2800");
            EXPECT_EQ(snapshot("A"), expectedA) << "pass " << pass;
            EXPECT_EQ(snapshot("R"), expectedR) << "pass " << pass;
        }
    }
}

// A3's folder setting names A1's folder: their one report would count twice (A's own 7, the shared 100 and
// A2's 30 gave 237.00 by adding). Adding, taking out and the carry-up stop naming both, nothing written.
TEST_F(Consolidation, TwoSubordinatesInOneFolderStopAddingAndTheCarryUpNamingBoth) {
    for (const char* org : {"A1", "A2"}) bookRow(org, 2111, 1, "Оплата праці");
    row("A", 1, 2111, "7", "0");
    row("A1", 1, 2111, "100", "0");
    row("A2", 1, 2111, "30", "0");
    db::Table org(*system, schema::org());
    // A3 is entered by hand as an organisation and as a child of A, since its folder has to come
    // from a setting and not from a helper. Its key is kept in `keys` so that setting() can find
    // it.
    keys["A3"] =
        std::string(org.get(org.insert(db::FieldValues{{"napos", "A3"}}))->operator[]("pkey").text());
    db::Table(*system, schema::hierarchy())
        .insert(db::FieldValues{{"p_parent", keys.at("A")}, {"p_child", keys.at("A3")}});
    // The folder of A1. From here on two children of A lead to the same report.
    setting("A3", "U_ORG_DIR", "a1");
    const Snapshot a = snapshot("A"), r = snapshot("R");
    // The carry starts from A2, which is not one of the two, so the check has to cover all
    // children of the ancestor being rebuilt.
    const std::pair<const char*, std::function<void()>> runs[] = {
        {"adding", [&] { sumAt("A", 0); }},
        {"taking out", [&] { sumAt("A", 1); }},
        {"carrying up from A2", [&] { carryFrom("A2"); }},
    };
    for (const auto& [what, run] : runs) {
        try {
            run();
            ADD_FAILURE() << what << " went through";
        } catch (const ConsolidationError& e) {
            EXPECT_NE(std::string(e.what()).find("«A1» і «A3»"), std::string::npos)
                << what << ": " << e.what();
        }
        EXPECT_EQ(snapshot("A"), a) << what;
        EXPECT_EQ(snapshot("R"), r) << what;
    }
}

// A subordinate's report on an older numbering: its row 2 is KEKV 2200 where the report's row 2 is 2111.
// Adding and carrying up leave that row out and list it with both codes; the rows that agree are added.
TEST(ConsolidationKekv, ARowOfAnotherKekvIsListedNotAdded) {
    struct Case {
        const char* what;
        bool a2First;
        std::function<ConsolidationResult(Tree&)> run;
    };
    // Adding is run in both orders of children, as A1's refused row may be met before or after
    // A2's good one.
    const Case cases[] = {
        {"adding, A1 listed first", false, [](Tree& t) { return t.sumAt("A", 0); }},
        {"adding, A2 listed first", true, [](Tree& t) { return t.sumAt("A", 0); }},
        {"carrying up", false, [](Tree& t) { return t.carryFrom("A1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree t;
        if (c.a2First) t.reverseChildren("A");
        for (auto [kekv, nstr] : {std::pair{2110, 1}, {2111, 2}}) t.bookRow("A1", kekv, nstr, "");
        t.row("A", 1, 2110, "1", "0");
        t.row("A", 2, 2111, "2", "0");
        t.row("A1", 1, 2110, "10", "0");
        // The number agrees with the report's row 2 but the code doesn't. Matching by number alone
        // would give 2 + 20 + 0.50 = 22.50.
        t.row("A1", 2, 2200, "20", "0");
        t.row("A2", 2, 2111, "0.50", "0");
        const ConsolidationResult result = c.run(t);
        // A's own 1 + 10 and 2 + 0.50, adding and carrying up alike.
        EXPECT_EQ(std::get<0>(t.snapshot("A").at(1)), "11.00");
        EXPECT_EQ(std::get<0>(t.snapshot("A").at(2)), "2.50");
        // Such a row has a list of its own: `unmatched` is for rows without a counterpart, and
        // this one has a counterpart with another code.
        ASSERT_EQ(result.otherKekv.size(), 1u);
        EXPECT_TRUE(result.unmatched.empty());
        EXPECT_NE(result.message().find("A1: рядок 2, КЕКВ 2200, у звіті КЕКВ 2111"), std::string::npos)
            << result.message();
    }
}

// 9 999 999 999 999.99 twice is 19 999 999 999 999.98, 17 characters for the N(16,2) cell: the adding,
// the taking back and the carry-up stop at the organisation whose row makes the sum, naming it, the row
// and the field, and write nothing; which organisation that is follows the order the tree lists them in.
TEST(ConsolidationWidths, ASumWiderThanItsFieldStopsNamingTheOrganisationRowAndFieldAndWritesNothing) {
    // 13 digits, the point and 2 decimals: 16 characters, the most the cell takes. It's stored
    // without trouble and only a sum can exceed it.
    constexpr const char* kWidest = "9999999999999.99";
    struct Case {
        const char* what;
        bool a2First;
        RowMode m;
        std::int64_t nstr;
        const char* own;     // A's row
        const char* second;  // A2's row beside A1's kWidest; nullptr: none
        std::function<void(Tree&)> run;
        const char* named;
    };
    // The inner lambda copies `m`, because it is called after this one has returned.
    const auto add = [](RowMode m) { return [m](Tree& t) { t.sumAt("A", 0, m); }; };
    // Subordinates are read from the last listed to the first. With A1 listed first, A2's amount
    // fills the cell and A1's breaks it, so A1 is named; reversed, it is A2. In the case by code
    // A1 alone is enough: 0.01 + 9999999999999.99 = 10000000000000.00.
    const Case cases[] = {
        {"adding, A1 listed first", false, RowMode::NumberedKekv, 1, "0", kWidest, add(RowMode::NumberedKekv),
         "«A1»"},
        {"adding, A2 listed first", true, RowMode::NumberedKekv, 1, "0", kWidest, add(RowMode::NumberedKekv),
         "«A2»"},
        {"adding by code", false, RowMode::KekvPerKpk, 0, "0.01", nullptr, add(RowMode::KekvPerKpk), "«A1»"},
        // -999 999 999 999.99 less 9 999 999 999 999.99 needs a sign and 14 digits.
        {"taking back", false, RowMode::NumberedKekv, 1, "-999999999999.99", nullptr,
         [](Tree& t) { t.sumAt("A", 1); }, "«A1»"},
        {"carrying up", false, RowMode::NumberedKekv, 1, "5", kWidest, [](Tree& t) { t.carryFrom("A1"); },
         "«A1»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree t;
        if (c.a2First) t.reverseChildren("A");
        t.bookRow("A1", 2110, 1, "КЕКВ 2110");
        t.row("A", c.nstr, 2110, c.own, "0");
        t.row("A1", c.nstr, 2110, kWidest, "0");
        if (c.second) t.row("A2", c.nstr, 2110, c.second, "0");
        // Lines are used because the case by code has rows numbered 0 and because names and flags
        // must stay unchanged too.
        const Lines before = t.lines("A");
        try {
            c.run(t);
            ADD_FAILURE() << "the sum was stored";
        } catch (const ConsolidationError& e) {
            const std::string message = e.what();
            // Each part is looked for separately, so the order of the words in the message is
            // free.
            for (const std::string part : {std::string(c.named), fmt::format("рядка {}", c.nstr),
                                           std::string("«s1»"), std::string("не вміщується")})
                EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
        }
        EXPECT_EQ(t.lines("A"), before);
    }
}

// The call is made from A's window, but rules and marks both belong to its parent R. Of the rule's
// rows 2 to 3 only row 2 is there, so one row is marked.
TEST_F(Consolidation, CrossMarksGoIntoTheParentsCopyByTheParentFoldersRules) {
    db::Table vuzInfo(*system, schema::vuz_info());
    // The form's name is stored in capitals with a trailing blank and still has to be found.
    const std::string catalogue(
        vuzInfo.get(vuzInfo.insert(db::FieldValues{{"c_tbl_name", "FORM7 "}}))->operator[]("pkey").text());
    db::Table(*system, schema::corr_for_x())
        .insert(db::FieldValues{{"p_vuz_info", catalogue},
                                {"c_col_n", "s2"},
                                {"n_str_beg", 2},
                                {"n_str_end", 3},
                                {"period", -1}});
    for (const char* org : {"R", "A"}) {
        row(org, 1, 2110, "1", "1");
        row(org, 2, 2111, "2", "2");
    }
    const Snapshot ownA = snapshot("A");
    EXPECT_EQ(do_corr_for_x_parent(treeAt("A"), reportOf("A"), condition(), 0, {}), 1);
    const Snapshot markedR = {{1, {"1.00", "1.00", false}}, {2, {"2.00", "-1.00", false}}};
    EXPECT_EQ(snapshot("R"), markedR);
    // A holds a row 2 as well, yet the report passed in stays unmarked.
    EXPECT_EQ(snapshot("A"), ownA);

    // Rows 2 and 3 of R are now both covered by the rule, but row 2 is already crossed, so the
    // result is 1 again.
    row("R", 3, 2112, "3", "3");
    EXPECT_EQ(do_corr_for_x_parent(treeAt("R"), reportOf("R"), condition(), 0, {}), 1);  // the root's own
    // A's folder has no report catalogue of its own.
    EXPECT_THROW(do_corr_for_x_parent(treeAt("A1"), reportOf("A1"), condition(), 0, {}), ConsolidationError);
}

// A row a merge makes for a number no ancestor row holds takes its name from the book of names, whichever
// child is read first.
TEST(CarryUpNames, ARowMadeForANumberTakesTheBooksNameInBothOrders) {
    using namespace db::fields;
    const db::TableDecl namesDecl{.name = "names", .fields = {N("nstr", 6, 0), C("cname", 60)}};
    for (const bool a2First : {false, true}) {
        SCOPED_TRACE(a2First ? "A2 listed first" : "A1 listed first");
        Tree t;
        if (a2First) t.reverseChildren("A");
        // Each child gives row 10 a different name, so the name found in A would reveal which
        // child it was taken from.
        t.row("A1", {.nstr = 10, .s1 = "1", .cname = "a1-10"});
        t.row("A2", {.nstr = 10, .s1 = "2", .cname = "a2-10"});
        db::Container& a1 = t.reportOf("A1").container();
        db::ensureTable(a1, namesDecl);
        db::Table names(a1, namesDecl);
        names.insert(db::FieldValues{{"nstr", 10}, {"cname", "Доходи"}});
        OpenReport open =
            t.openAt("A1", RowMode::Fixed, report::CarryUp{.policy = CarryPolicy::Merge, .key = {"nstr"}});
        // Points to a local table, which has to live until the carry is done.
        open.books.names = &names;
        do_sum_org_all(t.treeAt("A1"), open, t.hook);
        // One row with 1 + 2 = 3.00 and the book's name, the same in both orders.
        EXPECT_EQ(t.lines("A"), (Lines{"10 0 «Доходи» false 3.00 0.00 true"}));
    }
}

// ---- carrying up from A1 by each row mode and policy ----

struct CarryCase {
    // `a` and `r` are the expected lines of A and R after a carry from A1. The test body adds a
    // row of 777 to R, so `r` has to account for it although `fill` doesn't mention it.
    const char* name;
    RowMode m;
    std::optional<report::CarryUp> carry;
    std::function<void(Tree&)> fill;
    Lines a, r;
    std::vector<std::string> unmatched = {};  // "org nstr kekv"
};

// Found by GoogleTest through the argument's type; without it a failing parameter would be printed
// as raw bytes.
void PrintTo(const CarryCase& c, std::ostream* out) { *out << c.name; }

// A list's totals: the row 9999 "Усього" holds the sum of the others.
void listTotal(db::Table& table, const report::ReportCondition& shown) {
    db::Decimal s1;
    report::ReportCondition total = shown;
    // Narrows the copy to row 9999, while `shown` still covers the whole report for the sum below.
    total.add("nstr", 9999);
    // The old total goes first, so that it isn't added into the new one: 5 + 7 would otherwise
    // become 24 on the second pass.
    table.markDeleted(total.toQuery(table.decl()));
    for (const db::Record& r : table.fetch(shown.toQuery(table.decl()))) s1 += r["s1"].decimal();
    db::Record row = table.blank();
    // Copies the condition's own values into the new row, so that it belongs to the report it sums
    // and is found by the same condition next time.
    for (const report::FieldTerm& term : shown.terms()) row[term.field] = term.value;
    row["nstr"] = 9999;
    row["cname"] = "Усього";
    row["s1"] = s1;
    row["is_sum"] = true;
    table.insert(row);
}

void fillList(Tree& t) {
    // Set before the carry opens its window, which is when the hook is taken.
    t.totals = listTotal;
    // The rows of A1, A2 and B share number 10 but are different items, so a list must keep them
    // apart. A1 and B also bring totals of their own, which the carry leaves out: A's total is 5 +
    // 7 = 12, not 17.
    t.row("A1", {.nstr = 10, .s1 = "5", .s2 = "-1", .cname = "Банк 1"});
    t.row("A1", {.nstr = 9999, .s1 = "5", .cname = "Усього"});
    t.row("A2", {.nstr = 10, .s1 = "7", .cname = "Банк 2"});
    t.row("B", {.nstr = 10, .s1 = "1", .cname = "Банк 3"});
    t.row("B", {.nstr = 9999, .s1 = "1", .cname = "Усього"});
}

// The same two children's rows without row numbers: 2110 and 2120 in A1, 2110 and 2210 in A2.
void fillUnnumbered(Tree& t) {
    // The name given here is not expected in A: rows made by a carry are named from the book or
    // stay unnamed.
    t.row("A1", {.kekv = 2110, .s1 = "1", .cname = "своя"});
    t.row("A1", {.kekv = 2120, .s1 = "2"});
    t.row("A2", {.kekv = 2110, .s1 = "10"});
    t.row("A2", {.kekv = 2210, .s1 = "20", .s2 = "-1"});
}

const std::vector<CarryCase>& carryCases() {
    // Built on the first call and kept, so the returned reference stays valid. Expected sums for R
    // include its 777 where a row has the same key, for example 777 + 300 = 1077.00 in the first
    // case.
    static const std::vector<CarryCase> cases = {
        {"ACrossInOneChildAndAnAmountInTheOtherInBothOrders",
         RowMode::NumberedKekv,
         {},
         [](Tree& t) {
             // Each child crosses the cell in which the other has an amount. A cross counts as
             // nothing, so both cells come to 300.00, neither 299.00 nor a cross.
             t.bookRow("A1", 2110, 10, "Зарплата");
             t.row("A1", 10, 2110, "-1", "300");
             t.row("A2", 10, 2110, "300", "-1");
         },
         {"10 2110 «Зарплата» false 300.00 300.00 true"},
         {"10 2110 «Зарплата» false 1077.00 300.00 true"}},
        {"AChildLackingBookRowsAndNamingItsOwn",
         RowMode::NumberedKekv,
         {},
         [](Tree& t) {
             t.bookRow("A1", 2000, 10, "Поточні", true);
             t.bookRow("A1", 2110, 20, "Зарплата");
             t.bookRow("A1", 2120, 30, "Нарахування");
             // A book row with number 0 makes no row in the report.
             t.bookRow("A1", 3000, 0, "Не в звіті");
             // The name and bold flag typed in A1 give way to the book's. R's row 10 of 2110 stays
             // separate in this case, because the book's row 10 has the code 2000.
             t.row("A1", {.nstr = 20, .kekv = 2110, .s1 = "5", .cname = "своя назва", .lbold = true});
             t.row("A2", 30, 2120, "7", "0");
             t.row("B", 10, 2000, "1", "0");
         },
         {"10 2000 «Поточні» true 0.00 0.00 true", "20 2110 «Зарплата» false 5.00 0.00 true",
          "30 2120 «Нарахування» false 7.00 0.00 true"},
         {"10 2000 «Поточні» true 1.00 0.00 true", "10 2110 «своє» false 777.00 0.00 false",
          "20 2110 «Зарплата» false 5.00 0.00 true", "30 2120 «Нарахування» false 7.00 0.00 true"}},
        {"APairToACodeWithNoRow",
         RowMode::NumberedKekv,
         {},
         [](Tree& t) {
             t.bookRow("A1", 2110, 10, "Зарплата");
             t.bookRow("A1", 2120, 20, "Нарахування");
             t.setting("A2", "ZAM_K", "1");
             // The amount moves to 2800, for which there is no row, so it's listed as number 0 and
             // code 2800, and row 10 of A stays at zero.
             t.pair("A2", 2110, 2800);
             t.row("A2", 10, 2110, "4", "0");
             t.row("A1", 20, 2120, "1", "0");
         },
         {"10 2110 «Зарплата» false 0.00 0.00 true", "20 2120 «Нарахування» false 1.00 0.00 true"},
         {"10 2110 «Зарплата» false 777.00 0.00 true", "20 2120 «Нарахування» false 1.00 0.00 true"},
         {"A2 0 2800"}},
        {"RowsWithoutNumbersFromTheEstimate",
         RowMode::KekvPerKpk,
         {},
         [](Tree& t) {
             // 2110 is in the estimate twice and must still make a single row.
             for (const std::int64_t kekv : {2110, 2120, 2210, 2110}) t.estimateRow("A1", kekv);
             fillUnnumbered(t);
         },
         {"0 2110 «» false 11.00 0.00 true", "0 2120 «» false 2.00 0.00 true",
          "0 2210 «» false 20.00 0.00 true"},
         {"0 2110 «» false 788.00 0.00 true", "0 2120 «» false 2.00 0.00 true",
          "0 2210 «» false 20.00 0.00 true"}},
        {"RowsWithoutNumbersByKpkAndCode",
         RowMode::KekvOneKpk,
         {},
         [](Tree& t) {
             // Only 2110 is in the book. The codes 2120 and 2210 get their rows from the
             // children's data and so have no name.
             t.bookRow("A1", 2110, 0, "Зарплата");
             fillUnnumbered(t);
         },
         {"0 2110 «Зарплата» false 11.00 0.00 true", "0 2120 «» false 2.00 0.00 true",
          "0 2210 «» false 20.00 0.00 true"},
         {"0 2110 «Зарплата» false 788.00 0.00 true", "0 2120 «» false 2.00 0.00 true",
          "0 2210 «» false 20.00 0.00 true"}},
        {"FixedRowsOfASeedList",
         RowMode::Fixed,
         report::CarryUp{.policy = CarryPolicy::Merge,
                         .key = {"nstr"},
                         .seed = {{{"nstr", 1}, {"cname", "Перший"}}, {{"nstr", 2}, {"cname", "Другий"}}}},
         [](Tree& t) {
             t.row("A1", {.nstr = 1, .s1 = "3", .cname = "інша назва"});
             // Number 5 is not in the seed list. With fixed rows no row is made for it; it's
             // reported as unmatched.
             t.row("A2", {.nstr = 5, .s1 = "4"});
         },
         {"1 0 «Перший» false 3.00 0.00 true", "2 0 «Другий» false 0.00 0.00 true"},
         {"1 0 «Перший» false 3.00 0.00 true", "10 2110 «своє» false 777.00 0.00 false",
          "2 0 «Другий» false 0.00 0.00 true"},
         {"A2 5 0"}},
        {"AListAppendsTheChildrensRows",
         RowMode::SetByForm,
         report::CarryUp{.policy = CarryPolicy::Append, .leftOut = {9999}},
         fillList,
         {"10 0 «Банк 1» false 5.00 -1.00 true", "10 0 «Банк 2» false 7.00 0.00 true",
          "9999 0 «Усього» false 12.00 0.00 true"},
         {"10 0 «Банк 1» false 5.00 -1.00 true", "10 0 «Банк 2» false 7.00 0.00 true",
          "10 0 «Банк 3» false 1.00 0.00 true", "9999 0 «Усього» false 13.00 0.00 true"}},
        {"ACopyNumbersTheChildrensRowsOn",
         RowMode::SetByForm,
         report::CarryUp{.policy = CarryPolicy::Copy, .leftOut = {9999}},
         fillList,
         {"1 0 «Банк 2» false 7.00 0.00 true", "2 0 «Банк 1» false 5.00 -1.00 true",
          "9999 0 «Усього» false 12.00 0.00 true"},
         {"1 0 «Банк 3» false 1.00 0.00 true", "2 0 «Банк 2» false 7.00 0.00 true",
          "3 0 «Банк 1» false 5.00 -1.00 true", "9999 0 «Усього» false 13.00 0.00 true"}},
    };
    return cases;
}

// Has the same name as report::CarryUp, so the options type has to be written with its namespace
// from here on.
class CarryUp : public ::testing::TestWithParam<CarryCase>, protected Tree {};

// The list of fillList under A listing A1 or A2 first, with A's own row 20.
void fillListWithOwnRow(Tree& t, bool a2First) {
    if (a2First) t.reverseChildren("A");
    fillList(t);
    t.row("A", {.nstr = 20, .s1 = "3", .cname = "Своя A"});
}

// A list recording each carried row's organisation: A's and R's own rows stay through adding, taking
// out, carrying up and adding again, whichever child the hierarchy lists first.
TEST(ListWithOrigins, OwnRowsStayThroughAddSubtractCarryAndAddAgainInBothOrders) {
    // Not flagged as summed; taking out has to bring back exactly this.
    const Lines ownA = {"20 0 «Своя A» false 3.00 0.00 false"};
    // Adding flags A's own row as well but makes no row 9999, although a totals hook is set; the
    // total first appears after the carry.
    const Lines addedA = {"10 0 «Банк 1» false 5.00 -1.00 true", "10 0 «Банк 2» false 7.00 0.00 true",
                          "20 0 «Своя A» false 3.00 0.00 true"};
    // 5 + 7 + 3 in A's total, 5 + 7 + 3 + 1 + 100 in R's.
    const Lines carriedA = {"10 0 «Банк 1» false 5.00 -1.00 true", "10 0 «Банк 2» false 7.00 0.00 true",
                            "20 0 «Своя A» false 3.00 0.00 true", "9999 0 «Усього» false 15.00 0.00 true"};
    const Lines carriedR = {"10 0 «Банк 1» false 5.00 -1.00 true",  "10 0 «Банк 2» false 7.00 0.00 true",
                            "10 0 «Банк 3» false 1.00 0.00 true",   "20 0 «Своя A» false 3.00 0.00 true",
                            "30 0 «Своя R» false 100.00 0.00 true", "9999 0 «Усього» false 116.00 0.00 true"};
    // fromOrg names the column in which each carried row keeps its organisation, which is what
    // lets taking out remove the children's rows and spare the others.
    const report::CarryUp carry{.policy = CarryPolicy::Append, .leftOut = {9999}, .fromOrg = "uorg"};
    for (const bool a2First : {false, true}) {
        SCOPED_TRACE(a2First ? "A2 listed first" : "A1 listed first");
        Tree t;
        fillListWithOwnRow(t, a2First);
        t.row("R", {.nstr = 30, .s1 = "100", .cname = "Своя R"});
        t.sumAt("A", 0, RowMode::SetByForm, carry);
        EXPECT_EQ(t.lines("A"), addedA);
        t.sumAt("A", 1, RowMode::SetByForm, carry);
        EXPECT_EQ(t.lines("A"), ownA);
        t.sumAt("A", 0, RowMode::SetByForm, carry);
        EXPECT_EQ(t.lines("A"), addedA);

        // A already holds the added rows. They have to be replaced, not appended a second time,
        // for the total to be 15.00.
        t.carryFrom("A1", RowMode::SetByForm, carry);
        EXPECT_EQ(t.lines("A"), carriedA);
        EXPECT_EQ(t.lines("R"), carriedR);
        EXPECT_TRUE(is_uorg_sum(t.reportOf("A"), test::OrgTreeFixture::condition()));
        // Row 9999 stays with its 15.00 and only loses the flag: taking out removes the carried
        // rows and works out no total.
        t.sumAt("A", 1, RowMode::SetByForm, carry);
        EXPECT_EQ(t.lines("A"),
                  (Lines{"20 0 «Своя A» false 3.00 0.00 false", "9999 0 «Усього» false 15.00 0.00 false"}));
        t.sumAt("A", 0, RowMode::SetByForm, carry);
        EXPECT_EQ(t.lines("A"), carriedA);
        // In R, A's row 20 goes with the rest because there it came from a child; only R's own row
        // 30 and the total remain.
        t.sumAt("R", 1, RowMode::SetByForm, carry);
        EXPECT_EQ(t.lines("R"), (Lines{"30 0 «Своя R» false 100.00 0.00 false",
                                       "9999 0 «Усього» false 116.00 0.00 false"}));
    }
}

// A copy numbers the added rows on from the report's own, in the order the subordinates are read.
TEST(ListWithOrigins, ACopyNumbersTheAddedRowsAfterTheOwnInBothOrders) {
    // A's own row is number 20, so the children's two become 21 and 22 and the original number 10
    // is dropped.
    const report::CarryUp carry{.policy = CarryPolicy::Copy, .leftOut = {9999}, .fromOrg = "uorg"};
    for (const bool a2First : {false, true}) {
        SCOPED_TRACE(a2First ? "A2 listed first" : "A1 listed first");
        Tree t;
        fillListWithOwnRow(t, a2First);
        // The subordinates are read from the last listed to the first.
        const Lines added = {
            a2First ? "21 0 «Банк 1» false 5.00 -1.00 true" : "21 0 «Банк 2» false 7.00 0.00 true",
            a2First ? "22 0 «Банк 2» false 7.00 0.00 true" : "22 0 «Банк 1» false 5.00 -1.00 true",
            "20 0 «Своя A» false 3.00 0.00 true"};
        Lines sorted = added;
        std::sort(sorted.begin(), sorted.end());
        // The last adding must number from 21 again. Had the rows of the first one stayed, the new
        // ones would start at 23.
        for (int op : {0, 1, 0}) t.sumAt("A", op, RowMode::SetByForm, carry);
        EXPECT_EQ(t.lines("A"), sorted);
    }
}

// R's own row 10 (KEKV 2110) goes into R's row of its key; with no such row it stays a row of its own.
TEST_P(CarryUp, RebuildsTheAncestorsAndTwiceEqualsOnce) {
    const CarryCase& c = GetParam();
    // Rows have to be matched by the key of the case's mode, for instance by code where there are
    // no numbers, so the hook is rebuilt with the key the carry itself will use.
    hook = SameRowSum({"s1", "s2"}, carryUpOf(c.m, c.carry).key);
    c.fill(*this);
    // In the two list cases, which name no fromOrg, this row is not kept: R's total there is 5 + 7
    // + 1 = 13.00, without the 777. In the copied list the numbers run from 1 in reading order,
    // B's row first and A's after it.
    row("R", {.nstr = 10, .kekv = 2110, .s1 = "777", .cname = "своє"});
    for (int pass = 0; pass < 2; ++pass) {
        const ConsolidationResult result = carryFrom("A1", c.m, c.carry);
        EXPECT_EQ(lines("A"), c.a) << "pass " << pass;
        EXPECT_EQ(lines("R"), c.r) << "pass " << pass;
        std::vector<std::string> unmatched;
        for (const UnmatchedRow& u : result.unmatched)
            unmatched.push_back(fmt::format("{} {} {}", u.org, u.nstr, u.kekv));
        // The second pass must report the same rows again, once each, even though the ancestors
        // were already rebuilt.
        EXPECT_EQ(unmatched, c.unmatched) << "pass " << pass;
    }
}

// The case name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(ByRowMode, CarryUp, ::testing::ValuesIn(carryCases()),
                         [](const ::testing::TestParamInfo<CarryCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pelt::framework::consolidation
