/*
 * Fills four reports in each demo member's database for two quarters of two years. Members come
 * children first, because a parent's figures are summed from its subordinates, which must already
 * be written. Only leaves type cells, taken from the tables of row numbers and amounts; fill()
 * then pulls where asked and evaluates. An unresolved pull or a failed formula throws, which ends
 * the run at that report.
 */
#include "reports/branch/demo_branch_reports.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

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

// A cell a leaf types: (base + perQuarter × quarter − 5 × years back) × share for amounts; base +
// perQuarter × quarter + share / 6 for qualities and prices, so that larger leaves weigh in differently.
struct Typed {
    // Compared with the line's row number; an entry whose row the report lacks is passed over
    // silently.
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

// Plan volumes of the brands with a plan row are pulled.
constexpr Typed kBrand[] = {
    {33, "v_p_obsyag", 18, 1},     {31, "v_f_obsyag", 95, 10},    {32, "v_f_obsyag", 62, 5},
    {33, "v_f_obsyag", 20, 1},     {31, "v_p_zol", 12, 0, false}, {32, "v_p_zol", 15, 0, false},
    {33, "v_p_zol", 10, 0, false}, {31, "v_f_zol", 13, 0, false}, {32, "v_f_zol", 14, 0, false},
    {33, "v_f_zol", 11, 0, false},
};

// Each fsum_all base is the psum_all base of the same row plus 7, so the two typed amounts differ
// by 7 times the leaf's share in every quarter and year.
constexpr Typed kCost[] = {
    {11, "psum_all", 300, 10}, {12, "psum_all", 120, 10}, {13, "psum_all", 80, 10},
    {20, "psum_all", 500, 10}, {30, "psum_all", 110, 10}, {40, "psum_all", 90, 10},
    {50, "psum_all", 60, 10},  {60, "psum_all", 70, 10},  {70, "psum_all", 40, 10},
    {11, "fsum_all", 307, 10}, {12, "fsum_all", 127, 10}, {13, "fsum_all", 87, 10},
    {20, "fsum_all", 507, 10}, {30, "fsum_all", 117, 10}, {40, "fsum_all", 97, 10},
    {50, "fsum_all", 67, 10},  {60, "fsum_all", 77, 10},  {70, "fsum_all", 47, 10},
};

// Mined volumes and the full cost are pulled from the brand and cost reports.
constexpr Typed kIndicators[] = {
    {2, "sum_plan", 118, 11},          {3, "sum_plan", 60, 5},
    {4, "sum_plan", 130, 12},          {4, "sum_zvit", 128, 12},
    {10, "sum_plan", 40, 1},           {10, "sum_zvit", 39, 1},
    {21, "sum_plan", 1500, 10, false}, {21, "sum_zvit", 1520, 10, false},
};

void type(LetterMapReport& report, std::span<const Typed> cells, int share, int quarter, int yearsBack) {
    for (const auto& line : report.gridSet())
        for (const auto& cell : cells)
            if (cell.row == rowNumber(line)) {
                // With share 6, quarter 2 and one year back, the kPlan entry for row 31 with base
                // 100 gives (100 + 20 - 5) * 6 = 690, and the one with base 12 gives 12 + 0 + 1 =
                // 13. The division is whole, so a share below 6 adds nothing.
                const int value = cell.perShare
                                      ? (cell.base + cell.perQuarter * quarter - 5 * yearsBack) * share
                                      : cell.base + cell.perQuarter * quarter + share / 6;
                report.write(line["pkey"].text(), cell.field, db::Decimal(value));
            }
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
    // The lines must exist first, since type() fills only lines the report already has.
    report.addFromBook();
    if (!member.subordinates.empty()) {
        // A parent ends here: it types, pulls and evaluates nothing of its own, and the check is
        // skipped when the sum gives no result.
        if (const auto result = report.sumSubordinates(member.subordinates, 0)) check(*result);
        return;
    }
    // Typing and pulling both come before evaluate(), so that the formulas read the new cells and
    // not the zeros or older values.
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
                // 3 * quarter is the quarter's closing month, so quarter 2 is dated the last day
                // of month 6.
                const auto date = text::lastDayOfMonth({year - yearsBack, 3 * quarter, 1});
                // The order of the four matters: the brand report pulls plan volumes, and the
                // indicators pull from the brand and cost reports, so each source is filled before
                // the report that reads it.
                PlanReport plan(branch, date);
                fill(plan, kPlan, false, member, quarter, yearsBack);
                BrandReport brand(branch, date);
                fill(brand, kBrand, true, member, quarter, yearsBack);
                CostReport cost(branch, date);
                fill(cost, kCost, true, member, quarter, yearsBack);
                IndicatorsReport indicators(branch, date);
                fill(indicators, kIndicators, true, member, quarter, yearsBack);
            }
    }
}

}  // namespace pelt::reports::branch
