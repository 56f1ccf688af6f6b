/*
 * Checks how subordinates' labour reports are added into the parent's report of a day and taken
 * out again, and how the report's own editing steps behave. The fixture prepares the parent's
 * rows; a test creates subordinate folders, calls consolidateLabour with 0 to add or 1 to take
 * out, and reads the rows back from the database. Amounts go into the parent's first pair and into
 * a second pair chosen by the subordinate's kind, and the ratio rows are then reckoned from the
 * results. Failed runs are checked to leave both the values and the summed marks as they were.
 */
#include <gtest/gtest.h>

#include "branch_fixture.h"
#include "framework/consolidation/consolidation_error.h"
#include "reports/branch/labour_consolidation.h"
#include "reports/branch/labour_report.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

using test::amount;
using test::BranchFolder;

// The same day in two forms: values are stored under the text and consolidation looks for the
// date, so the two must change together.
constexpr const char* kDate = "2026-01-31";
constexpr text::Date kDay{2026, 1, 31};

// Plan values of a row by grid column: own, shafts, management, enrichment, others.
struct Plans {
    // Holds the parent's own amount plus whatever was consolidated: 7 of its own with 100 and 50
    // from two shafts reads 157.
    const char* own;
    const char* shafts;
    const char* management;
    const char* enrichment;
    const char* others;
};

// The parent starts with rows 6, 7, 10, 15, 26 and 33 for the day and no amounts. Row 7 is the
// ratio of row 6 to row 15, and row 26 that of row 33 to row 10.
class LabourTest : public ::testing::Test {
protected:
    pelt::test::TempDir dir;
    BranchFolder parent{dir / "parent"};

    LabourTest() {
        parent.book("_P", {6, 7, 10, 15, 26, 33});
        LabourReport(parent.db(), kDay).addFromBook();
    }

    // A subordinate of that kind whose own book keys differ from the parent's.
    LabourSubordinate subordinate(const std::string& name, int kind,
                                  const std::vector<std::tuple<int, const char*, const char*>>& values) {
        BranchFolder org(dir / name);
        std::vector<int> codes;
        for (const auto& [code, plan, fakt] : values) codes.push_back(code);
        // The book gets exactly the codes that have values, so a test can give a subordinate a row
        // the parent lacks, such as 99.
        org.book("_" + name, codes);
        for (const auto& [code, plan, fakt] : values) org.value("_" + name, kDate, code, plan, fakt);
        return {{.key = name, .name = name, .folder = org.folder(), .reportDb = {}}, kind};
    }

    // Reads the report anew on each call, so a check made after a consolidation sees what was
    // stored, not an earlier copy.
    LabourRow row(int code) {
        for (auto& r : LabourReport(parent.db(), kDay).rows())
            if (r.nstr == code) return r;
        ADD_FAILURE() << "no row " << code;
        return {};
    }
    void expectPlans(int code, const Plans& p) {
        // Plan values stand at the even positions and report values at the odd ones after them, so
        // this helper leaves the report values unchecked.
        const auto r = row(code);
        SCOPED_TRACE(code);
        EXPECT_EQ(r.values[0], amount(p.own));
        EXPECT_EQ(r.values[2], amount(p.shafts));
        EXPECT_EQ(r.values[4], amount(p.management));
        EXPECT_EQ(r.values[6], amount(p.enrichment));
        EXPECT_EQ(r.values[8], amount(p.others));
    }
    void setOwn(int code, const char* plan) {
        // A failed ASSERT leaves this helper but not the calling test, which would go on with the
        // old value.
        ASSERT_TRUE(LabourReport(parent.db(), kDay).write(row(code).pkey, "sum_plan", amount(plan)));
    }
};

TEST_F(LabourTest, TwoShaftsAddUpWithRowFifteenAndTheRatioPerThousand) {
    const std::vector<LabourSubordinate> shafts = {
        subordinate("s1", 1, {{6, "100", "120"}, {15, "10", "8"}}),
        subordinate("s2", 1, {{6, "50", "60"}, {15, "5", "4"}}),
    };
    ASSERT_TRUE(consolidateLabour(parent.db(), kDay, shafts, 0));
    expectPlans(6, {"150", "150", "0", "0", "0"});
    expectPlans(15, {"15", "15", "0", "0", "0"});
    // 150 / 15 x 1000 = 10000 from the summed rows; neither shaft supplied a row 7.
    expectPlans(7, {"10000", "10000", "0", "0", "0"});
    // Report values: 180 over 12.
    EXPECT_EQ(row(7).values[1], amount("15000"));
    EXPECT_EQ(row(7).values[3], amount("15000"));
    // The mark covers the whole report, including rows such as 26 and 33 for which no shaft had a
    // value.
    for (const auto& r : LabourReport(parent.db(), kDay).rows()) EXPECT_TRUE(r.isSum) << r.nstr;
}

