/*
 * Feeds lists of menu values to PreArgs::from and checks the resulting fields. Position decides
 * the field: frmName, caption, callKind, sumForAllKpk, tp, budgetKind, isNow, fixedPeriod.
 */
#include "framework/params/pre_args.h"

#include <gtest/gtest.h>

namespace pelt::framework::params {
namespace {

namespace menu = shell::menu;

TEST(PreArgs, MissingValuesCountAsFalseAndWrongKindsAsMissing) {
    // Three of the eight values are given; the other fields test as false, and both texts lose the
    // blanks around them.
    const auto three = PreArgs::from({menu::text(" 2_kd "), menu::text(" Форма 2 "), menu::number(0)});
    EXPECT_EQ(three.frmName, "2_kd");
    EXPECT_EQ(three.caption, "Форма 2");
    EXPECT_FALSE(three.sumForAllKpk);
    EXPECT_FALSE(three.tp);
    EXPECT_FALSE(three.budgetKind);
    EXPECT_FALSE(three.isNow);
    EXPECT_FALSE(three.fixedPeriod);

    // The menu passes false where it gives no class, budget kind or period.
    const auto full =
        PreArgs::from({menu::text("d_1"), menu::text("Д1"), menu::number(2), menu::logical(true),
                       menu::logical(false), menu::logical(false), menu::logical(true), menu::number(3)});
    EXPECT_EQ(full.callKind, 2);
    EXPECT_TRUE(full.sumForAllKpk);
    EXPECT_FALSE(full.tp);
    EXPECT_FALSE(full.budgetKind);
    EXPECT_TRUE(full.isNow);
    EXPECT_EQ(full.fixedPeriod, 3);

    // The fifth and sixth places now hold text and a number, the kinds that set tp and budgetKind,
    // where false left them unset above.
    const auto typed =
        PreArgs::from({menu::text("x"), menu::text("x"), menu::number(0), menu::logical(false),
                       menu::text("all"), menu::number(2), menu::logical(false), menu::number(0)});
    EXPECT_EQ(typed.tp, "all");
    EXPECT_EQ(typed.budgetKind, 2);
    EXPECT_FALSE(typed.fixedPeriod);  // 0 fixes nothing
}

}  // namespace
}  // namespace pelt::framework::params
