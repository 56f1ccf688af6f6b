#include <gtest/gtest.h>

#include "reports/treasury/treasury_form.h"

namespace pelt::reports::treasury {
namespace {

using E = framework::report::CellEvent;
using framework::report::CellVerdict;

CellVerdict evaluate(std::string_view field, std::int64_t kekv, std::int64_t nstr, bool crossed, E event) {
    return form42Layout().cellRule.evaluate(field, {kekv, nstr}, crossed, event);
}

TEST(Form42CellRule, AmountCellsOpenByCodeListAndReceiptRows) {
    struct Case {
        const char* field;
        std::int64_t kekv, nstr;
        bool crossed, open;
    };
    const Case cases[] = {
        {"zat", 2, 20, false, true},  // receipt rows 20 to 50 take zat and finans
        {"finans", 5, 50, false, true},
        {"rasx", 2, 20, false, false},  // but no expenditure or end balance
        {"fakt", 5, 50, false, false},
        {"ostkr", 3, 30, false, false},
        {"zat", 1, 10, false, false},  // the receipts total
        {"finans", 0, 60, false, false},
        {"zat", 2110, 120, false, false},
        {"ostkr", 2110, 120, false, false},
        {"rasx", 2111, 130, false, true},
        {"ostkr", 2120, 150, false, true},
        {"finans", 2111, 130, true, false},
        {"kekv", 2111, 130, false, false},
    };
    for (const Case& c : cases) {
        const CellVerdict v = evaluate(c.field, c.kekv, c.nstr, c.crossed, E::Click);
        EXPECT_EQ(v.open, c.open) << c.field << " kekv " << c.kekv << " nstr " << c.nstr;
        EXPECT_EQ(v.marksSaved, v.open) << c.field << " kekv " << c.kekv;
    }
    EXPECT_TRUE(evaluate("finans", 2, 20, false, E::Leave).stores);
    EXPECT_FALSE(evaluate("finans", 2, 20, false, E::KeyPress).stores);
}

// The balances and the accrued income are open in every row, 2110 included, and mark the report changed
// even where a cross mark keeps them closed.
TEST(Form42CellRule, BalancesAndIncomeOpenInEveryRow) {
    for (const char* field : {"ostn", "pzal", "ndoch"}) {
        SCOPED_TRACE(field);
        EXPECT_TRUE(evaluate(field, 2110, 120, false, E::Click).open);
        EXPECT_TRUE(evaluate(field, 1, 10, false, E::Leave).stores);
        const CellVerdict crossed = evaluate(field, 2111, 130, true, E::Click);
        EXPECT_FALSE(crossed.open);
        EXPECT_TRUE(crossed.marksSaved);
    }
}

// The row code is never typed into; leaving it totals the report.
TEST(Form42CellRule, RowCodeOnlyTotalsWhenLeft) {
    const CellVerdict typed = evaluate("nstr", 2111, 130, false, E::KeyPress);
    EXPECT_FALSE(typed.open);
    EXPECT_FALSE(typed.totals);
    const CellVerdict left = evaluate("nstr", 2111, 130, false, E::Leave);
    EXPECT_FALSE(left.stores);
    EXPECT_TRUE(left.totals);
    EXPECT_TRUE(form42Layout().cellRule.kekvShownAsX(11));
    EXPECT_FALSE(form42Layout().cellRule.kekvShownAsX(12));
}

}  // namespace
}  // namespace pelt::reports::treasury
