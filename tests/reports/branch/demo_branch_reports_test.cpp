#include "reports/branch/demo_branch_reports.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/consolidation/org_links.h"
#include "platform/fs/program_folder.h"
#include "print_fixture.h"
#include "reports/branch/brand_report.h"
#include "reports/branch/cost_report.h"
#include "reports/branch/demo_labour.h"
#include "reports/branch/demo_members.h"
#include "reports/branch/demo_planned_cost.h"
#include "reports/branch/factor_analysis.h"
#include "reports/branch/indicators_report.h"
#include "reports/branch/plan_report.h"
#include "reports/branch/prints/cost_prints.h"
#include "reports/branch/report_dates.h"
#include "support/dbf_bytes.h"
#include "support/demo_state.h"
#include "support/demo_tree.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

constexpr text::Date kFirstQuarter{2027, 3, 31};
constexpr text::Date kSecondQuarter{2027, 6, 30};

// One cell of the report's line with that row number, as the grid shows it.
struct Expected {
    int row;
    const char* field;
    const char* value;
};

db::Decimal cell(const LetterMapReport& report, int row, std::string_view field) {
    for (const auto& line : report.gridSet())
        if (rowNumber(line) == row) return line[field].decimal();
    ADD_FAILURE() << "no line " << row;
    return {};
}

void expectCells(const LetterMapReport& report, const std::vector<Expected>& expected) {
    for (const auto& e : expected)
        EXPECT_EQ(cell(report, e.row, e.field), *db::Decimal::parse(e.value)) << e.row << " " << e.field;
}

// The demo is built once: the library is a leaf with share 25 under the root; the leaves' shares add up
// to 25 + 3 × 6 = 43, and the root holds the sums of its children, which hold the sums of theirs.
class DemoBranchReports : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<pelt::test::TempDir>();
        pelt::test::openDemoInstallation(dir_->path());
        const auto& root = shell::appState().MAIN_DB_PATH;
        writeDemoLabour(root, fs::programFolder(), 2027);
        writeDemoPlannedCost(root, 2027);
        writeDemoBranchReports(root, 2027);
        const auto tree = pelt::test::enterDemoRoot();
        root_ = tree.members.front().link;
        for (const auto& member : demoMembersChildrenFirst(root)) {
            if (member.link.key == root_.key) rootChildren_ = member.subordinates;
            if (member.subordinates.empty()) shares_ += framework::consolidation::demoShare(member.depth);
            if (member.subordinates.empty() && member.depth == 1) leaf_ = member.link;
        }
    }
    static void TearDownTestSuite() { dir_.reset(); }

    static db::Container branchOf(const framework::consolidation::OrgLink& org) {
        return db::Container(shell::branchDatabaseOf(org.folder));
    }

    static std::unique_ptr<pelt::test::TempDir> dir_;
    static framework::consolidation::OrgLink root_, leaf_;
    static std::vector<framework::consolidation::OrgLink> rootChildren_;
    static int shares_;
};

std::unique_ptr<pelt::test::TempDir> DemoBranchReports::dir_;
framework::consolidation::OrgLink DemoBranchReports::root_, DemoBranchReports::leaf_;
std::vector<framework::consolidation::OrgLink> DemoBranchReports::rootChildren_;
int DemoBranchReports::shares_ = 0;

TEST_F(DemoBranchReports, EveryReportListsTheDemoDates) {
    ASSERT_EQ(shares_, 43);
    ASSERT_FALSE(leaf_.key.empty());
    for (const auto& org : {root_, leaf_}) {
        auto branch = branchOf(org);
        for (const char* table : {"tep_zvit", "zatr_vuz", "marka_plan_vuz", "marka_vuz"})
            EXPECT_EQ(ReportDates(branch, table).dates(),
                      (std::vector<text::Date>{kSecondQuarter, kFirstQuarter, {2026, 6, 30}, {2026, 3, 31}}))
                << org.name << " " << table;
        EXPECT_EQ(ReportDates(branch, "zatr_plan_vuz").dates(),
                  (std::vector<text::Date>{kSecondQuarter, kFirstQuarter}));
    }
}