TEST_F(LabourTest, EachKindFillsItsPairAndOnlyShaftsBringRowFifteen) {
    struct Case {
        int kind;
        Plans row6;
        const char* row15;
    };
    // Kinds 1, 2 and 3 have pairs of their own; 0, 4 and the unknown 9 all fall into the others'
    // pair. The headcount of 3 reaches the parent's row 15 for kind 1 alone.
    for (const auto& c : std::vector<Case>{
             {1, {"10", "10", "0", "0", "0"}, "3"},
             {2, {"10", "0", "10", "0", "0"}, "0"},
             {3, {"10", "0", "0", "10", "0"}, "0"},
             {0, {"10", "0", "0", "0", "10"}, "0"},
             {4, {"10", "0", "0", "0", "10"}, "0"},
             {9, {"10", "0", "0", "0", "10"}, "0"},
         }) {
        SCOPED_TRACE(c.kind);
        const auto sub = subordinate("k" + std::to_string(c.kind), c.kind, {{6, "10", "0"}, {15, "3", "0"}});
        ASSERT_TRUE(consolidateLabour(parent.db(), kDay, {sub}, 0));
        expectPlans(6, c.row6);
        EXPECT_EQ(row(15).values[0], amount(c.row15));
        // Taking the subordinate out is checked here and also clears the shared parent for the
        // next kind.
        ASSERT_TRUE(consolidateLabour(parent.db(), kDay, {sub}, 1));
        expectPlans(6, {"0", "0", "0", "0", "0"});
    }
}

// A trust of kind 2 that summed its shafts brings their row 15 up: the root's row 7 is the fund over that
// headcount, 150 / 15 per thousand, not 0.
TEST_F(LabourTest, RowFifteenOfASubordinateHoldingItsShaftsSumsIsTaken) {
    const auto trust = subordinate("t", 2, {{6, "150", "0"}, {15, "15", "0"}});
    {
        // The inner block closes this container before consolidateLabour reads the same database.
        db::Container branch(shell::branchDatabaseOf(trust.org.folder));
        auto rows = db::Table::stored(branch, "work_zvit");
        // The summed mark is what lets row 15 through: the unmarked subordinate of kind 2 in the
        // test above brought 0, whereas here 15 arrives in both pairs.
        for (const auto& row : rows.fetch()) rows.update(row.recno(), {{"is_sum", true}});
    }
    ASSERT_TRUE(consolidateLabour(parent.db(), kDay, {trust}, 0));
    expectPlans(15, {"15", "0", "15", "0", "0"});
    expectPlans(7, {"10000", "0", "10000", "0", "0"});
}

// Row 15 keeps the shafts' headcount, but the average wage of row 7 is the summed fund over the headcount
// of the same organisations: a shaft of 504 and 43 people beside a library of 2100 and 169 make
// 2604 / 212 = 12283.02 (not 2604 / 43 = 60558.14), the library's pair 2100 / 169 = 12426.04; taking them
// out again leaves the parent's own 0.
TEST_F(LabourTest, TheAverageWageIsTheSummedFundOverTheSummedHeadcount) {
    const auto shaft = subordinate("s", 1, {{6, "504", "0"}, {15, "43", "0"}});
    const auto library = subordinate("l", 4, {{6, "2100", "0"}, {15, "169", "0"}});
    // The second order starts from what the first one's removal left, so any remainder of the
    // library's headcount would spoil its ratios.
    for (const auto& order : {std::vector{shaft, library}, std::vector{library, shaft}}) {
        ASSERT_TRUE(consolidateLabour(parent.db(), kDay, order, 0));
        expectPlans(15, {"43", "43", "0", "0", "0"});
        expectPlans(7, {"12283.02", "11720.93", "0", "0", "12426.04"});
        ASSERT_TRUE(consolidateLabour(parent.db(), kDay, order, 1));
        expectPlans(7, {"0", "0", "0", "0", "0"});
    }
}

