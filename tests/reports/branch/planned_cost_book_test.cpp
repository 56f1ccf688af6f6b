#include <gtest/gtest.h>

#include <map>

#include "branch_fixture.h"
#include "platform/fs/program_folder.h"
#include "reports/branch/demo_labour.h"
#include "reports/branch/planned_cost_report.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

using test::amount;

constexpr text::Date kDay{2026, 6, 30};

struct Cells {
    int code;
    const char* n1;
    const char* n2;
    const char* n3;
};

std::map<int, PlannedCostLine> linesByCode(const PlannedCostReport& report) {
    std::map<int, PlannedCostLine> lines;
    for (auto& line : report.lines()) lines.emplace(line.nstr, std::move(line));
    return lines;
}

void type(PlannedCostReport& report, const std::vector<Cells>& cells) {
    const auto lines = linesByCode(report);
    for (const auto& c : cells) {
        ASSERT_TRUE(lines.contains(c.code)) << c.code;
        for (const auto& [field, text] : {std::pair{"n1", c.n1}, {"n2", c.n2}, {"n3", c.n3}})
            if (text) report.write(lines.at(c.code).pkey, field, amount(text));
    }
}

void expectLines(const PlannedCostReport& report, const std::vector<Cells>& expected) {
    const auto lines = linesByCode(report);
    for (const auto& c : expected) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(lines.contains(c.code));
        const auto& values = lines.at(c.code).values;
        EXPECT_EQ(values[0], amount(c.n1));
        EXPECT_EQ(values[1], amount(c.n2));
        EXPECT_EQ(values[2], amount(c.n3));
    }
}

// The shipped book over a leaf's typed parts: cost lines and transports total their production and
// administrative parts, production costs and transport total their lines, the cost of a tonne divides by
// the marketable volume (0 without one), processing reads the volume delivered to the factories, used or
// not. A wrong total typed by hand is replaced.
TEST(InstalledPlannedCostBook, TotalRowsSumTheirParts) {
    pelt::test::TempDir dir;
    test::BranchFolder org{dir / "org"};
    copyTemplateBooks(fs::programFolder(), org.db());
    PlannedCostReport report(org.db(), kDay, 0);
    report.addFromBook();
    type(report, {
                     {8, "500", nullptr, nullptr},
                     {23, "999", "100", "20"},
                     {25, nullptr, "50", "10"},
                     {28, nullptr, "11", "2"},
                     {57, nullptr, "30", "0"},
                     {75, nullptr, "9", "8"},
                     {3680, nullptr, "7", "1"},
                     {3688, nullptr, "4", "0.5"},
                     {3698, nullptr, "0", "2"},
                     {3735, nullptr, "6", "3"},
                     {5813, "120", nullptr, nullptr},
                     {5814, "80", nullptr, nullptr},
                 });
    // The third factory of the book is not in use: its line is hidden but still enters the total.
    {
        auto table = db::Table::stored(org.db(), "zatr_plan_vuz");
        const auto rows = table.fetch({.where = "nstr = 5815"});
        ASSERT_EQ(rows.size(), 1U);
        table.update(rows[0].recno(), {{"n1", amount("25")}});
    }
    EXPECT_TRUE(report.evaluate().failures.empty());
    expectLines(report, {
                            {5, "225", "0", "0"},
                            {23, "120", "100", "20"},
                            {25, "60", "50", "10"},
                            {28, "13", "11", "2"},
                            {57, "30", "30", "0"},
                            {75, "17", "9", "8"},
                            {11, "240", "200", "40"},
                            {86, "0.48", "0.4", "0.08"},
                            {3680, "8", "7", "1"},
                            {3688, "4.5", "4", "0.5"},
                            {3698, "2", "0", "2"},
                            {3673, "14.5", "11", "3.5"},
                            {3735, "9", "6", "3"},
                        });

    type(report, {{8, "0", nullptr, nullptr}});
    EXPECT_TRUE(report.evaluate().failures.empty());
    expectLines(report, {{86, "0", "0", "0"}, {11, "240", "200", "40"}});
}

}  // namespace
}  // namespace pelt::reports::branch