// The leaf plans 110 and 65 per share of its two brands in the first quarter, 120 and 70 in the second;
// the total row adds them. The ash of the first brand is 12 + share / 6: 16 in the library, 13 in the
// leaves of share 6; the root weighs them by volume: (13 × 18 + 16 × 25) / 43 = 14.74.
TEST_F(DemoBranchReports, PlanTotalsItsBrands) {
    auto leaf = branchOf(leaf_);
    expectCells(PlanReport(leaf, kFirstQuarter), {{31, "f_pvg1_1", "2750"},
                                                  {32, "f_pvg1_1", "1625"},
                                                  {30, "f_pvg1_1", "4375"},
                                                  {31, "f_pvg1_2", "16"}});
    expectCells(PlanReport(leaf, kSecondQuarter), {{30, "f_pvg1_1", "4750"}});
    auto root = branchOf(root_);
    expectCells(PlanReport(root, kFirstQuarter), {{30, "f_pvg1_1", "7525"}, {31, "f_pvg1_2", "14.74"}});
}

// First quarter, per share: plans 110 and 65 (pulled from the plan; the third brand has none), facts
// 105, 67 and 21, a year before a tenth less: 94.5, 60.3 and 18.9. Fact share of the first brand
// 105/193 = 54.40 %, against the year before 193/173.7 = 111.11 %. Fact ash 13, 14 and 11 + share / 6: in the
// library 17, 18 and 15, total (105×17 + 67×18 + 21×15)/193 = 3306/193 = 17.13; in the root, by volume,
// (14×18 + 17×25)/43 = 15.74, (15×18 + 18×25)/43 = 16.74 and (12×18 + 15×25)/43 = 13.74, total (105×15.74 +
// 67×16.74 + 21×13.74)/193 = 3062.82/193 = 15.87.
TEST_F(DemoBranchReports, BrandPullsItsPlanAndReadsTheYearBefore) {
    auto leaf = branchOf(leaf_);
    expectCells(BrandReport(leaf, kFirstQuarter), {
                                                      {31, "v_p_obsyag", "2750"},
                                                      {32, "v_p_obsyag", "1625"},
                                                      {30, "v_p_obsyag", "4375"},
                                                      {30, "v_f_obsyag", "4825"},
                                                      {31, "v_f_vaga", "54.40"},
                                                      {30, "v_f_zol", "17.13"},
                                                      {31, "fv_f_obsyag", "2362.5"},
                                                      {31, "v_vif_plus", "262.5"},
                                                      {30, "v_vif_plus", "482.5"},
                                                      {30, "v_vif_proc", "111.11"},
                                                  });
    auto root = branchOf(root_);
    expectCells(BrandReport(root, kFirstQuarter), {{30, "v_f_obsyag", "8299"},
                                                   {31, "v_f_zol", "15.74"},
                                                   {32, "v_f_zol", "16.74"},
                                                   {33, "v_f_zol", "13.74"},
                                                   {30, "v_f_zol", "15.87"},
                                                   {30, "v_vif_proc", "111.11"}});
}

// Per share, plan and fact: materials 310 + 130 + 90 = 530 and 317 + 137 + 97 = 551; production
// 530 + 510 + 120 + 100 + 70 = 1330 and 551 + 517 + 127 + 107 + 77 = 1379; full cost with 80 + 50 and
// 87 + 57: 1460 and 1523. Variable parts of the materials 186 + 78 + 54 = 318 of 530, 60 %, and
// 190 + 82 + 58 = 330 of 551, 59.89 %.
TEST_F(DemoBranchReports, CostTotalsItsGroups) {
    auto leaf = branchOf(leaf_);
    expectCells(CostReport(leaf, kFirstQuarter), {{10, "psum_all", "13250"},
                                                  {10, "psum_zmin", "7950"},
                                                  {10, "pproc_zmin", "60"},
                                                  {10, "fsum_zmin", "8250"},
                                                  {10, "fproc_zmin", "59.89"},
                                                  {10, "fsum_all", "13775"},
                                                  {55, "psum_all", "33250"},
                                                  {55, "fsum_all", "34475"},
                                                  {80, "psum_all", "36500"},
                                                  {80, "fsum_all", "38075"}});
    auto root = branchOf(root_);
    expectCells(CostReport(root, kFirstQuarter), {{80, "psum_all", "62780"}, {80, "fsum_all", "65489"}});
}

