/*
 * Adds the koshto rows of subordinate organisations into A's estimate, subtracts them again, and
 * checks which organisations feed the allocation plans. The fixture keeps one open container and
 * table per organisation; a test writes rows through it, runs the operation with op 0 to add or 1
 * to subtract, and compares A's cells with a snapshot taken before. The is_sum mark is part of
 * that snapshot, so a subtraction has to restore it along with the amounts. A test that spoils a
 * database already opened by the fixture must first drop the fixture's handle on it.
 */
#include "reports/estimate/estimate_consolidation.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/consolidation/consolidation_error.h"
#include "framework/consolidation/tree_fixture.h"
#include "reports/estimate/estimate_print_jobs.h"

namespace pelt::reports::estimate {
namespace {

using framework::consolidation::ConsolidationError;

// Rows written by EstimateTree::row carry this type and report, so a test can put a row outside
// the estimate only through its year. The type is text here, while the table field takes the
// number 1.
const EstimateChoice kChoice{.type = "1", .report = "F2", .year = 2026};

// The defaults describe an approved row of 2026 with zero amounts, so a test names just what makes
// its row different. Amounts are text because row() parses them into exact decimals. A change row
// sets zminflag to 1 together with its number in cnum and its date in dataiz.
struct Row {
    std::int64_t kpk = 110170;
    std::int64_t kekv = 2111;
    std::int64_t num = 0;
    const char* summe = "0";
    const char* summe1 = "0";
    const char* summel = "0";
    int year = 2026;
    int zminflag = 0;
    const char* cnum = "";
    const char* dataiz = "";
};

// Sits on an organisation tree where A has the subordinates A1 and A2, and R stands above A.
struct EstimateTree : test::OrgTreeFixture {
    // Opens an organisation's database on first use and hands back the same table afterwards, so
    // rows written in several calls go through one connection. The reference is valid until the
    // organisation's entry leaves open_.
    db::Table& koshtoOf(const std::string& org) {
        auto& slot = open_[org];
        if (!slot.first) {
            slot.first = std::make_unique<db::Container>(reportDb(org));
            slot.second = std::make_unique<db::Table>(*slot.first, *schema::reportSchema().find("koshto"));
        }
        return *slot.second;
    }
    // Returns the new row's recno, which the tests use to find the row in cellsOfA(). The amounts
    // must parse as decimals, since the parse results are dereferenced unchecked.
    std::int64_t row(const std::string& org, const Row& r) {
        return koshtoOf(org).insert(db::FieldValues{{"myear", r.year},
                                                    {"uid_adi_tp", 1},
                                                    {"vuz_", kChoice.report},
                                                    {"kpk", r.kpk},
                                                    {"kekv", r.kekv},
                                                    {"num", r.num},
                                                    {"summe", *db::Decimal::parse(r.summe)},
                                                    {"summe1", *db::Decimal::parse(r.summe1)},
                                                    {"summel", *db::Decimal::parse(r.summel)},
                                                    {"zminflag", r.zminflag},
                                                    {"cnum", std::string(r.cnum)},
                                                    {"dataiz", db::DateText{r.dataiz}}});
    }
    // recno -> "summe summe1 summel is_sum" of A's rows.
    std::map<std::int64_t, std::string> cellsOfA() {
        // Keyed by recno, so comparing two snapshots does not depend on the order in which the
        // rows are fetched. A row with is_sum set ends in " sum": 121.00, -1.00 and 12.50 give
        // "121.00 -1.00 12.50 sum".
        std::map<std::int64_t, std::string> cells;
        for (const db::Record& r : koshtoOf("A").fetch(db::Query{}))
            cells[r.recno()] = r["summe"].decimal().toString() + " " + r["summe1"].decimal().toString() +
                               " " + r["summel"].decimal().toString() + (r["is_sum"].logical() ? " sum" : "");
        return cells;
    }
    // A new editor is built for each call, so a repeated addition can learn that it was already
    // done only from the stored rows, not from an editor left over from the first call.
    framework::consolidation::ConsolidationResult sum(int op) {
        EstimateEditor editor(koshtoOf("A"), kChoice);
        return sumSubordinates(treeAt("A"), editor, op);
    }

