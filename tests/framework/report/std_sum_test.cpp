#include "framework/report/std_sum.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "framework/report/cells.h"
#include "report_fixture.h"

namespace pelt::framework::report {
namespace {

const std::vector<std::string> kColumns = {"sum_zat", "sum_plan", "sum_lim"};

// Rows of (nstr, kekv, kpk) with the given cells; others 0.
struct RowFixture {
    std::int64_t nstr, kekv;
    std::map<std::string, std::int64_t> cells = {};
    std::int64_t kpk = 100;
};

std::vector<db::Record> makeRows(const std::vector<RowFixture>& fixtures) {
    auto layout = std::make_shared<db::Layout>(
        "t", std::vector<std::string>{"kpk", "kekv", "nstr", "sum_zat", "sum_plan", "sum_lim"});
    std::vector<db::Record> rows;
    for (const RowFixture& s : fixtures) {
        db::Record r(layout);
        r["kpk"] = db::Decimal(s.kpk);
        r["kekv"] = db::Decimal(s.kekv);
        r["nstr"] = db::Decimal(s.nstr);
        for (const auto& c : kColumns) r[c] = db::Decimal(0);
        for (const auto& [c, v] : s.cells) r[c] = db::Decimal(v);
        rows.push_back(std::move(r));
    }
    return rows;
}

std::int64_t cell(const std::vector<db::Record>& rows, std::int64_t kekv, const char* column,
                  std::int64_t kpk = 100) {
    for (const auto& r : rows)
        if (wholeOf(r["kekv"]) == kekv && wholeOf(r["kpk"]) == kpk) return wholeOf(r[column]);
    ADD_FAILURE() << "no row " << kekv;
    return 0;
}

TEST(StdSum, FillsParentsLevelByLevelAndSkipsOtherProgrammesAndCrosses) {
    auto rows = makeRows({
        {10, 0},
        {20, 2000},
        {30, 2200},
        {40, 2280, {{"sum_lim", -1}}},
        {41, 7777, {{"sum_zat", 999}}, 200},  // another KPK between the parent and its children
        {50, 2281, {{"sum_zat", 5}, {"sum_lim", -1}}},
        {60, 2282, {{"sum_zat", 7}, {"sum_lim", -1}}},
        {70, 2210, {{"sum_zat", 100}, {"sum_lim", 4}}},
        {80, 3000, {{"sum_zat", -1}}},
        {90, 3110, {{"sum_zat", 50}}},
    });
    DoStdSum(4, rows, kColumns, 100, {.report = "formx"});
    EXPECT_EQ(cell(rows, 2280, "sum_zat"), 12);
    EXPECT_EQ(cell(rows, 2200, "sum_zat"), 112);
    EXPECT_EQ(cell(rows, 2000, "sum_zat"), 112);
    // A crossed parent keeps its mark; its children do not reach the grand total through it.
    EXPECT_EQ(cell(rows, 3000, "sum_zat"), -1);
    EXPECT_EQ(cell(rows, 0, "sum_zat"), 112);
    EXPECT_EQ(cell(rows, 7777, "sum_zat", 200), 999);
    // A crossed parent keeps its -1, and its sum does not leak into the next parent.
    EXPECT_EQ(cell(rows, 2280, "sum_lim"), -1);
    EXPECT_EQ(cell(rows, 2200, "sum_lim"), 4);
}

// Lines with codes of one digit above the first parent (the receipts of Form 4-2) are summed at the
// units level by no row; the last parent of the next level does not take them either.
TEST(StdSum, LinesAboveTheFirstParentReachNoParent) {
    auto rows = makeRows({{10, 1, {{"sum_zat", 30}}},
                          {20, 2, {{"sum_zat", 30}}},
                          {60, 0},
                          {100, 2000},
                          {110, 2111, {{"sum_zat", 5}}},
                          {740, 9000}});
    DoStdSum(4, rows, kColumns, 100, {.report = "form42"});
    EXPECT_EQ(cell(rows, 9000, "sum_zat"), 0);
    EXPECT_EQ(cell(rows, 2000, "sum_zat"), 5);
    EXPECT_EQ(cell(rows, 0, "sum_zat"), 5);
    EXPECT_EQ(cell(rows, 1, "sum_zat"), 30);
}

TEST(StdSum, ParentWhoseChildrenAreAllCrossedKeepsItsValue) {
    auto rows = makeRows({{10, 2200, {{"sum_zat", 42}}}, {20, 2210, {{"sum_zat", -1}}}});
    DoStdSum(4, rows, kColumns, 100, {.report = "formx"});
    EXPECT_EQ(cell(rows, 2200, "sum_zat"), 42);
}

// Each level starts from empty sums: a child above every parent of its level (Form 4-4's totals line,
// code 1) reaches no parent of a higher level.
TEST(StdSum, SumsLeftAboveTheFirstParentDoNotCarryIntoTheNextLevel) {
    auto rows = makeRows({{10, 1, {{"sum_zat", 672}}},
                          {40, 0},
                          {50, 2000},
                          {60, 2100},
                          {70, 2110},
                          {80, 2111, {{"sum_zat", 500}}},
                          {540, 3200},
                          {550, 3210}});
    DoStdSum(4, rows, kColumns, 100, {.report = "form44"});
    EXPECT_EQ(cell(rows, 3200, "sum_zat"), 0);
    EXPECT_EQ(cell(rows, 0, "sum_zat"), 500);
    EXPECT_EQ(cell(rows, 1, "sum_zat"), 672);
}

TEST(StdSum, Form2KeepsHandEnteredPlanAndComputesLimitOf5000) {
    auto rows = makeRows({
        {10, 0},
        {20, 2000},
        {30, 2100},
        {40, 2110, {{"sum_plan", 70}, {"sum_lim", 30}}},
        {50, 2111, {{"sum_plan", 5}, {"sum_lim", 5}}},
        {55, 2200},
        {56, 2210, {{"sum_lim", 7}}},
        {60, 2270, {{"sum_plan", 8}, {"sum_lim", 20}}},
        {70, 5000, {{"sum_plan", 500}, {"sum_lim", 500}}},
    });
    DoStdSum(4, rows, kColumns, 100, {.report = "form2", .planRepl = 0});
    EXPECT_EQ(cell(rows, 2110, "sum_plan"), 70);  // not overwritten by its child's 5
    EXPECT_EQ(cell(rows, 2000, "sum_plan"), 78);  // the entered values count upward
    EXPECT_EQ(cell(rows, 0, "sum_plan"), 78);     // 5000 stays out of the grand total
    EXPECT_EQ(cell(rows, 0, "sum_lim"), 5 + 7 + 20);
    // The first row's limit minus the limits of the protected codes 2110 and 2270.
    EXPECT_EQ(cell(rows, 5000, "sum_lim"), 32 - 5 - 20);

    auto replaced = makeRows({{10, 2110, {{"sum_plan", 70}}}, {20, 2111, {{"sum_plan", 5}}}});
    DoStdSum(4, replaced, kColumns, 100, {.report = "form2", .planRepl = 1});
    EXPECT_EQ(cell(replaced, 2110, "sum_plan"), 5);
}

TEST(StdSum, ReportSpecificRows) {
    // form7km_1: row 10 takes 2280, 2240 and 3150 once, through their parents or else on their own;
    // 2800 is never filled.
    auto f71 = makeRows({{10, 0},
                         {20, 2000},
                         {25, 2200},
                         {30, 2240, {{"sum_zat", 3}}},
                         {40, 2800, {{"sum_zat", 9}}},
                         {50, 2810, {{"sum_zat", 4}}}});
    DoStdSum(4, f71, kColumns, 100, {.report = "form7km_1"});
    EXPECT_EQ(cell(f71, 2800, "sum_zat"), 9);
    EXPECT_EQ(cell(f71, 2000, "sum_zat"), 12);
    EXPECT_EQ(cell(f71, 0, "sum_zat"), 12);  // 2240 reached row 10 through 2200 and 2000 already
    auto crossedParent = makeRows({{10, 0},
                                   {20, 2000},
                                   {25, 2200, {{"sum_zat", -1}}},
                                   {30, 2210, {{"sum_zat", 1}}},
                                   {35, 2240, {{"sum_zat", 3}}}});
    DoStdSum(4, crossedParent, kColumns, 100, {.report = "form7km_1"});
    EXPECT_EQ(cell(crossedParent, 0, "sum_zat"), 3);  // the crossed 2200 stops 2210; 2240 comes on its own
    // form44: rows 20 and 30 stay out of every total.
    auto f44 = makeRows({{10, 0},
                         {20, 2210, {{"sum_zat", 100}}},
                         {30, 2220, {{"sum_zat", 200}}},
                         {40, 2230, {{"sum_zat", 5}}}});
    DoStdSum(4, f44, kColumns, 100, {.report = "form44"});
    EXPECT_EQ(cell(f44, 0, "sum_zat"), 5);
    // form2: code 3000 gives back the 4100 and 4200 inside it, and row 10 takes them once.
    auto f2 = makeRows({{10, 0},
                        {20, 3000},
                        {30, 3100, {{"sum_zat", 10}}},
                        {40, 4100, {{"sum_zat", 1}}},
                        {50, 4200, {{"sum_zat", 2}}}});
    DoStdSum(4, f2, kColumns, 100, {.report = "form2"});
    // 4100 and 4200 stand below 3000: counted into it, then taken out again.
    EXPECT_EQ(cell(f2, 3000, "sum_zat"), 10);
    EXPECT_EQ(cell(f2, 0, "sum_zat"), 10 + 3);
    // Under their own 4000, 3000 keeps what it holds and row 10 takes the lending through 4000 alone.
    auto lending = makeRows({{10, 0},
                             {20, 3000},
                             {30, 3100, {{"sum_zat", 10}}},
                             {40, 4000},
                             {50, 4100, {{"sum_zat", 1}}},
                             {60, 4200, {{"sum_zat", 2}}}});
    DoStdSum(4, lending, kColumns, 100, {.report = "form45"});
    EXPECT_EQ(cell(lending, 3000, "sum_zat"), 10);
    EXPECT_EQ(cell(lending, 4000, "sum_zat"), 3);
    EXPECT_EQ(cell(lending, 0, "sum_zat"), 13);
}

TEST(StdSum, RollUpTableWritesBackOnlyTheReportsRows) {
    test::ReportDb data;
    const auto add = [&](std::int64_t kekv, std::int64_t nstr, std::int64_t zat, std::int64_t type = 1) {
        return data.report->insert({{"kpk", 5},
                                    {"kekv", kekv},
                                    {"nstr", nstr},
                                    {"p_adi_tp", type},
                                    {"sum_zat", db::Decimal(zat)},
                                    {"sum_lim", db::Decimal(zat)}});
    };
    const auto parent = add(2280, 10, 0);
    add(2281, 20, 4);
    add(2282, 30, 6);
    const auto otherReport = add(2280, 10, 1, 2);
    ReportCondition report;
    report.add("p_adi_tp", 1);
    const std::vector<std::string> columns = {"sum_zat"};
    rollUpTable(*data.report, report, columns, 5, 1);
    const auto at = [&](std::int64_t recno, const char* f) {
        return wholeOf(data.report->get(recno)->operator[](f));
    };
    EXPECT_EQ(at(parent, "sum_zat"), 10);
    EXPECT_EQ(at(parent, "sum_lim"), 0);  // not in the column list
    EXPECT_EQ(at(otherReport, "sum_zat"), 1);
}

}  // namespace
}  // namespace pelt::framework::report
