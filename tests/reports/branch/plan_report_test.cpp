/*
 * Drives a plan report over a temporary branch database: book rows supply formulas, the report
 * holds one line per book row and date, and cells are addressed by letter code and row number, as
 * in a20. The tests type values, run one operation and read the stored cells back through fresh
 * lines. They cover the letter map, formula evaluation, the whole-list operations, and adding or
 * subtracting subordinates' figures. Order matters throughout: book rows must exist before
 * addFromBook makes lines from them, and a cell can be typed only once its line exists.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <tuple>

#include "branch_fixture.h"
#include "framework/consolidation/consolidation_error.h"
#include "platform/fs/program_folder.h"
#include "reports/branch/demo_labour.h"
#include "reports/branch/plan_report.h"
#include "shell/core/data_folders.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

using test::amount;
using test::day;

// The lines under test carry this date; rows dated 2026-02-28 are planted beside them to show that
// operations stay within their date.
constexpr text::Date kDay{2026, 3, 31};

// A cell of the report by its letter code.
std::string_view valueOf(std::string_view code) {
    for (const auto& column : kPlanColumns)
        if (column.code == code) return column.value;
    // ADD_FAILURE lets the test run on, so callers get an empty name for an unknown code; in
    // book() the substr(2) on it then throws std::out_of_range.
    ADD_FAILURE() << "no code " << code;
    return {};
}

class PlanTest : public ::testing::Test {
protected:
    // Declared before org because org lives inside it: members are destroyed in reverse order, so
    // the folder outlasts the database in it.
    pelt::test::TempDir dir;
    test::BranchFolder org{dir / "org"};

    // A book row with formulas by letter code.
    static void book(db::Container& db, const std::string& key, int nstr,
                     const std::vector<std::pair<std::string_view, std::string>>& formulas = {}) {
        db::FieldValues values = {{"pkey", key}, {"nstr", nstr}, {"cname", "Рядок " + std::to_string(nstr)}};
        // The book's formula column is the report's value column without its first two characters:
        // ae is f_per1_2 in the report, so its formula goes to per1_2.
        for (const auto& [code, formula] : formulas)
            values.emplace_back(std::string(valueOf(code).substr(2)), formula);
        db::Table::stored(db, "marka_plan").insert(values);
    }
    // Returns a copy from a fresh read of the lines, so call it again after each operation; a copy
    // kept from before shows the old values.
    PlanLine line(PlanReport& report, int nstr) {
        for (auto& l : report.lines())
            if (l.nstr == nstr) return l;
        ADD_FAILURE() << "no line " << nstr;
        return {};
    }
    // A line's values run parallel to kPlanColumns, so a code's position in the map is also its
    // index in the line.
    static db::Decimal of(const PlanLine& line, std::string_view code) {
        for (std::size_t i = 0; i < kPlanColumns.size(); ++i)
            if (kPlanColumns[i].code == code) return line.values[i];
        ADD_FAILURE() << "no code " << code;
        return {};
    }
    void set(PlanReport& report, int nstr, std::string_view code, const char* value) {
        EXPECT_TRUE(report.write(line(report, nstr).pkey, valueOf(code), amount(value)));
    }
    // Each cell is traced by its address, such as 20a, so a failure in a long list names the cell
    // that differs.
    void expect(PlanReport& report,
                const std::vector<std::tuple<int, std::string_view, const char*>>& cells) {
        for (const auto& [nstr, code, value] : cells) {
            SCOPED_TRACE(std::to_string(nstr) + std::string(code));
            EXPECT_EQ(of(line(report, nstr), code), amount(value));
        }
    }
};

TEST_F(PlanTest, TheLetterMapNamesEveryCellOnceWithTheDeparturesOfTheSecondPage) {
    std::set<std::string_view> codes;
    // insert() reports false for a code already in the set, which is how a duplicate shows up.
    for (const auto& column : kPlanColumns) EXPECT_TRUE(codes.insert(column.code).second) << column.code;
    EXPECT_EQ(valueOf("ae"), "f_per1_2");
    // Codes and column numbers don't run in step here: bh is column 9 while the later bj is column
    // 8, and bs and bt are swapped likewise. Deriving a column from its letters by counting would
    // hit the wrong cell.
    EXPECT_EQ(valueOf("bj"), "f_gtv1_8");
    EXPECT_EQ(valueOf("bh"), "f_gtv1_9");
    EXPECT_EQ(valueOf("bt"), "f_gtv1_19");
    EXPECT_EQ(valueOf("bs"), "f_gtv1_20");
    EXPECT_EQ(valueOf("cd"), "f_gtv1_30");
    EXPECT_EQ(kPlanColumns[kPlanFirstPage].code, "ba");
}

TEST_F(PlanTest, FivePassesChainsCyclesAndFailuresOverTheLinesOfTheDate) {
    book(org.db(), "P1", 1, {{"a", "a2+1"}, {"b", "\\"}});
    book(org.db(), "P2", 2, {{"a", "a3+1"}, {"c", "b2*3"}, {"e", "5"}});
    // Each cell reads the other, c before d: the passes give 1 and 2, 3 and 4, 5 and 6, 7 and 8,
    // then 9 and 10.
    book(org.db(), "P3", 3, {{"c", "d3+1"}, {"d", "c3+1"}});
    book(org.db(), "P5", 5,
         {{"a", "a5+1"},
          {"f", "a99+1"},
          {"g", "1/0"},
          {"h", "(1+"},
          {"l", "10/3"},
          {"m", "-5/8"},
          {"cd", "iif(a3==7,bs5*2,0)"}});
    // Each row needs the one below it, which is computed later in the same pass. The 100 of row 26
    // reaches a25 as 101 in the first pass and a21 as 105 in the fifth. Row 20 runs before row 21,
    // so it still sees the 4 of the fourth pass and ends at 5.
    for (int n = 20; n <= 25; ++n)
        book(org.db(), "P" + std::to_string(n), n, {{"a", "a" + std::to_string(n + 1) + "+1"}});
    book(org.db(), "P26", 26);
    book(org.db(), "PX", 9, {{"a", "1"}});
    PlanReport report(org.db(), kDay);
    // Four rows typed one by one, six from the loop, then P26 and PX.
    EXPECT_EQ(report.addFromBook(), 12);
    // PX was the twelfth row inserted, so this marks its book row deleted; its report line then
    // drops out of the list, leaving 11.
    db::Table::stored(org.db(), "marka_plan").markDeleted(12);
    EXPECT_EQ(report.lines().size(), 11u);
    db::Table::stored(org.db(), "marka_plan_vuz")
        .insert(db::FieldValues{{"marka_plan_id", "P1"}, {"nstr", 1}, {"datvz", day("2026-02-28")}});
    set(report, 3, "a", "7");
    set(report, 2, "b", "-1");
    set(report, 2, "e", "-1");
    set(report, 5, "a", "10");
    set(report, 5, "f", "4");
    set(report, 5, "g", "6");
    set(report, 5, "bs", "1.5");
    set(report, 26, "a", "100");
    set(report, 1, "b", "8");

    const auto result = report.evaluate();

    expect(report, {// a1 sees the stored a2 in the first pass, 8 from the second on
                    {1, "a", "9"},
                    {2, "a", "8"},
                    // -1 is a number, overwritten where a formula stands
                    {2, "b", "-1"},
                    {2, "c", "-3"},
                    {2, "e", "5"},
                    // a cycle runs once per pass
                    {3, "c", "9"},
                    {3, "d", "10"},
                    // its own cell: 10 and five times 1
                    {5, "a", "15"},
                    // failing formulas keep their cells
                    {1, "b", "8"},
                    {5, "f", "4"},
                    {5, "g", "6"},
                    {5, "h", "0"},
                    // half away from zero
                    {5, "l", "3.33"},
                    {5, "m", "-0.63"},
                    {5, "cd", "3"},
                    // a chain against the order moves one row back per pass
                    {20, "a", "5"},
                    {21, "a", "105"},
                    {22, "a", "104"},
                    {23, "a", "103"},
                    {24, "a", "102"},
                    {25, "a", "101"},
                    {26, "a", "100"}});
    // The count is checked before the set is built, because a set would hide a formula reported
    // once per pass.
    ASSERT_EQ(result.failures.size(), 4u);
    std::set<std::pair<int, std::string>> failed;
    for (const auto& failure : result.failures) failed.emplace(failure.row, failure.column);
    EXPECT_EQ(failed, (std::set<std::pair<int, std::string>>{{1, "b"}, {5, "f"}, {5, "g"}, {5, "h"}}));
    EXPECT_FALSE(result.message().empty());
    // the line of the marked book row and the other date are left alone
    const auto rows = db::Table::stored(org.db(), "marka_plan_vuz").fetch();
    for (const auto& row : rows)
        if (row["marka_plan_id"].text() == "PX" || row["datvz"].date() != "2026-03-31") {
            EXPECT_EQ(row["f_pvg1_1"].decimal(), amount("0"));
        }
}

TEST_F(PlanTest, ListRoundingDivisionZeroingCopyAndDeletingActOnTheDate) {
    // Inserted out of order on purpose: the first line listed below must still be row 1.
    book(org.db(), "P2", 2);
    book(org.db(), "P1", 1);
    PlanReport report(org.db(), kDay);
    EXPECT_TRUE(report.lines().empty());
    EXPECT_EQ(report.addFromBook(), 2);
    set(report, 1, "o", "12.5");
    set(report, 1, "v", "-2.5");
    set(report, 1, "b", "-1");
    set(report, 1, "cd", "1234.56");
    book(org.db(), "P3", 3);
    // Only the new book row is added and counted; the 12.5 typed in row 1 survives the second
    // call.
    EXPECT_EQ(report.addFromBook(), 1);
    ASSERT_EQ(report.lines().size(), 3u);
    EXPECT_EQ(report.lines()[0].nstr, 1);
    EXPECT_EQ(of(line(report, 1), "o"), amount("12.5"));
    const auto other = db::Table::stored(org.db(), "marka_plan_vuz")
                           .insert(db::FieldValues{{"marka_plan_id", "P1"},
                                                   {"nstr", 1},
                                                   {"datvz", day("2026-02-28")},
                                                   {"f_pvg1_2", amount("7.5")}});
    const auto key = line(report, 1).pkey;
    // Written by column name and read back from the table at the end: rounding, division and
    // zeroing all leave this column at 7.5.
    EXPECT_TRUE(report.write(key, "f_pvg2_2", amount("7.5")));
    // Halves go away from zero, so 12.5 becomes 13 and -2.5 becomes -3.
    report.round(0);
    expect(report, {{1, "o", "13"}, {1, "v", "-3"}, {1, "b", "-1"}, {1, "cd", "1235"}});
    // Works on the rounded values and keeps two decimals: 13 gives 0.013, stored as 0.01, and 1235
    // gives 1.235, stored as 1.24. A -1 is divided like other numbers and ends as 0.
    report.divideBy1000();
    expect(report, {{1, "o", "0.01"}, {1, "v", "0"}, {1, "b", "0"}, {1, "cd", "1.24"}});
    // The source comes first, the target second. A name that is no value cell, such as nstr, is
    // refused with false and the target keeps its 1.24.
    EXPECT_TRUE(report.copyColumn(valueOf("cd"), valueOf("bz")));
    EXPECT_FALSE(report.copyColumn("nstr", valueOf("bz")));
    expect(report, {{1, "bz", "1.24"}, {2, "bz", "0"}});
    set(report, 2, "b", "-1");
    report.setNull();
    expect(report, {{1, "o", "0"}, {1, "cd", "0"}, {2, "b", "0"}});
    EXPECT_EQ((*db::Table::stored(org.db(), "marka_plan_vuz").get(other))["f_pvg1_2"].decimal(),
              amount("7.5"));
    const auto second =
        db::Table::stored(org.db(), "marka_plan_vuz").fetch({.where = "pkey = :k", .params = {{"k", key}}});
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["f_pvg2_2"].decimal(), amount("7.5"));

    EXPECT_TRUE(report.removeLine(key));
    EXPECT_EQ(report.lines().size(), 2u);
    // Returns the number of lines removed; the February row of the same book row is not among
    // them.
    EXPECT_EQ(report.removeAll(), 2);
    EXPECT_TRUE(report.lines().empty());
    EXPECT_TRUE(db::Table::stored(org.db(), "marka_plan_vuz").get(other).has_value());
}

using framework::consolidation::OrgLink;

// A subordinate with its own book keys; each line: row number and cells by code.
OrgLink subordinate(const std::filesystem::path& folder,
                    const std::vector<std::pair<int, std::map<std::string_view, const char*>>>& lines) {
    test::BranchFolder org(folder);
    for (const auto& [nstr, cells] : lines) {
        // The keys S20 and S35 differ from the parent's K20 and K35, so lines of the two databases
        // can be matched by row number only.
        db::FieldValues values = {
            {"marka_plan_id", "S" + std::to_string(nstr)}, {"nstr", nstr}, {"datvz", day("2026-03-31")}};
        for (const auto& [code, value] : cells)
            values.emplace_back(std::string(valueOf(code)), amount(value));
        db::Table::stored(org.db(), "marka_plan_vuz").insert(values);
    }
    // Would add 1000 to row 35 if a sum ignored the date.
    db::Table::stored(org.db(), "marka_plan_vuz")
        .insert(db::FieldValues{{"nstr", 35}, {"datvz", day("2026-02-28")}, {"f_pvg1_1", amount("1000")}});
    return {.key = folder.filename().string(),
            .name = folder.filename().string(),
            .folder = folder,
            .reportDb = {}};
}

// The installed plan book's total row weighs ash, sulphur and moisture by the volumes: 50 t of ash 12
// beside 100 t of 10 make 150 t of 1600 / 150 = 10.67; sulphur 1 and 2 make 250 / 150 = 1.67.
TEST_F(PlanTest, TheInstalledBookWeighsTheTotalRowsQualities) {
    // Takes the formulas from the books in the program folder, so the expected figures depend on
    // the installed book and not on rows built here.
    copyTemplateBooks(fs::programFolder(), org.db());
    PlanReport report(org.db(), kDay);
    report.addFromBook();
    for (const auto& [nstr, code, value] : std::vector<std::tuple<int, const char*, const char*>>{
             {31, "a", "50"}, {32, "a", "100"}, {31, "b", "12"}, {32, "b", "10"}, {31, "c", "1"},
             {32, "c", "2"}})
        set(report, nstr, code, value);
    report.evaluate();
    expect(report, {{30, "a", "150"}, {30, "b", "10.67"}, {30, "c", "1.67"}, {30, "d", "0"}});
}

TEST_F(PlanTest, SubordinatesAddedSubtractedAndAddedAgainWithWeightedQualities) {
    book(org.db(), "K20", 20, {{"p", "a20*2"}});
    book(org.db(), "K35", 35);
    PlanReport report(org.db(), kDay);
    report.addFromBook();
    set(report, 20, "b", "5");
    set(report, 35, "c", "-1");
    set(report, 35, "f", "6");
    const auto s1 = subordinate(dir / "s1", {{20, {{"a", "100"}, {"b", "10"}}},
                                             {35, {{"a", "100"}, {"b", "10"}, {"c", "2"}, {"d", "-1"}}}});
    const auto s2 = subordinate(dir / "s2", {{20, {{"a", "300"}, {"b", "20"}}},
                                             {35, {{"a", "300"}, {"b", "20"}, {"c", "3"}, {"d", "4"}}},
                                             {99, {{"a", "1"}}}});
    // In row 35 a -1 is no quantity: the own -1 in c stays whatever the subordinates hold, and the
    // -1 of s1 in d leaves the 4 of s2 alone. Column p stays 0 because summing doesn't run
    // formulas. Row 99 of s2 has no line in the parent.
    const auto added = [&] {
        // volumes add; ash in row 35 is (100·10 + 300·20) / 400; in row 20 it adds to the own 5; a quality
        // no volume weighs is 0
        expect(report, {{35, "a", "400"},
                        {35, "b", "17.5"},
                        {35, "c", "-1"},
                        {35, "d", "4"},
                        {35, "f", "0"},
                        {20, "a", "400"},
                        {20, "b", "35"},
                        {20, "p", "0"}});
        EXPECT_TRUE(line(report, 35).isSum);
    };
    const auto subtracted = [&] {
        // the quality row gives back the own qualities as typed, the 6 too although no own volume weighs it
        expect(report, {{35, "a", "0"},
                        {35, "b", "0"},
                        {35, "c", "-1"},
                        {35, "d", "0"},
                        {35, "f", "6"},
                        {20, "a", "0"},
                        {20, "b", "5"},
                        {20, "p", "0"}});
        EXPECT_FALSE(line(report, 20).isSum);
    };

    // The last argument chooses the direction: 0 adds, 1 subtracts.
    ASSERT_TRUE(report.sumSubordinates({s1, s2}, 0));
    added();
    // The subordinates come in the other order, which must not change the result; adding them
    // again afterwards must give the same figures, with no remainder left from the first round.
    ASSERT_TRUE(report.sumSubordinates({s2, s1}, 1));
    subtracted();
    ASSERT_TRUE(report.sumSubordinates({s2, s1}, 0));
    added();

    // a locked or broken subordinate stops the operation before anything is written
    const auto broken = subordinate(dir / "s3", {{20, {{"a", "1"}}}});
    db::Container(shell::branchDatabaseOf(broken.folder)).dropTable("marka_plan_vuz");
    // s1 is readable and comes first, so a run that wrote as it went would leave 300 in a35
    // instead of 400.
    EXPECT_THROW(report.sumSubordinates({s1, broken}, 1), framework::consolidation::ConsolidationError);
    added();
    sqlite3* lock = nullptr;
    ASSERT_EQ(sqlite3_open(shell::branchDatabaseOf(s2.folder).c_str(), &lock), SQLITE_OK);
    // A second connection holds the database of s2 until the ROLLBACK, so the report can't read
    // it.
    ASSERT_EQ(sqlite3_exec(lock, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_THROW(report.sumSubordinates({s1, s2}, 1), framework::consolidation::ConsolidationError);
    sqlite3_exec(lock, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(lock);
    added();
    // An empty list returns false instead of throwing, and the sums stay.
    EXPECT_FALSE(report.sumSubordinates({}, 1));
    added();
    // the other date of the subordinates never entered the sums and the evaluation is the user's
    report.evaluate();
    // The formula a20*2 now runs on the summed 400.
    expect(report, {{20, "p", "800"}});
}

}  // namespace
}  // namespace pelt::reports::branch