TEST_F(LabourTest, RatioRowsFollowTheirRowsInEveryPairAndIgnoreUnknownRows) {
    const auto enrichment = subordinate("e", 3, {{33, "2500", "0"}, {10, "50", "0"}, {99, "7", "7"}});
    ASSERT_TRUE(consolidateLabour(parent.db(), kDay, {enrichment}, 0));
    // 2500 / 50 x 1000 = 50000, in the parent's first pair and in the enrichment pair. Row 99 is
    // not in the parent's book and is passed over.
    expectPlans(26, {"50000", "0", "0", "50000", "0"});
    expectPlans(33, {"2500", "0", "0", "2500", "0"});
}

TEST_F(LabourTest, AddSubtractAndAddAgainInEitherOrder) {
    setOwn(6, "7");
    setOwn(15, "1");
    const auto s1 = subordinate("s1", 1, {{6, "100", "0"}, {15, "10", "0"}});
    const auto s2 = subordinate("s2", 1, {{6, "50", "0"}, {15, "5", "0"}});
    // 157 over 16, per thousand.
    ASSERT_TRUE(consolidateLabour(parent.db(), kDay, {s1, s2}, 0));
    // The first pair includes the parent's own 7 and 1, while the shafts' pair is 150 / 15 x 1000
    // = 10000 without them.
    expectPlans(7, {"9812.50", "10000", "0", "0", "0"});
    ASSERT_TRUE(consolidateLabour(parent.db(), kDay, {s1, s2}, 1));
    expectPlans(6, {"7", "0", "0", "0", "0"});
    expectPlans(15, {"1", "0", "0", "0", "0"});
    // What remains is the parent's own ratio, 7 / 1 x 1000, and the rows lose their summed mark.
    expectPlans(7, {"7000", "0", "0", "0", "0"});
    EXPECT_FALSE(LabourReport(parent.db(), kDay).anySummed());
    ASSERT_TRUE(consolidateLabour(parent.db(), kDay, {s2, s1}, 0));
    expectPlans(6, {"157", "150", "0", "0", "0"});
    expectPlans(7, {"9812.50", "10000", "0", "0", "0"});
}

TEST_F(LabourTest, ASubordinateThatCannotBeReadStopsWithItsNameAndNothingChanges) {
    setOwn(6, "7");
    // Placed before the unreadable one, so its 100 would show in row 6 if amounts were written
    // before all subordinates had been read.
    const auto good = subordinate("s1", 1, {{6, "100", "0"}});
    const LabourSubordinate missing{
        {.key = "lost", .name = "Шахта Нова", .folder = dir / "lost", .reportDb = {}}, 1};
    try {
        consolidateLabour(parent.db(), kDay, {good, missing}, 0);
        ADD_FAILURE() << "no failure";
    } catch (const framework::consolidation::ConsolidationError& e) {
        // The message has to carry the printed name, not the key "lost", so that the user can tell
        // which subordinate it was.
        EXPECT_NE(std::string(e.what()).find(missing.org.name), std::string::npos) << e.what();
    }
    expectPlans(6, {"7", "0", "0", "0", "0"});
    EXPECT_FALSE(LabourReport(parent.db(), kDay).anySummed());
}

TEST_F(LabourTest, ASumWiderThanItsFieldIsRefusedNamingTheSubordinateRowAndFieldWithNothingWritten) {
    // N(17,2) holds 99999999999999.99 at most; twice that does not fit.
    const auto s1 = subordinate("s1", 1, {{6, "99999999999999.99", "0"}});
    const auto s2 = subordinate("s2", 1, {{6, "99999999999999.99", "0"}});
    try {
        consolidateLabour(parent.db(), kDay, {s1, s2}, 0);
        ADD_FAILURE() << "no refusal";
    } catch (const framework::consolidation::ConsolidationError& e) {
        const std::string text = e.what();
        // The text names the subordinate, the row, the field and the sum that does not fit.
        for (const char* named : {"«s1»", "рядка 6", "«sum_plan»", "199999999999999.98"})
            EXPECT_NE(text.find(named), std::string::npos) << named << " in " << text;
    }
    expectPlans(6, {"0", "0", "0", "0", "0"});
    EXPECT_FALSE(LabourReport(parent.db(), kDay).anySummed());
}

// A subordinate working in the parent's folder holds the parent's own report: counted once, 7 + 100.
TEST_F(LabourTest, ASubordinateInTheParentsFolderIsCountedOnce) {
    setOwn(6, "7");
    const auto good = subordinate("s1", 1, {{6, "100", "0"}});
    const LabourSubordinate inParentsFolder{
        {.key = "same", .name = "Шахта Стара", .folder = parent.folder(), .reportDb = {}}, 1};
    // In either order the parent's 7 must not come in a second time, which would give 114, and the
    // shafts' pair must show s1's 100 alone.
    for (const auto& order : {std::vector{good, inParentsFolder}, std::vector{inParentsFolder, good}}) {
        ASSERT_TRUE(consolidateLabour(parent.db(), kDay, order, 0));
        expectPlans(6, {"107", "100", "0", "0", "0"});
        ASSERT_TRUE(consolidateLabour(parent.db(), kDay, order, 1));
        expectPlans(6, {"7", "0", "0", "0", "0"});
    }
}

