#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "branch_fixture.h"
#include "framework/consolidation/consolidation_error.h"
#include "reports/branch/planned_cost_report.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

using test::amount;
using test::day;

constexpr text::Date kDay{2026, 6, 30};

// Three values of one row code; nullptr leaves a value alone.
struct Cells {
    int code;
    const char* n1;
    const char* n2 = nullptr;
    const char* n3 = nullptr;
};

class PlannedCostTest : public ::testing::Test {
protected:
    pelt::test::TempDir dir;
    test::BranchFolder org{dir / "org"};

    static void put(db::Container& db, const char* table, const db::FieldValues& values) {
        db::Table::stored(db, table).insert(values);
    }
    static void factory(db::Container& db, const char* id, int nstr, bool used) {
        put(db, "factory",
            {{"id", id}, {"cname", std::string("Фабрика ") + id}, {"isp", used}, {"nstr", nstr}});
    }
    void bookRow(int nstr, const char* f1 = "", const char* f2 = "", const char* f3 = "") {
        put(org.db(), "zatr_plan",
            {{"nstr", nstr}, {"cname", "Рядок " + std::to_string(nstr)}, {"f1", f1}, {"f2", f2}, {"f3", f3}});
    }
    // Stores the values into every row of the date with the code.
    static void type(db::Container& db, const Cells& cells) {
        auto table = db::Table::stored(db, "zatr_plan_vuz");
        int found = 0;
        for (const auto& row :
             table.fetch({.where = "nstr = :n AND datvz = '2026-06-30'", .params = {{"n", cells.code}}})) {
            db::FieldValues values;
            for (const auto& [field, text] : {std::pair{"n1", cells.n1}, {"n2", cells.n2}, {"n3", cells.n3}})
                if (text) values.emplace_back(field, amount(text));
            table.update(row.recno(), values);
            ++found;
        }
        ASSERT_GT(found, 0) << "no row " << cells.code;
    }
    // The stored values of the first row of the date with the code, hidden or shown.
    static std::array<db::Decimal, 3> stored(db::Container& db, int code) {
        const auto rows =
            db::Table::stored(db, "zatr_plan_vuz")
                .fetch({.where = "nstr = :n AND datvz = '2026-06-30'", .params = {{"n", code}}});
        if (rows.empty()) {
            ADD_FAILURE() << "no row " << code;
            return {};
        }
        return {rows[0]["n1"].decimal(), rows[0]["n2"].decimal(), rows[0]["n3"].decimal()};
    }
    static void expectCells(db::Container& db, const std::vector<Cells>& expected) {
        for (const auto& cells : expected) {
            SCOPED_TRACE(cells.code);
            const auto values = stored(db, cells.code);
            const std::array<const char*, 3> texts = {cells.n1, cells.n2, cells.n3};
            for (std::size_t i = 0; i < 3; ++i)
                if (texts[i]) {
                    EXPECT_EQ(values[i], amount(texts[i])) << "n" << i + 1;
                }
        }
    }

    // Factories F1 (in use), F2 (not in use) and F3 (in use) at positions 0, 1, 2, and a book exercising
    // totals, presets, exclusions and the rows written after the passes.
    void planFixture() {
        factory(org.db(), "F3", 3, true);
        factory(org.db(), "F1", 1, true);
        factory(org.db(), "F2", 2, false);
        bookRow(1);
        bookRow(10, "a5811+a3781+a12130");
        bookRow(11, "a50+3");
        bookRow(12, "a95");
        bookRow(13, "7", "8", "9");
        bookRow(23, "1", "2", "3");
        bookRow(1118, "a10");
        bookRow(3781, "", "", "a3781/2");
        bookRow(4288, "99");
        bookRow(5811);
        bookRow(12638, "5");
    }
    void typeFixture() {
        for (const Cells& cells : std::vector<Cells>{
                 {12, "4"},
                 {13, "70", "80", "90"},
                 {23, "10", "20", "30"},
                 // costs, volumes and distances of the factories, F2 not in use
                 {94, nullptr, "100"},
                 {95, nullptr, "300"},
                 {96, nullptr, "90"},
                 {612, nullptr, "4"},
                 {613, nullptr, "2"},
                 {614, nullptr, "3"},
                 {1120, nullptr, "5"},
                 {1121, nullptr, "3"},
                 {1122, nullptr, "2"},
                 {2148, nullptr, "60", "40"},
                 {2149, nullptr, "10", "20"},
                 {2657, nullptr, "8", "2"},
                 {2658, nullptr, "5", "1"},
                 {5305, "1200"},
                 {5306, "100"},
                 {5307, "300"},
                 {5813, "4"},
                 {5814, "1"},
                 {5815, "2"},
                 {12132, "6"},
                 {12133, "1"},
                 {12134, "5"},
                 {3782, "10", "1"},
                 {3783, "20"},
                 {3784, "30"},
                 {4289, "3"},
                 {4291, "4"},
                 {4796, "8"},
                 {12640, "12"},
                 {12641, "9"},
                 {12642, "6"},
             })
            type(org.db(), cells);
    }
};

