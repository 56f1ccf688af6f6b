// The annexes that add their subordinates by rules of their own: 9 999 999 999 999.99 from each of two
// subordinates makes 19 999 999 999 999.98, 17 characters for an N(16,2) field. The adding stops at the
// subordinate whose row makes the sum, naming it, the row and the field, and the parent's database is left
// as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "reports/annexes/annex22.h"
#include "reports/annexes/kpk/annex31.h"
#include "reports/annual/annual_tables.h"
#include "reports/annual/balance_annexes.h"
#include "reports/annual/older_annexes.h"
#include "reports/balance/annex27.h"
#include "reports/balance/annex_tree.h"
#include "support/database_digest.h"

namespace pelt::reports::annual {
namespace {

using framework::annex::AnnexDeclaration;
using framework::annex::AnnexHooks;

struct AnnualRegistered {
    AnnualRegistered() { addAnnualTables(schema::reportSchema()); }
};

class AnnexWidths : public ::testing::Test, private AnnualRegistered, protected balance::test::AnnexTree {};

constexpr std::int64_t kKpk = 1111111;

struct WidthCase {
    const char* what;
    std::function<AnnexDeclaration()> annex;
    std::function<AnnexHooks()> hooks;
    std::int64_t kpk;     // the report's programme, -1: all
    db::FieldValues row;  // each organisation's row but the amount, beside the date, type and programme
    const char* field;    // its amount
    std::int64_t nstr;    // the row number the message names
};

TEST_F(AnnexWidths, TwoWidestSumsAreRefusedNamingTheSubordinateRowAndFieldAndNothingChanges) {
    const db::Decimal widest = *db::Decimal::parse("9999999999999.99");
    const WidthCase cases[] = {
        {"annex 22 of the balance, by account",
         annex22,
         annex22Hooks,
         -1,
         {{"nstr", 1}, {"num", std::string("2601")}, {"cname_kaz", std::string("Банк")}},
         "sum_z",
         1},
        {"older annex 23, by row number",
         annex28y,
         annex28yHooks,
         -1,
         {{"nstr", 10}, {"cname", std::string("Юридичні особи")}},
         "sum_1",
         10},
        {"annex 27, by row number",
         [] { return balance::annex27(2023); },
         balance::annex27Hooks,
         -1,
         {{"nstr", 10}, {"kekv", 2210}},
         "c1",
         10},
        {"annex 31, by КВК",
         annexes::kpk::annex31,
         annexes::kpk::kvkHooks,
         kKpk,
         {{"nstr", 10}, {"kvk", 123}, {"kekv", 0}},
         "n2",
         10},
        {"annex 22 of the quarter, into every row of a number",
         [] { return annexes::annex22(3); },
         annexes::annex22Hooks,
         kKpk,
         {{"nstr", 10}, {"cname", std::string("Київська")}},
         "zat",
         10},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.what);
        const AnnexDeclaration annex = c.annex();
        for (const auto& [org, amount] : {std::pair{"A", db::Decimal(0)}, {"A1", widest}, {"A2", widest}}) {
            db::FieldValues values = {{"datvz", db::DateText{"2023-12-31"}}, {"p_adi_tp", 1}, {"kpk", c.kpk}};
            values.insert(values.end(), c.row.begin(), c.row.end());
            values.emplace_back(c.field, amount);
            table(org, annex.form.table).insert(values);
        }
        auto form =
            open(annex, {.ddate = {2023, 12, 31}, .nkpk = c.kpk, .naditp = 1, .dm = 0, .mk = 3}, c.hooks());
        const std::string before = test::databaseDigest(reportDb("A"));
        messages->shown.clear();
        form->do_sum_uorg(0);
        ASSERT_EQ(messages->shown.size(), 1u);
        const std::string& text = messages->shown.front().text;
        // The subordinates are read from the last listed: A1's row makes the sum.
        for (const std::string& part : {std::string("«A1»"), "рядка " + std::to_string(c.nstr),
                                        "«" + std::string(c.field) + "»", std::string("не вміщується")})
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        EXPECT_EQ(test::databaseDigest(reportDb("A")), before);
        EXPECT_FALSE(form->l_uorg_sum);
    }
}

}  // namespace
}  // namespace pelt::reports::annual