    // The table stands second in the pair because pair members are destroyed in reverse order: the
    // table goes before the container it was built on. Tests clear or erase entries here to close
    // the connections.
    std::map<std::string, std::pair<std::unique_ptr<db::Container>, std::unique_ptr<db::Table>>> open_;
};

// A's four rows differ in kekv, num or year, one part of the pairing key at a time, so a key that
// ignored one of these parts would send an amount to the wrong row.
TEST(EstimateConsolidation, PairsByYearKpkKekvAndNumberKeepsCrossesAndSubtractsBack) {
    EstimateTree t;
    const std::int64_t wages = t.row("A", {.summe = "100.00", .summe1 = "-1.00", .summel = "10.00"});
    const std::int64_t other = t.row("A", {.kekv = 2120, .summe = "5.00"});
    const std::int64_t numbered = t.row("A", {.num = 1, .summe = "7.00"});
    const std::int64_t lastYear = t.row("A", {.summe = "1.00", .year = 2025});
    t.row("A1", {.summe = "20.00", .summe1 = "3.00", .summel = "-1.00"});
    t.row("A1", {.summe = "1000.00"});             // the same key again: listed, not added
    t.row("A1", {.kekv = 2130, .summe = "9.00"});  // no row of the estimate: listed
    t.row("A1", {.summe = "500.00", .year = 2025});
    t.row("A2", {.summe = "1.00", .summel = "2.50"});
    t.row("A2", {.kekv = 2120, .summe = "2.00"});
    const auto before = t.cellsOfA();

    const auto added = t.sum(0);
    // Wages get 100 + 20 + 1 = 121. Their summe1 of -1.00 is a cross and stays although A1 brings
    // 3.00, and in summel A1's own -1.00 counts for nothing: 10 + 2.50 = 12.50. The row with
    // number 1 finds no partner, keeps 7.00 and is still marked as summed. The 2025 row is outside
    // the choice, so it gets neither A1's 500.00 nor the mark.
    EXPECT_EQ(t.cellsOfA(), (std::map<std::int64_t, std::string>{{wages, "121.00 -1.00 12.50 sum"},
                                                                 {other, "7.00 0.00 0.00 sum"},
                                                                 {numbered, "7.00 0.00 0.00 sum"},
                                                                 {lastYear, "1.00 0.00 0.00"}}));
    const std::string listed = added.message();
    EXPECT_NE(listed.find("A1: рядок 0, КЕКВ 2111"), std::string::npos) << listed;
    EXPECT_NE(listed.find("A1: рядок 0, КЕКВ 2130"), std::string::npos) << listed;
    // The two are A1's repeated 2111 row and its 2130 row. A1's row of 2025 is not reported,
    // because it does not belong to the chosen estimate at all.
    EXPECT_EQ(added.unmatched.size(), 2u);

    // Adding into an estimate that holds its subordinates already changes nothing.
    const auto summed = t.cellsOfA();
    // Without this rule a second run would count the subordinates twice, taking wages from 121.00
    // to 142.00.
    EXPECT_FALSE(t.sum(0).changed);
    EXPECT_EQ(t.cellsOfA(), summed);

    // The snapshot taken before the addition has no " sum" endings, so equality shows that the
    // marks are gone too. With the marks gone, a second subtraction finds nothing to take back and
    // leaves the amounts alone.
    EXPECT_TRUE(t.sum(1).changed);
    EXPECT_EQ(t.cellsOfA(), before);
    EXPECT_FALSE(t.sum(1).changed);
}

// All three rows share kpk, kekv and num; what separates them is zminflag, cnum and dataiz.
// Pairing by code alone would depend on which row is met first, hence the four combinations of
// stored order.
TEST(EstimateConsolidation, ApprovedAndChangeRowsOfOneCodePairWithTheirOwnInEitherStoredOrder) {
    // The amounts are chosen so that each of the nine possible pairings gives a different sum.
    // Were A's approved 100 paired with the subordinate's March 5, for instance, the cell would
    // show 105.00 and not 120.00.
    const Row approved{.summe = "100.00"};
    const Row march{.summe = "10.00", .zminflag = 1, .cnum = "1", .dataiz = "2026-03-01"};
    const Row june{.summe = "4.00", .zminflag = 1, .cnum = "2", .dataiz = "2026-06-01"};
    const Row subApproved{.summe = "20.00"};
    const Row subMarch{.summe = "5.00", .zminflag = 1, .cnum = "1", .dataiz = "2026-03-01"};
    const Row subJune{.summe = "1.00", .zminflag = 1, .cnum = "2", .dataiz = "2026-06-01"};
    const std::vector<Row> approvedFirst = {approved, march, june}, changesFirst = {june, march, approved};
    const std::vector<Row> subApprovedFirst = {subApproved, subMarch, subJune},
                           subChangesFirst = {subJune, subMarch, subApproved};
    // The editor's and the subordinate's rows each stored approved first or changes first.
    for (const bool ownChangesFirst : {false, true}) {
        for (const bool subChangesFirstToo : {false, true}) {
            SCOPED_TRACE(
                std::string(ownChangesFirst ? "own changes first" : "own approved first") +
                (subChangesFirstToo ? ", subordinate's changes first" : ", subordinate's approved first"));
            EstimateTree t;
            // Holds the recno of own[i] at index i, which lets the expected cells follow the rows
            // whatever order they were stored in.
            std::vector<std::int64_t> rows;
            const std::vector<Row>& own = ownChangesFirst ? changesFirst : approvedFirst;
            for (const Row& r : own) rows.push_back(t.row("A", r));
            for (const Row& r : subChangesFirstToo ? subChangesFirst : subApprovedFirst) t.row("A1", r);
            const auto before = t.cellsOfA();
            t.sum(0);
            // approved 100 + 20, March 10 + 5, June 4 + 1, each whatever the stored order
            std::map<std::int64_t, std::string> expected;
            for (std::size_t i = 0; i < own.size(); ++i) {
                // cnum is a plain character pointer, so one side is made a std::string to compare
                // the text and not the addresses.
                const std::string summe = own[i].zminflag == 0              ? "120.00"
                                          : own[i].cnum == std::string("1") ? "15.00"
                                                                            : "5.00";
                expected[rows[i]] = summe + " 0.00 0.00 sum";
            }
            EXPECT_EQ(t.cellsOfA(), expected);
            t.sum(1);
            EXPECT_EQ(t.cellsOfA(), before);
        }
    }
}

// R's 1000 and A's own 100 are there to be left out: a plan made from A takes neither the
// organisation above it nor A itself.
TEST(AllocationPlans, GeneralAndChangesPlansFromAMiddleOrganisationReadItsSubordinates) {
    EstimateTree t;
    t.row("R", {.kekv = 2210, .summe1 = "1000.00"});
    t.row("A", {.kekv = 2210, .summe1 = "100.00"});
    t.row("A1", {.kekv = 2210, .summe1 = "10.00"});
    t.row("A2", {.kekv = 2210, .summe1 = "7.00"});
    t.row("A2", {.kekv = 2210, .summe1 = "3.00", .zminflag = 1, .cnum = "1", .dataiz = "2026-02-01"});
    // A3 works in A's folder: its plan is A's own, not a subordinate's.
    t.addSharingOrg("A3", "A");
    // Closes the fixture's connections before the plan code opens the same databases for itself.
    t.open_.clear();
    t.makeCurrent("A");
    std::vector<std::string> skipped;
    const std::vector<PlanSource> sources = subordinatePlanSources(*t.system, false, skipped);
    EXPECT_TRUE(skipped.empty());
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].orgName, "A1");
    EXPECT_EQ(sources[1].orgName, "A2");
    // With A3 listed first the same two are read, in the tree's new order.
    t.reverseChildren("A");
    std::vector<std::string> reversed;
    // The same skipped list is passed again, so the check after the loop covers both readings.
    for (const PlanSource& source : subordinatePlanSources(*t.system, false, skipped))
        reversed.push_back(source.orgName);
    EXPECT_EQ(reversed, (std::vector<std::string>{"A2", "A1"}));
    EXPECT_TRUE(skipped.empty());
    const std::map<std::int64_t, std::string> names = {{2210, "Предмети"}};
    struct Case {
        bool changesOnly;  // kind 6; kind 5 takes every row
        std::map<std::string, std::string> januaryByOrg;
    };
    // A2 has an approved 7 and a change of 3: with every row taken it shows 10, with changes only
    // it shows 3. A1 has no change row and is then absent from the result, not present with zero.
    for (const Case& c : {Case{false, {{"A1", "10"}, {"A2", "10"}}}, Case{true, {{"A2", "3"}}}}) {
        std::map<std::string, db::Decimal> january;
        // An organisation can bring several lines, so January, which is s[0] and comes from
        // summe1, is summed by name before comparing.
        for (const PlanLine& line : planLines(
                 sources,
                 {.type = 1, .kpk = 110170, .year = 2026, .changeDate = {}, .changesOnly = c.changesOnly},
                 names))
            january[line.orgName] = january[line.orgName] + line.s[0];
        std::map<std::string, std::string> shown;
        for (const auto& [org, sum] : january) shown[org] = sum.toString(0);
        EXPECT_EQ(shown, c.januaryByOrg) << "changes only " << c.changesOnly;
    }
}