TEST_F(PlannedCostTest, RowsFromTheBookAndTheFactoryBlocks) {
    planFixture();
    PlannedCostReport report(org.db(), kDay, 0);
    // 11 book rows, 14 blocks of 3 factories
    EXPECT_EQ(report.addFromBook(), 11 + 14 * 3);
    EXPECT_EQ(report.addFromBook(), 0);
    const auto lines = report.lines();
    // F2's rows are kept but not shown
    ASSERT_EQ(lines.size(), 11u + 14 * 2);
    const std::vector<std::tuple<int, const char*, const char*, bool>> shown = {
        {1, "Рядок 1", "", true},
        {10, "Рядок 10", "", false},
        {94, "Фабрика F1", "т.грн.", false},
        {96, "Фабрика F3", "т.грн.", false},
        {612, "Фабрика F1", "т.т.", false},
        {1122, "Фабрика F3", "км.", false},
        {3165, "Фабрика F1", "грн.", false},
        {12642, "Фабрика F3", "грн.", false},
    };
    for (const auto& [nstr, name, unit, heading] : shown) {
        SCOPED_TRACE(nstr);
        const auto line =
            std::ranges::find_if(lines, [code = nstr](const auto& l) { return l.nstr == code; });
        ASSERT_NE(line, lines.end());
        EXPECT_EQ(line->cname, name);
        EXPECT_EQ(line->edizm, unit);
        EXPECT_EQ(line->heading, heading);
    }
    EXPECT_TRUE(std::ranges::none_of(lines, [](const auto& l) { return l.nstr == 95 || l.nstr == 613; }));
    EXPECT_TRUE(std::ranges::is_sorted(lines, {}, &PlannedCostLine::nstr));
    stored(org.db(), 95);  // F2's row exists

    // a book row renumbered carries its line along; nothing is added twice
    auto book = db::Table::stored(org.db(), "zatr_plan");
    for (const auto& row : book.fetch({.where = "nstr = 13"})) book.update(row.recno(), {{"nstr", 14}});
    EXPECT_EQ(report.addFromBook(), 0);
    EXPECT_TRUE(std::ranges::any_of(report.lines(), [](const auto& l) { return l.nstr == 14; }));
}

// Worked by hand, without and with subordinates (D = 0, D = 2):
//   totals: 5811 = 4+1+2 = 7, 12130 = 12, 3781 = 60 | 1, 4288 = 7 (its formula gives 99); row 10 = 7 + 60 +
//   12 = 79 (12130 has no line: its sum is seeded); row 11 = 0 + 3; row 12's a95 names a cell of a factory
//   not in use: only b is seeded there, so it fails and keeps 4; 2148 = 60+40, 2149 = 30, 2657 = 10, 2658 =
//   6; 3165 = 100/10 | 60/8, 3166 = 30/6 | 10/5, 3167 = 0; 1628 = 100/(4*5) = 5, 1629 = 0 (F2 not in use),
//   1630 = 90/(3*2) = 15; D = 0: 12640 = 1200/(4*6) = 50, 12641 = 0, 12642 = 300/(2*5) = 30, 12638 =
//   (50+30)/2 = 40, 1118 = a10; D = 2: 1118 = (n2 of 1122..1169 = 2) / 2 = 1; 12640..12642 keep 12, 9, 6,
//   12638 = 27 / 2 = 13.5; the cells of 11, 13 (n1) and 23 (all three) keep what they hold.
TEST_F(PlannedCostTest, RecomputeWithAndWithoutSubordinates) {
    planFixture();
    const std::vector<Cells> common = {
        {5811, "7", "0", "0"},
        {3781, "60", "1", "30"},
        {4288, "99", "0"},
        {10, "79"},
        {12, "4"},
        {2148, "100"},
        {2149, "30"},
        {2657, "10"},
        {2658, "6"},
        {3165, "10", "7.5"},
        {3166, "5", "2"},
        {3167, "0", "0"},
        {1628, "5", "5"},
        {1629, "0", "0"},
        {1630, "15", "15"},
    };
    for (const auto& [subordinates, own] : std::vector<std::pair<int, std::vector<Cells>>>{
             {0,
              {{11, "3"},
               {13, "7", "8", "9"},
               {23, "1", "2", "3"},
               {1118, "79"},
               {12640, "50"},
               {12641, "0"},
               {12642, "30"},
               {12638, "40"}}},
             {2,
              {{11, "0"},
               {13, "70", "8", "9"},
               {23, "10", "20", "30"},
               {1118, "1", "1"},
               {12640, "12"},
               {12641, "9"},
               {12642, "6"},
               {12638, "13.5"}}},
         }) {
        SCOPED_TRACE(subordinates);
        db::Table::stored(org.db(), "zatr_plan_vuz").markDeleted(db::Query{});
        PlannedCostReport report(org.db(), kDay, subordinates);
        report.addFromBook();
        typeFixture();
        const auto result = report.evaluate();
        ASSERT_EQ(result.failures.size(), 1u);
        EXPECT_EQ(result.failures[0].row, 12);
        EXPECT_EQ(result.failures[0].formula, "a95");
        expectCells(org.db(), common);
        expectCells(org.db(), own);
    }
}

