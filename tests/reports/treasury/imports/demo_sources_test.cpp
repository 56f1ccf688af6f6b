// The demo installation's outside tables, at the paths of its vuz.ini: every import of Forms 2,
// 2 in currency and 4-1 finds its files and takes figures from them.
#include "reports/treasury/imports/demo_sources.h"
#include "reports/balance/demo_balance.h"
#include "reports/treasury/imports/debt_import.h"
#include "reports/treasury/imports/demo_debts.h"
#include "reports/treasury/treasury_form.h"

#include <gtest/gtest.h>

#include <variant>

#include "platform/fs/program_folder.h"
#include "reports/treasury/imports/income_groups_import.h"
#include "reports/treasury/imports/kazna_import.h"
#include "reports/treasury/imports/vorlen_import.h"
#include "schema/demo_installation.h"
#include "support/temp_dir.h"

namespace pelt::test {
namespace {

using reports::treasury::form2Layout;
using reports::treasury::form2vLayout;
using reports::treasury::form41Layout;
using reports::treasury::form42Layout;
using reports::treasury::form43Layout;
using reports::treasury::form44Layout;

using namespace reports::treasury::imports;

constexpr std::int64_t kTeaching = 2201160;
constexpr text::Date kFirstQuarter{2026, 3, 31};

std::vector<DbfColumns> opened(std::span<const SourceFile> files, const std::filesystem::path& vuz) {
    auto checked = checkSourceFiles(files, vuz);
    if (const auto* stop = std::get_if<ImportStop>(&checked)) ADD_FAILURE() << stop->text;
    std::vector<DbfColumns> tables;
    if (const auto* paths = std::get_if<std::vector<std::filesystem::path>>(&checked))
        for (const auto& path : *paths) tables.push_back(readColumns(path));
    return tables;
}

// The demo installation in `dir` with the outside tables of 2026; its vuz.ini.
std::filesystem::path demoWithSources(const TempDir& dir) {
    writeBytes(dir / "style.conf", "[VQForm]\nBackColor = 1, 2, 3\n");
    schema::makeDemoInstallation(dir / "demo", fs::programFolder(), dir / "style.conf");
    writeDemoSources(dir / "demo" / "vuz.ini", 2026);
    return dir / "demo" / "vuz.ini";
}

TEST(DemoSources, EveryImportTakesFiguresFromTheDemoFiles) {
    TempDir dir;
    const auto vuz = demoWithSources(dir);

    // The accounting product: general fund through the bank account 321/ 1 and the expense accounts.
    const auto accounting = opened(accountingFiles(), vuz);
    ASSERT_EQ(accounting.size(), 3u);
    EXPECT_EQ(vorlenFiles(form43Layout().vorlen).size(), 2u) << "Form 4-3 reads no cost-code book";
    const VorlenValues general{.cBs = "321", .cSs = "1", .cBsZat = "801/ 1,802/ 1,"};
    for (const VorlenRules* form : {&form2Layout().vorlen, &form2vLayout().vorlen, &form43Layout().vorlen}) {
        const CodeTotals totals =
            vorlenCodeTotals(*form, accounting[0], accounting[1], kTeaching, kFirstQuarter, general);
        const CodeTotal& salary = totals.at({kTeaching, 2111});
        EXPECT_EQ(salary.received.toString(2), "360000.00");
        EXPECT_EQ(salary.cash.toString(2), "354000.00");
        EXPECT_EQ(salary.actual.toString(2), "354000.00");
        EXPECT_EQ(totals.at({kTeaching, 2240}).cash.toString(2), "17100.00");  // less the refund
    }
    // Form 4-1 on the special fund: revenues accrued and received by the row of their income code.
    const IncomeGroupsImport special = incomeGroupsImport(
        form41Layout().vorlen, accounting[0], accounting[1], accounting[2], kTeaching, kFirstQuarter,
        {.cBs = "321", .cSs = "2", .cBsZat = "802/ 1,", .cLotOfBsNdoch = "364/ 2,"});
    EXPECT_EQ(special.ndoch.at(20).sum.toString(2), "156000.00");
    EXPECT_EQ(special.finans.at(20).sum.toString(2), "150000.00");
    EXPECT_EQ(special.finans.at(40).sum.toString(2), "12000.00");
    EXPECT_EQ(special.totals.at({kTeaching, 2210}).cash.toString(2), "63000.00");
    // Form 4-2 takes the same revenues into its receipt rows.
    const IncomeGroupsImport own = incomeGroupsImport(
        form42Layout().vorlen, accounting[0], accounting[1], accounting[2], kTeaching, kFirstQuarter,
        {.cBs = "321", .cSs = "2", .cBsZat = "802/ 1,", .cLotOfBsNdoch = "364/ 2,"});
    EXPECT_EQ(own.ndoch.at(20).sum.toString(2), "156000.00");
    EXPECT_EQ(own.finans.at(40).sum.toString(2), "12000.00");

    // The treasury client: the general fund of the teaching programme, then the special fund's revenues.
    const auto treasury = opened(kaznaFiles(), vuz);
    ASSERT_EQ(treasury.size(), 8u);
    const KaznaTables tables{treasury[0], treasury[1], treasury[2], treasury[3],
                             treasury[4], treasury[5], treasury[6]};
    const KaznaGroups general2 = kaznaGroups(*form2Layout().kazna, tables, "F1", kTeaching, kFirstQuarter, 1);
    EXPECT_EQ(general2.at(2111).financing.toString(2), "360000.00");
    EXPECT_EQ(general2.at(2240).cash.toString(2), "16900.00");  // less the reversed financing
    const KaznaGroups special41 =
        kaznaGroups(*form41Layout().kazna, tables, "F2", kTeaching, kFirstQuarter, 1);
    EXPECT_EQ(special41.at(25010100).financing.toString(2), "150000.00");
    EXPECT_EQ(special41.at(25010100).rowCode, "20");
    EXPECT_EQ(special41.at(2210).cash.toString(2), "63000.00");
    // Form 4-4 on the own revenues: the receipts of code 0 and the payments of each code.
    const KaznaGroups own44 = kaznaGroups(*form44Layout().kazna, tables, "F3", kTeaching, kFirstQuarter, 1);
    EXPECT_EQ(own44.at(0).financing.toString(2), "156000.00");
    EXPECT_EQ(own44.at(2111).cash.toString(2), "90000.00");
    EXPECT_EQ(own44.at(2111).financing.toString(2), "0.00");
    // Form 4-2's receipt rows take the revenues credited as cash.
    const KaznaGroups special42 =
        kaznaGroups(*form42Layout().kazna, tables, "F2", kTeaching, kFirstQuarter, 1);
    EXPECT_EQ(special42.at(25010100).cash.toString(2), "150000.00");
    EXPECT_EQ(special42.at(25010100).rowCode, "20");
}

// With the balances of the balance demo, Form 7 of the year takes the debts on wages and to suppliers.
TEST(DemoSources, Form7ImportFindsTheYearsDebts) {
    TempDir dir;
    const auto vuz = demoWithSources(dir);
    reports::balance::writeDemoBalanceSources(vuz, 2026);
    addDemoDebtFields(vuz);
    addDemoDebtFields(vuz);  // a second run changes nothing

    const DebtRules& rules = *reports::treasury::form7Layout().debts;
    auto checked = checkSourceFiles(debtFiles(rules), vuz);
    ASSERT_TRUE((std::holds_alternative<std::vector<std::filesystem::path>>(checked)));
    const DebtBalances b = debtBalances(rules, std::get<std::vector<std::filesystem::path>>(checked),
                                        {.kpk = kTeaching, .ddate = {2026, 12, 31}});
    EXPECT_EQ(b.opening.at(2210).credit.toString(2), "13000.00");
    EXPECT_EQ(b.closing.at(2210).credit.toString(2), "12500.00") << "the local budget's balance left out";
    EXPECT_EQ(b.opening.at(2111).credit.toString(2), "10000.00");
    EXPECT_FALSE(b.opening.contains(0)) << "accounts that hold no debts are not Form 7's";
}

}  // namespace
}  // namespace pelt::test
