#include "reports/branch/demo_branch_reports.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "framework/consolidation/tree_walk.h"
#include "platform/db/container.h"
#include "reports/branch/brand_report.h"
#include "reports/branch/cost_report.h"
#include "reports/branch/demo_members.h"
#include "reports/branch/indicators_report.h"
#include "reports/branch/plan_report.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::branch {

namespace {

// A cell a leaf types: (base + perQuarter × quarter) × share for amounts, a tenth less a year before;
// base + perQuarter × quarter + share / 6 for qualities and prices, so that larger leaves weigh in
// differently.
struct Typed {
    int row;
    std::string_view field;
    int base;
    int perQuarter;
    bool perShare = true;
};

constexpr Typed kPlan[] = {
    {31, "f_pvg1_1", 100, 10},
    {32, "f_pvg1_1", 60, 5},
    {31, "f_pvg1_2", 12, 0, false},
    {32, "f_pvg1_2", 15, 0, false},
};

// Plan volumes of the brands with a plan row are pulled; the third brand is mined without a plan.
constexpr Typed kBrand[] = {
    {31, "v_f_obsyag", 95, 10},    {32, "v_f_obsyag", 62, 5},     {33, "v_f_obsyag", 20, 1},
    {31, "v_p_zol", 12, 0, false}, {32, "v_p_zol", 15, 0, false}, {33, "v_p_zol", 10, 0, false},
    {31, "v_f_zol", 13, 0, false}, {32, "v_f_zol", 14, 0, false}, {33, "v_f_zol", 11, 0, false},
};

// Each cost in its variable (three fifths) and fixed parts.
constexpr Typed kCost[] = {
    {11, "psum_all", 300, 10}, {11, "psum_zmin", 180, 6}, {11, "psum_post", 120, 4},
    {12, "psum_all", 120, 10}, {12, "psum_zmin", 72, 6},  {12, "psum_post", 48, 4},
    {13, "psum_all", 80, 10},  {13, "psum_zmin", 48, 6},  {13, "psum_post", 32, 4},
    {20, "psum_all", 500, 10}, {20, "psum_zmin", 300, 6}, {20, "psum_post", 200, 4},
    {30, "psum_all", 110, 10}, {30, "psum_zmin", 66, 6},  {30, "psum_post", 44, 4},
    {40, "psum_all", 90, 10},  {40, "psum_zmin", 54, 6},  {40, "psum_post", 36, 4},
    {50, "psum_all", 60, 10},  {50, "psum_zmin", 36, 6},  {50, "psum_post", 24, 4},
    {60, "psum_all", 70, 10},  {60, "psum_zmin", 42, 6},  {60, "psum_post", 28, 4},
    {70, "psum_all", 40, 10},  {70, "psum_zmin", 24, 6},  {70, "psum_post", 16, 4},
    {11, "fsum_all", 307, 10}, {11, "fsum_zmin", 184, 6}, {11, "fsum_post", 123, 4},
    {12, "fsum_all", 127, 10}, {12, "fsum_zmin", 76, 6},  {12, "fsum_post", 51, 4},
    {13, "fsum_all", 87, 10},  {13, "fsum_zmin", 52, 6},  {13, "fsum_post", 35, 4},
    {20, "fsum_all", 507, 10}, {20, "fsum_zmin", 304, 6}, {20, "fsum_post", 203, 4},
    {30, "fsum_all", 117, 10}, {30, "fsum_zmin", 70, 6},  {30, "fsum_post", 47, 4},
    {40, "fsum_all", 97, 10},  {40, "fsum_zmin", 58, 6},  {40, "fsum_post", 39, 4},
    {50, "fsum_all", 67, 10},  {50, "fsum_zmin", 40, 6},  {50, "fsum_post", 27, 4},
    {60, "fsum_all", 77, 10},  {60, "fsum_zmin", 46, 6},  {60, "fsum_post", 31, 4},
    {70, "fsum_all", 47, 10},  {70, "fsum_zmin", 28, 6},  {70, "fsum_post", 19, 4},
};

// Mined volumes and the full cost are pulled from the plan, brand and cost reports.
constexpr Typed kIndicators[] = {
    {4, "sum_plan", 130, 12}, {4, "sum_zvit", 128, 12},          {10, "sum_plan", 40, 1},
    {10, "sum_zvit", 39, 1},  {21, "sum_plan", 1500, 10, false}, {21, "sum_zvit", 1520, 10, false},
};

void type(LetterMapReport& report, std::span<const Typed> cells, int share, int quarter, int yearsBack) {
    for (const auto& line : report.gridSet())
        for (const auto& cell : cells)
            if (cell.row == rowNumber(line)) {
                const std::int64_t base = cell.base + cell.perQuarter * quarter;
                report.write(line["pkey"].text(), cell.field,
                             cell.perShare ? db::Decimal::fromMantissa(base * share * (10 - yearsBack), 1)
                                           : db::Decimal(base + share / 6));
            }
}

// The coal brands picked for the lines of coking and of energy coal.
constexpr std::pair<int, std::string_view> kCoalBrands[] = {{2, "_VM0000004"}, {3, "_VM0000001"}};

void pickBrands(IndicatorsReport& report) {
    for (const auto& line : report.lines())
        for (const auto& [row, brand] : kCoalBrands)
            if (line.nstr == row) report.setBrand(line.pkey, brand);
}

void check(const framework::formula::RunResult& result) {
    if (!result.failures.empty()) throw std::runtime_error(result.message());
}

void pull(LetterMapReport& report) {
    const auto result = report.pull();
    if (!result.unresolved.empty()) throw std::runtime_error(unresolvedMessage(result.unresolved));
}

// Created from the book; a leaf types, pulls when `pulls`, and recomputes; a parent adds its subordinates.
void fill(LetterMapReport& report, std::span<const Typed> cells, bool pulls, const DemoMember& member,
          int quarter, int yearsBack) {
    report.addFromBook();
    if (!member.subordinates.empty()) {
        if (const auto result = report.sumSubordinates(member.subordinates, 0)) check(*result);
        return;
    }
    type(report, cells, framework::consolidation::demoShare(member.depth), quarter, yearsBack);
    if (pulls) pull(report);
    check(report.evaluate());
}

}  // namespace

void writeDemoBranchReports(const std::filesystem::path& dataRoot, int year) {
    for (const auto& member : demoMembersChildrenFirst(dataRoot)) {
        db::Container branch(shell::branchDatabaseOf(member.link.folder));
        // The year before first: its brand facts are this year's previous-year inputs.
        for (int yearsBack = 1; yearsBack >= 0; --yearsBack)
            for (int quarter = 1; quarter <= 2; ++quarter) {
                const auto date = text::lastDayOfMonth({year - yearsBack, 3 * quarter, 1});
                PlanReport plan(branch, date);
                fill(plan, kPlan, false, member, quarter, yearsBack);
                BrandReport brand(branch, date);
                fill(brand, kBrand, true, member, quarter, yearsBack);
                CostReport cost(branch, date);
                fill(cost, kCost, true, member, quarter, yearsBack);
                IndicatorsReport indicators(branch, date);
                fill(indicators, kIndicators, true, member, quarter, yearsBack);
                pickBrands(indicators);
            }
    }
}

}  // namespace pelt::reports::branch