TEST_F(PlannedCostTest, SubordinatesAveragedThenUndone) {
    factory(org.db(), "F1", 1, true);
    factory(org.db(), "F2", 2, true);
    factory(org.db(), "F3", 3, true);
    bookRow(12638);
    PlannedCostReport report(org.db(), kDay, 2);
    report.addFromBook();
    type(org.db(), {12640, "12", "1"});
    type(org.db(), {12641, "4"});
    type(org.db(), {12642, "6"});
    std::vector<framework::consolidation::OrgLink> subordinates;
    for (const auto& [name, first, second] : std::vector<std::tuple<const char*, Cells, Cells>>{
             {"s1", {12640, "10", "2"}, {12641, "0"}}, {"s2", {12640, "20", "3"}, {12641, "8", "-1"}}}) {
        test::BranchFolder sub(dir / name);
        for (const auto& cells : {first, second})
            put(sub.db(), "zatr_plan_vuz",
                {{"nstr", cells.code},
                 {"datvz", day("2026-06-30")},
                 {"n1", amount(cells.n1)},
                 {"n2", amount(cells.n2 ? cells.n2 : "0")}});
        sub.close();
        subordinates.push_back({.key = name, .name = name, .folder = dir / name, .reportDb = {}});
    }
    // Adding: a rate is the mean of the subordinates' rates above 0, the own one left out: 12640 =
    // (10+20) / 2 = 15 (not (12+10+20) / 2 = 21), n2 added 1+2+3 = 6; 12641 = 8 / 1 (s1's 0 not counted,
    // not (4+0+8) / 1 = 12), n2 0 + -1 adds nothing; 12642, which no subordinate holds, keeps 6;
    // 12638 = (15+8+6) / 3 = 9.667. Subtracting gives the own 12 and 4 back; 12638 = 22 / 3 = 7.333.
    const std::vector<std::tuple<int, Cells, Cells, Cells>> steps = {
        {0, {12640, "15", "6"}, {12641, "8", "0"}, {12638, "9.667"}},
        {1, {12640, "12", "1"}, {12641, "4", "0"}, {12638, "7.333"}},
        {0, {12640, "15", "6"}, {12641, "8", "0"}, {12638, "9.667"}},
        {1, {12640, "12", "1"}, {12641, "4", "0"}, {12638, "7.333"}},
    };
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        auto order = subordinates;
        if (reversed) std::ranges::reverse(order);
        for (const auto& [op, first, second, average] : steps) {
            SCOPED_TRACE(op);
            ASSERT_TRUE(report.sumSubordinates(order, op));
            expectCells(org.db(), {first, second, average, {12642, "6"}});
            EXPECT_EQ(report.lines().front().isSum, op == 0);
        }
    }
}

