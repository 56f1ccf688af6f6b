#include <gtest/gtest.h>

#include "reports/treasury/treasury_form.h"

namespace pelt::reports::treasury {
namespace {

using E = framework::report::CellEvent;
using framework::report::CellVerdict;

struct Case {
    const char* field;
    std::int64_t kekv, nstr;
    bool crossed, open;
};

void expectCases(const TreasuryLayout& form, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const CellVerdict v = form.cellRule.evaluate(c.field, {c.kekv, c.nstr}, c.crossed, E::Click);
        EXPECT_EQ(v.open, c.open) << form.formName << " " << c.field << " kekv " << c.kekv << " nstr "
                                  << c.nstr;
    }
}

// Form 4-4: the code test (a ones digit or the listed codes ending in 0) for the approved amount, the
// receipts, the expenditures and the end balance; rows 20 and 30 take them whatever their code; the
// two balances open in every row; a cross mark closes every cell.
TEST(Form44CellRule, CodeTestReceiptRowsAndBalances) {
    expectCases(form44Layout(), {
                                    {"f1", 2111, 80, false, true},
                                    {"f5", 2120, 100, false, true},
                                    {"f7r", 9000, 590, false, true},
                                    {"f1", 2110, 70, false, false},
                                    {"f4", 2110, 70, false, false},
                                    {"f6", 3000, 390, false, false},
                                    {"f2", 2110, 70, false, true},
                                    {"f3", 2110, 70, false, true},
                                    {"f1", 2, 20, false, true},
                                    {"f7r", 3, 30, false, true},
                                    {"f4", 1, 10, false, false},
                                    {"f5", 0, 40, false, false},
                                    {"f2", 2111, 80, true, false},
                                    {"f5", 2, 20, true, false},
                                    {"nstr", 2111, 80, false, false},
                                });
    EXPECT_TRUE(form44Layout().cellRule.evaluate("f4", {2, 20}, false, E::Leave).stores);
    EXPECT_TRUE(form44Layout().cellRule.evaluate("f2", {2111, 80}, true, E::Click).marksSaved);
    EXPECT_TRUE(form44Layout().cellRule.kekvShownAsX(9));
    EXPECT_FALSE(form44Layout().cellRule.kekvShownAsX(10));
}

// Form 4-5: every amount by the code test alone; code 0 shows as "X" and is read-only.
TEST(Form45CellRule, CodeTestOnly) {
    expectCases(form45Layout(), {
                                    {"sum_zat", 2111, 50, false, true},
                                    {"sum_lim", 2282, 240, false, true},
                                    {"sum_fin", 2120, 70, false, true},
                                    {"sum_ostkr", 9000, 660, false, true},
                                    {"sum_kas", 2110, 40, false, false},
                                    {"sum_fak", 2270, 150, false, false},
                                    {"sum_fin", 2280, 220, false, false},
                                    {"sum_zat", 3000, 370, false, false},
                                    {"sum_zat", 0, 10, false, false},
                                    {"sum_kas", 2111, 50, true, false},
                                    {"nstr", 2111, 50, false, false},
                                });
    EXPECT_TRUE(form45Layout().cellRule.kekvShownAsX(0));
    EXPECT_FALSE(form45Layout().cellRule.kekvShownAsX(1));
}

}  // namespace
}  // namespace pelt::reports::treasury