TEST_F(LabourTest, EmptyReportOrNoSubordinateChangesNothing) {
    const auto s1 = subordinate("s1", 1, {{6, "100", "0"}});
    EXPECT_FALSE(consolidateLabour(parent.db(), kDay, {}, 0));
    // The fixture added rows for 31 January only, so February's report is empty and there is
    // nothing to add into.
    EXPECT_FALSE(consolidateLabour(parent.db(), {2026, 2, 28}, {s1}, 0));
    expectPlans(6, {"0", "0", "0", "0", "0"});
}

TEST_F(LabourTest, BookRowsAddOnceAndJoinASummedReportSummed) {
    LabourReport report(parent.db(), kDay);
    // The fixture has already added the six book rows, and a repeated call adds none.
    EXPECT_EQ(report.addFromBook(), 0);
    ASSERT_TRUE(consolidateLabour(parent.db(), kDay, {subordinate("s1", 1, {{6, "1", "0"}})}, 0));
    // A book row that appears after consolidation must take on the summed mark, or the report
    // would be half marked.
    parent.book("_P", {47});
    EXPECT_EQ(report.addFromBook(), 1);
    EXPECT_TRUE(row(47).isSum);
    // A row whose book row is gone shows with code 0 and no name.
    db::Table::stored(parent.db(), "work_zvit")
        .insert(db::FieldValues{{"work_spr", "_NOBOOK"}, {"datvz", test::day(kDate)}});
    const auto rows = report.rows();
    // Rows come sorted by code, so the one with code 0 leads and the new 47 closes the list.
    EXPECT_EQ(rows.front().nstr, 0);
    EXPECT_EQ(rows.front().cname, "");
    EXPECT_EQ(rows.back().nstr, 47);
}

TEST_F(LabourTest, RoundingKeepsTheKindColumnsAndDivisionKeepsOtherDates) {
    LabourReport report(parent.db(), kDay);
    const auto key = row(6).pkey;
    ASSERT_TRUE(report.write(key, "sum_plan", amount("1234.56")));
    ASSERT_TRUE(report.write(key, "sum_plan4", amount("10.75")));
    // The summed mark can't be set through `write`, which returns false for that field.
    EXPECT_FALSE(report.write(key, "is_sum", amount("1")));
    LabourReport other(parent.db(), {2026, 2, 28});
    other.addFromBook();
    ASSERT_TRUE(other.write(other.rows().front().pkey, "sum_plan", amount("5000")));
    // Rounding to whole numbers turns 1234.56 into 1235 in the first pair and leaves the shafts'
    // 10.75 alone.
    report.round(0);
    expectPlans(6, {"1235", "10.75", "0", "0", "0"});
    report.divideBy1000();
    // Division does reach the kind columns and keeps two decimals: 1235 / 1000 becomes 1.24 and
    // 10.75 / 1000 becomes 0.01.
    expectPlans(6, {"1.24", "0.01", "0", "0", "0"});
    EXPECT_EQ(other.rows().front().values[0], amount("5000"));
    // Six rows of this date go, while the six of February stay.
    EXPECT_EQ(report.removeAll(), 6);
    EXPECT_TRUE(report.rows().empty());
    EXPECT_EQ(other.rows().size(), 6u);
}

TEST(LabourKinds, TypeOrgTextReadsAsAWholeNumberOrZero) {
    // Blanks around the digit are accepted, but the text must be a number throughout: "2x" gives
    // 0, not 2.
    for (const auto& [text, kind] : std::vector<std::pair<const char*, int>>{
             {"1", 1}, {" 3 ", 3}, {"", 0}, {"abc", 0}, {"2x", 0}, {"4", 4}})
        EXPECT_EQ(typeOrgOf(text), kind) << text;
    // 2727 x 1000 / 909 = 3000, and a zero divisor yields 0, which is why ratio rows without a
    // headcount show 0.
    EXPECT_EQ(perThousand(amount("2727"), amount("909")), amount("3000"));
    EXPECT_EQ(perThousand(amount("5"), amount("0")), amount("0"));
}

}  // namespace
}  // namespace pelt::reports::branch