// A route's distance is not added: after adding, it is the mean weighted by the tonnes carried, so the
// rate per tonne-kilometre divides the summed costs by the summed tonne-kilometres. Position 0: 100 t and
// 200 t, both 40 km, costs 1620 and 3240: 40 km (not 80), 4860 / (300 x 40) = 0.405 (not 0.203).
// Position 1: 1 t over 100 km beside 1000 t over 40 km, costs 10 and 4000: (100 + 40000) / 1001 = 40.060
// km, 4010 / (1001 x 40.060) = 0.100 = 4010 / 40100. Subtracting leaves the parent's own nothing.
TEST_F(PlannedCostTest, ADistanceIsWeightedByItsTonnesWhenTheSubordinatesAreAdded) {
    factory(org.db(), "F1", 1, true);
    factory(org.db(), "F2", 2, true);
    PlannedCostReport report(org.db(), kDay, 2);
    report.addFromBook();
    std::vector<framework::consolidation::OrgLink> subordinates;
    for (const auto& [name, cells] : std::vector<std::pair<const char*, std::vector<Cells>>>{
             {"s1", {{94, "0", "1620"}, {612, "0", "100"}, {1120, "0", "40"},
                     {95, "0", "10"}, {613, "0", "1"}, {1121, "0", "100"}}},
             {"s2", {{94, "0", "3240"}, {612, "0", "200"}, {1120, "0", "40"},
                     {95, "0", "4000"}, {613, "0", "1000"}, {1121, "0", "40"}}}}) {
        test::BranchFolder sub(dir / name);
        for (const auto& c : cells)
            put(sub.db(), "zatr_plan_vuz",
                {{"nstr", c.code}, {"datvz", day("2026-06-30")}, {"n2", amount(c.n2)}});
        sub.close();
        subordinates.push_back({.key = name, .name = name, .folder = dir / name, .reportDb = {}});
    }
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        auto order = subordinates;
        if (reversed) std::ranges::reverse(order);
        ASSERT_TRUE(report.sumSubordinates(order, 0));
        report.evaluate();
        expectCells(org.db(), {{612, nullptr, "300"}, {1120, nullptr, "40"}, {1628, "0.405", "0.405"},
                               {613, nullptr, "1001"}, {1121, nullptr, "40.06"}, {1629, "0.1", "0.1"}});
        ASSERT_TRUE(report.sumSubordinates(order, 1));
        report.evaluate();
        expectCells(org.db(), {{612, nullptr, "0"}, {1120, nullptr, "0"}, {1628, "0", "0"},
                               {1121, nullptr, "0"}, {1629, "0", "0"}});
    }
}

// The parent's own 1 t over 33.333 km beside 100 t and 200 t over 40 km adds to 12033.333 / 301 = 39.978 km
// (the field's three decimals, not 39.98); subtracting gives the typed 33.333 back (worked back from 39.978
// it would be 33.378, rounded to two decimals 33.33), in either order.
TEST_F(PlannedCostTest, SubtractingGivesBackTheParentsOwnDistanceBesideItsOwnTonnes) {
    factory(org.db(), "F1", 1, true);
    PlannedCostReport report(org.db(), kDay, 1);
    report.addFromBook();
    type(org.db(), {612, nullptr, "1"});
    type(org.db(), {1120, nullptr, "33.333"});
    std::vector<framework::consolidation::OrgLink> subordinates;
    for (const auto& [name, tonnes] :
         std::vector<std::pair<const char*, const char*>>{{"s1", "100"}, {"s2", "200"}}) {
        test::BranchFolder sub(dir / name);
        for (const auto& [code, n2] : std::vector<std::pair<int, const char*>>{{612, tonnes}, {1120, "40"}})
            put(sub.db(), "zatr_plan_vuz",
                {{"nstr", code}, {"datvz", day("2026-06-30")}, {"n2", amount(n2)}});
        sub.close();
        subordinates.push_back({.key = name, .name = name, .folder = dir / name, .reportDb = {}});
    }
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        auto order = subordinates;
        if (reversed) std::ranges::reverse(order);
        ASSERT_TRUE(report.sumSubordinates(order, 0));
        expectCells(org.db(), {{612, nullptr, "301"}, {1120, nullptr, "39.978"}});
        ASSERT_TRUE(report.sumSubordinates(order, 1));
        expectCells(org.db(), {{612, nullptr, "1"}, {1120, nullptr, "33.333"}});
    }
}

TEST_F(PlannedCostTest, AMissingSubordinateStopsByNameWithNothingWritten) {
    factory(org.db(), "F1", 1, true);
    PlannedCostReport report(org.db(), kDay, 2);
    report.addFromBook();
    type(org.db(), {12640, "10"});
    test::BranchFolder present(dir / "present");
    put(present.db(), "zatr_plan_vuz", {{"nstr", 12640}, {"datvz", day("2026-06-30")}, {"n1", amount("5")}});
    present.close();
    const std::vector<framework::consolidation::OrgLink> subordinates = {
        {.key = "present", .name = "present", .folder = dir / "present", .reportDb = {}},
        {.key = "gone", .name = "Шахта Відсутня", .folder = dir / "gone", .reportDb = {}}};
    try {
        report.sumSubordinates(subordinates, 0);
        FAIL() << "no error";
    } catch (const framework::consolidation::ConsolidationError& e) {
        EXPECT_NE(std::string(e.what()).find("Шахта Відсутня"), std::string::npos) << e.what();
    }
    expectCells(org.db(), {{12640, "10"}});
    EXPECT_FALSE(report.lines().front().isSum);
}

}  // namespace
}  // namespace pelt::reports::branch