// The leaf's first quarter on the installed cost book: each section opens with its total line, the
// production cost 33250 / 34475 (row 55) over its groups, the materials 13250 / 13775 a line of their own.
TEST_F(DemoBranchReports, TheCostPeriodPrintOpensEachSectionWithItsTotal) {
    auto leaf = branchOf(leaf_);
    pelt::test::ScopedMessages messages;
    messages->answers = {false};
    const BranchPrintContext context{.sabFolder = dir_->path() / "SAB", .ownName = "Бібліотека"};
    ASSERT_TRUE(printCostPeriod(leaf, {{2027, 1, 1}, kFirstQuarter}, context));
    const pelt::test::DbfBytes cur(dir_->path() / "SAB" / "zatr_cur.dbf");
    const std::vector<std::tuple<const char*, const char*, const char*, const char*>> heads = {
        {"1.", "ПОВНА СОБІВАРТІСТЬ", "36500.0", "38075.0"},
        {"I.", "ВИРОБНИЧА СОБІВАРТІСТЬ", "33250.0", "34475.0"},
        {"1", "Матеріальні витрати", "13250.0", "13775.0"},
    };
    ASSERT_GE(cur.records, heads.size());
    for (std::size_t r = 0; r < heads.size(); ++r) {
        const auto& [label, name, plan, fact] = heads[r];
        SCOPED_TRACE(r);
        EXPECT_EQ(cur.field(r, "NSTR"), test::field(label, 10));
        EXPECT_EQ(cur.field(r, "CNAME"), test::field(name, 70));
        EXPECT_EQ(cur.field(r, "F1"), test::number(plan, 12));
        EXPECT_EQ(cur.field(r, "F6"), test::number(fact, 12));
    }
    for (std::size_t r = heads.size(); r < cur.records; ++r)
        EXPECT_NE(cur.field(r, "CNAME"), test::field("Виробнича собівартість", 70))
            << "printed once, as the heading";
}

// The factor analysis lists the installed book's group rows, which have no name of their own, by their
// groups.
TEST_F(DemoBranchReports, TheFactorAnalysisNamesTheBooksGroupRowsByTheirGroups) {
    auto leaf = branchOf(leaf_);
    const std::vector<CostItem> items = costItems(leaf);
    std::map<std::string, std::string> byKey;
    for (const CostItem& item : items) {
        EXPECT_FALSE(item.name.empty()) << item.key;
        byKey[item.key] = item.name;
    }
    EXPECT_EQ(byKey["_ZS0000010"], "Матеріальні витрати");
    EXPECT_EQ(byKey["_ZS0000060"], "Адміністративні витрати");
    EXPECT_EQ(byKey["_ZS0000080"], "Повна собівартість");
}

// The indicators pull the mined volumes from the plan and brand reports (plans 175, 110 and 65, facts
// 193, coking 105 + 21, energy 67 per share) and the full cost from the cost report (1460 and 1523); over the
// marketable 142 and 140 a tonne costs 10.28 and 10.88; 193 mined by 40 people is 4825 a head; against
// the 173.7 of a year before 111.11 %. The root's ratios come from its sums again after subtracting and
// adding its subordinates.
TEST_F(DemoBranchReports, IndicatorsPullCostAndBrandsAndAddTheSubordinates) {
    auto leaf = branchOf(leaf_);
    expectCells(IndicatorsReport(leaf, kFirstQuarter), {
                                                           {1, "sum_plan", "4375"},
                                                           {1, "sum_zvit", "4825"},
                                                           {2, "sum_plan", "2750"},
                                                           {3, "sum_plan", "1625"},
                                                           {2, "sum_zvit", "3150"},
                                                           {3, "sum_zvit", "1675"},
                                                           {19, "sum_plan", "36500"},
                                                           {19, "sum_zvit", "38075"},
                                                           {20, "sum_plan", "10.28"},
                                                           {20, "sum_zvit", "10.88"},
                                                           {11, "sum_zvit", "4825"},
                                                           {1, "sum_fakt", "4342.5"},
                                                           {1, "vr_p", "111.11"},
                                                       });
    expectCells(IndicatorsReport(leaf, kSecondQuarter), {{1, "sum_zvit", "5225"}});
    for (const auto& line : IndicatorsReport(leaf, kFirstQuarter).lines())
        EXPECT_EQ(line.brand, line.nstr == 2   ? "_VM0000004"
                              : line.nstr == 3 ? "_VM0000001"
                                               : "")
            << line.nstr;

    auto root = branchOf(root_);
    IndicatorsReport report(root, kFirstQuarter);
    const std::vector<Expected> added = {{1, "sum_zvit", "8299"},
                                         {19, "sum_plan", "62780"},
                                         {20, "sum_zvit", "10.88"},
                                         {11, "sum_zvit", "4825"}};
    expectCells(report, added);
    ASSERT_TRUE(report.sumSubordinates(rootChildren_, 1));
    expectCells(report,
                {{1, "sum_zvit", "0"}, {19, "sum_plan", "0"}, {20, "sum_zvit", "0"}, {11, "sum_zvit", "0"}});
    ASSERT_TRUE(report.sumSubordinates(rootChildren_, 0));
    expectCells(report, added);
}

}  // namespace
}  // namespace pelt::reports::branch
