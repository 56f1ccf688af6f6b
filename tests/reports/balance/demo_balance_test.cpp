/*
 * Takes a demo installation through listing, import and totalling and compares the result with
 * known sums. The order matters: opening the installation sets the application state, the two
 * writers then prepare the sources under its ini path, and the rows are listed before the import.
 * Amounts are finally looked up by book row number, with rows 320 and 480 expected to agree at
 * both ends of the period.
 */
#include <gtest/gtest.h>

#include <variant>

#include "reports/balance/balance_import.h"
#include "reports/balance/balance_report.h"
#include "reports/balance/demo_balance.h"
#include "reports/treasury/imports/demo_sources.h"
#include "shell/core/app_state.h"
#include "support/demo_state.h"
#include "support/temp_dir.h"

namespace pelt::test {
namespace {

// The demo's balance of 31 December, listed, imported and totalled: assets equal liabilities.
TEST(DemoBalanceTest, ImportedAndTotalledTheDemoBalanceAgrees) {
    TempDir dir;
    openDemoInstallation(dir.path());
    const auto& state = shell::appState();
    reports::treasury::imports::writeDemoSources(state.lcfileini, 2026);
    reports::balance::writeDemoBalanceSources(state.lcfileini, 2026);
    reports::balance::BalanceReport report({{2026, 12, 31}, "", 1}, framework::report::ReportEnv{},
                                           framework::report::currentPlaces(state));
    auto& form = report.form();
    ASSERT_GT(form.addList(), 50);
    const auto imported = reports::balance::importBalance(form, state.lcfileini, 0);
    // The import can also return another alternative, on which std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<reports::balance::ImportOutcome>(imported));
    EXPECT_TRUE(std::get<reports::balance::ImportOutcome>(imported).message().empty());
    EXPECT_TRUE(form.dosum().failures.empty());
    std::map<std::int64_t, std::pair<db::Decimal, db::Decimal>> byRow;
    // Keyed by the number in the row book, as a pair of opening and closing amount; first and
    // second below mean these two.
    for (const auto& row : form.rows())
        byRow[form.bookRowOf(row)->nstr] = {row["beg"].decimal(), row["endr"].decimal()};
    EXPECT_EQ(byRow.at(320).first, db::Decimal(1071000));
    EXPECT_EQ(byRow.at(480).first, db::Decimal(1071000));
    EXPECT_EQ(byRow.at(320).second, db::Decimal(1084400));
    EXPECT_EQ(byRow.at(480).second, db::Decimal(1084400));
    EXPECT_EQ(byRow.at(390).second, db::Decimal(12500));  // the local budget's source left out
}

}  // namespace
}  // namespace pelt::test