// The fault sits in A2 while A1 is readable, so an addition that wrote as it went could leave A at
// 120.00 before reaching A2. The unchanged cells show that the failure comes before anything is
// written.
TEST(EstimateConsolidation, AMissingDamagedOrLockedSubordinateStopsItNamedWithNothingWritten) {
    enum class Fault { Missing, Damaged, Locked };
    for (const Fault fault : {Fault::Missing, Fault::Damaged, Fault::Locked}) {
        EstimateTree t;
        t.row("A", {.summe = "100.00"});
        t.row("A1", {.summe = "20.00"});
        t.row("A2", {.summe = "1.00"});
        const auto before = t.cellsOfA();
        // Drops the fixture's own connection to A2, which would otherwise stay open on the file
        // that is about to be removed, overwritten or locked.
        t.open_.erase("A2");
        sqlite3* holder = nullptr;
        if (fault == Fault::Missing) std::filesystem::remove(t.reportDb("A2"));
        if (fault == Fault::Damaged) std::ofstream(t.reportDb("A2"), std::ios::trunc) << "no database here";
        if (fault == Fault::Locked) {
            ASSERT_EQ(sqlite3_open(t.reportDb("A2").c_str(), &holder), SQLITE_OK);
            // The transaction is left open on purpose, so the lock lasts while sum() tries to read
            // A2.
            ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        try {
            t.sum(0);
            ADD_FAILURE() << "added without A2, fault " << static_cast<int>(fault);
        } catch (const ConsolidationError& e) {
            EXPECT_NE(std::string(e.what()).find("«A2»"), std::string::npos) << e.what();
        }
        // Closing the connection also rolls back its open transaction and so releases the lock.
        // The pointer is still null for the other two faults.
        if (holder != nullptr) sqlite3_close(holder);
        EXPECT_EQ(t.cellsOfA(), before);
    }
}

// Adding is nothing to do only where A has subordinates and none of them holds an estimate of the
// editor's type, report and year; a leaf, a subtraction and a subordinate's row of the year are not.
TEST(EstimateConsolidation, AddsNothingOnlyWhereSubordinatesHoldNoEstimateOfTheYear) {
    // Each false case breaks one part of the condition: a subordinate does hold the year, the
    // organisation is a leaf, or the operation is a subtraction.
    const struct {
        const char* name;
        const char* org;
        int op;
        int subordinatesYear;  // 0: none
        bool nothing;
    } cases[] = {
        {"another year's rows only", "A", 0, 2025, true},
        {"a row of the year", "A", 0, 2026, false},
        {"no subordinates at all", "A1", 0, 0, false},
        {"subtracting", "A", 1, 2025, false},
    };
    for (const auto& c : cases) {
        EstimateTree t;
        t.row(c.org, {.summe = "100.00"});
        if (c.subordinatesYear != 0) t.row("A2", {.summe = "1.00", .year = c.subordinatesYear});
        EstimateEditor editor(t.koshtoOf(c.org), kChoice);
        EXPECT_EQ(addsNothing(t.treeAt(c.org), editor, c.op), c.nothing) << c.name;
    }
    EstimateTree t;
    t.row("A", {.summe = "100.00"});
    // With A2 unreadable nobody can tell whether it holds the estimate, so the question must end
    // in an error naming A2 and not in a plain true.
    std::filesystem::remove(t.reportDb("A2"));
    EstimateEditor editor(t.koshtoOf("A"), kChoice);
    try {
        addsNothing(t.treeAt("A"), editor, 0);
        ADD_FAILURE() << "asked without A2";
    } catch (const ConsolidationError& e) {
        EXPECT_NE(std::string(e.what()).find("«A2»"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace pelt::reports::estimate
