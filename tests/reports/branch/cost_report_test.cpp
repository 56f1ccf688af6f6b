/*
 * Takes a CostReport through its operations on a small database: adding lines from the cost book,
 * evaluating formulas, rounding, dividing, zeroing, and adding or subtracting subordinates. The
 * steps within a test build on each other, since each works on the values the previous one left,
 * so their order matters. Lines are read from the report again before each comparison. Rows of
 * another date share the same table and must stay untouched.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "branch_fixture.h"
#include "reports/branch/cost_report.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

using test::amount;
using test::day;

constexpr text::Date kDay{2026, 3, 31};

class CostTest : public ::testing::Test {
protected:
    pelt::test::TempDir dir;
    test::BranchFolder org{dir / "org"};

    // Returns the new row's record number, which the tests keep for marking a row deleted or
    // fetching it again.
    std::int64_t put(const char* table, db::FieldValues values) {
        return db::Table::stored(org.db(), table).insert(values);
    }
    CostLine line(CostReport& report, int nstr) {
        for (auto& l : report.lines())
            if (l.nstr == nstr) return l;
        // Records the failure without ending the test; the caller goes on with a blank line.
        ADD_FAILURE() << "no line " << nstr;
        return {};
    }
    // The ten values of a line in the letter map's order.
    void expectValues(CostReport& report, int nstr, const std::array<const char*, 10>& values) {
        const auto l = line(report, nstr);
        for (std::size_t i = 0; i < values.size(); ++i) {
            SCOPED_TRACE(kCostColumns[i].value);
            EXPECT_EQ(l.values[i], amount(values[i]));
        }
    }
};

TEST_F(CostTest, LinesFromTheBookComputedRoundedDividedAndZeroed) {
    put("zatr_gr_spr", {{"pkey", "G0"}, {"cname", "Група 0"}, {"tp", 0}});
    put("zatr_gr_spr", {{"pkey", "G2"}, {"cname", "Група 2"}, {"tp", 2}});
    // In the formulas the number is the row and the letter the column: a, b and d are the planned
    // total, variable and fixed sums, f, j and k the same for the fact.
    put("zatr_spr", {{"pkey", "Z20"},
                     {"zatr_gr", "G2"},
                     {"cname", "Адміністративні"},
                     {"nstr", 20},
                     {"f_psum_all", "b20+d20"},
                     {"f_pproc_zmin", "iif(a20==0,0,b20*100/a20)"},
                     {"f_pproc_post", "iif(a20==0,0,d20*100/a20)"},
                     {"f_fsum_all", "j20+k20"},
                     {"f_fproc_zmin", "iif(f20==0,0,j20*100/f20)"},
                     {"f_fproc_post", "k20*100/f20"}});
    put("zatr_spr", {{"pkey", "Z10"}, {"zatr_gr", "G0"}, {"cname", "Матеріали"}, {"nstr", 10}});
    put("zatr_spr", {{"pkey", "Z30"}, {"zatr_gr", "G0"}, {"nstr", 30}});
    const auto gone = put("zatr_spr", {{"pkey", "Z40"}, {"nstr", 40}});
    db::Table::stored(org.db(), "zatr_spr").markDeleted(gone);
    // A line already stored for the day whose kind is not in the book; it must survive the adding
    // and, having no formulas, keep its 7 through evaluation.
    put("zatr_vuz",
        {{"zatr_spr", "NOPE"}, {"nstr", 5}, {"datvz", day("2026-03-31")}, {"psum_all", amount("7")}});
    // Same row number on another date; its 5000 is checked at the end, after the report has been
    // rounded, divided and zeroed.
    const auto otherDay =
        put("zatr_vuz",
            {{"zatr_spr", "Z20"}, {"nstr", 20}, {"datvz", day("2026-02-28")}, {"psum_all", amount("5000")}});

    CostReport report(org.db(), kDay);
    // Rows 10, 20 and 30 are added and the deleted 40 is not; a second call finds them present and
    // adds nothing.
    EXPECT_EQ(report.addFromBook(), 3);
    EXPECT_EQ(report.addFromBook(), 0);
    const auto lines = report.lines();
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::tuple<int, const char*, const char*, const char*, bool>> shown = {
        {5, "Витрати на збут", "", "", false},
        {10, "Повна собівартість", "Група 0", "Матеріали", false},
        {20, "Адміністративні витрати", "Група 2", "Адміністративні", true},
        {30, "Повна собівартість", "Група 0", "", false},
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto& [nstr, section, group, name, formulas] = shown[i];
        SCOPED_TRACE(nstr);
        EXPECT_EQ(lines[i].nstr, nstr);
        EXPECT_EQ(lines[i].section, section);
        EXPECT_EQ(lines[i].group, group);
        EXPECT_EQ(lines[i].name, name);
        EXPECT_EQ(lines[i].hasFormulas, formulas);
    }
    // the group key goes with an unnamed kind only
    const auto stored = db::Table::stored(org.db(), "zatr_vuz").fetch({.where = "nstr IN (20, 30)"});
    // The query also returns February's row 20, which the date test skips.
    for (const auto& row : stored)
        if (row["datvz"].date() == "2026-03-31") {
            EXPECT_EQ(row["zatr_gr"].text(), rowNumber(row) == 30 ? "G0" : "");
        }

    const auto key = line(report, 20).pkey;
    // Just the parts are entered; evaluation derives the rest: 300 + 100 = 400, 300 * 100 / 400 =
    // 75, 1 + 2 = 3, 1 * 100 / 3 = 33.33.
    report.write(key, "psum_zmin", amount("300"));
    report.write(key, "psum_post", amount("100"));
    report.write(key, "fsum_zmin", amount("1"));
    report.write(key, "fsum_post", amount("2"));
    EXPECT_TRUE(report.evaluate().failures.empty());
    expectValues(report, 20, {"400", "300", "75", "100", "25", "3", "1", "33.33", "2", "66.67"});
    expectValues(report, 5, {"7", "0", "0", "0", "0", "0", "0", "0", "0", "0"});

    report.round(0);
    expectValues(report, 20, {"400", "300", "75", "100", "25", "3", "1", "33", "2", "67"});
    // Shares are divided like sums and the results kept to two places, halves going up: 75 gives
    // 0.075, shown as 0.08, and 3 gives 0.003, shown as 0.
    report.divideBy1000();
    expectValues(report, 20, {"0.4", "0.3", "0.08", "0.1", "0.03", "0", "0", "0.03", "0", "0.07"});
    report.setNull();
    expectValues(report, 20, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    expectValues(report, 5, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    EXPECT_EQ((*db::Table::stored(org.db(), "zatr_vuz").get(otherDay))["psum_all"].decimal(), amount("5000"));
}

TEST_F(CostTest, SubordinatesAddedSubtractedAndAddedAgain) {
    put("zatr_spr", {{"pkey", "Z20"}, {"cname", "Вид"}, {"nstr", 20}, {"f_psum_all", "b20+d20"}});
    CostReport report(org.db(), kDay);
    report.addFromBook();
    const auto key = line(report, 20).pkey;
    report.write(key, "psum_zmin", amount("300"));
    report.write(key, "fsum_post", amount("4"));
    test::BranchFolder sub(dir / "sub");
    // Has no kind, so the row number 20 is what ties it to the report's line.
    db::Table::stored(sub.db(), "zatr_vuz")
        .insert(db::FieldValues{{"nstr", 20},
                                {"datvz", day("2026-03-31")},
                                {"psum_zmin", amount("50")},
                                {"psum_post", amount("25")},
                                {"fsum_post", amount("-1")}});
    // Closed before the report reaches the same database through its folder.
    sub.close();
    const std::vector<framework::consolidation::OrgLink> subordinates = {
        {.key = "sub", .name = "sub", .folder = dir / "sub"}};

    // Operation 0 adds and 1 subtracts, each round starting from the last one's result. Adding
    // gives 300 + 50 = 350 and, by the formula, 350 + 25 = 375; subtracting returns to 300. The
    // factual fixed sum stays 4 throughout, so the subordinate's -1 is not counted.
    for (const auto& [op, plan, total, summed] : std::vector<std::tuple<int, const char*, const char*, bool>>{
             {0, "350", "375", true}, {1, "300", "300", false}, {0, "350", "375", true}}) {
        SCOPED_TRACE(op);
        ASSERT_TRUE(report.sumSubordinates(subordinates, op));
        expectValues(report, 20, {total, plan, "0", op == 0 ? "25" : "0", "0", "0", "0", "0", "4", "0"});
        EXPECT_EQ(line(report, 20).isSum, summed);
    }
}

}  // namespace
}  // namespace pelt::reports::branch
